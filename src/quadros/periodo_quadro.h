#pragma once
// The period of a print, one value from the command line or the period
// dialog to the generators: its dates, the unit, the exercise and the
// quarter it was chosen as, if any.
#include <optional>
#include <string>

#include "base/dates.h"
#include "base/ui.h"
#include "quadros/periodo_escolhido.h"
#include "quadros/run_parameters.h"
#include "quadros/trimestre.h"

namespace vestrana {

struct PeriodoQuadro {
    Date inicio;
    Date fim;
    int grUnidIndex = 0;        // Unidade::DoIndice
    std::string anoExercicio;   // the entity's exercise (CADCLI.MEXER)
    // The quarter chosen; the dialog lets its dates be edited afterwards, so
    // the dates need not be the quarter's.
    std::optional<Trimestre> trimestre = std::nullopt;

    // The quarter's dates in the exercise. AppError when the exercise is not
    // a year.
    static PeriodoQuadro DoTrimestre(const std::string& anoExercicio, Trimestre trimestre, int grUnidIndex = 0);
    // The dates of a quarter or a month chosen, in the exercise; the quarter
    // kept for publication. AppError when the exercise is not a year or the
    // choice has no dates of its own.
    static PeriodoQuadro DaEscolha(const std::string& anoExercicio, const PeriodoEscolhido& escolha,
                                   int grUnidIndex = 0);
    // A quarter was chosen and the dates are its dates in the exercise: only
    // such a print may be published.
    bool datasDoTrimestre() const;
    // The generators' run parameters for the period.
    RunParameters parametros() const;
};

extern const char* const kMensagemDatasForaDoTrimestre;

// After the print of a chosen quarter whose dates are not the quarter's: the
// user is told that nothing will be published, and SilentAbort is thrown.
void ValidaDatasTrimestre(Ui& ui, const PeriodoQuadro& periodo);

}  // namespace vestrana
