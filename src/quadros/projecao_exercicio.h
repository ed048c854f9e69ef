#pragma once
// What is still to be spent by 31/12: each minimum of the year table carried
// to the end of the exercise on the revenue the budget still expects. At the
// last date computed, for each minimum:
// - the year-end base: the collection so far plus the updated forecast still
//   to be collected, never below the collection (a collection that already
//   passed its forecast is the base itself);
// - the minimum on that base, the application so far (liquidated, as the
//   year table follows it), what is still to be liquidated by 31/12, and that
//   amount spread over the whole months left (all of it at once when none is
//   left).
// It assumes that the forecast revenue comes in as budgeted. Every amount is
// a Montante: with recording on, each carries its origin down to the
// journal, like any figure of a quadro.
#include <string>
#include <vector>

#include "base/dates.h"
#include "quadros/evolucao_exercicio.h"
#include "quadros/motor/calculo.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

// What one minimum's projection starts from, at the date.
struct FigurasProjecao {
    Montante arrecadado;  // the revenue base collected so far
    Montante previsto;    // its updated forecast for the year
    Montante aplicado;    // liquidated so far
};

struct ProjecaoMinimo {
    const MinimoLegal* minimo = nullptr;
    Montante arrecadado;
    Montante previsto;
    Montante aArrecadar;   // forecast less collection; 0 when the collection passed it
    Montante baseAnual;    // arrecadado + aArrecadar
    Montante minimoAnual;  // the legal share of baseAnual, rounded once
    Montante aplicado;
    Montante falta;        // minimoAnual - aplicado; 0 when met
    Montante porMes;       // falta over the months left; falta itself when none is left

    bool arrecadadoAcimaDoPrevisto() const { return arrecadado.valor > previsto.valor; }
};

struct ProjecaoExercicio {
    Date ate;
    int grUnidIndex = 0;
    int mesesRestantes = 0;
    std::vector<ProjecaoMinimo> minimos;  // in the order of MinimosLegais
};

// The whole months between `ate` and 31/12: 3 from any day of September, 0
// in December.
int MesesRestantes(const Date& ate);

ProjecaoMinimo ProjetaMinimo(const MinimoLegal& minimo, const FigurasProjecao& figuras, int mesesRestantes);

// The percentage at the end of month `mes` (after the date's month, up to
// 12) when `porMes` is liquidated each month and the revenue still to come
// arrives in equal monthly parts (December: the year-end base). A month not
// after the date gives the percentage at the date.
double PercentualProjetado(const ProjecaoMinimo& minimo, const ProjecaoExercicio& projecao, int mes);

// The projection at the year table's last date, in its unit, from the same
// computation (the journal already read): Quadro 8's collected bases and
// applications, Quadro 1's updated forecast of the tax revenue (line 50) and
// Quadro 5's forecast FUNDEB revenue (rows I to X, and without VAAR).
ProjecaoExercicio CalculaProjecao(const Calculo& calculo, const EvolucaoExercicio& evolucao);
// The same at `ate` of exercise `anoExercicio`, in unit `grUnidIndex`.
ProjecaoExercicio CalculaProjecao(const Calculo& calculo, const std::string& anoExercicio, const Date& ate,
                                  int grUnidIndex);

}  // namespace vestrana
