#pragma once
// One quadro printed by the command line into its files: the PDF (or
// standard output), optionally one PNG per page and the spreadsheet. Shared
// by imprimir and by the batch, which prints the nine quadros of each of its
// databases.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "data/BaseDados.h"
#include "quadros/periodo_quadro.h"
#include "quadros/motor/calculo.h"
#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana::cli {

struct Impressao {
    Tdm& dm;
    std::string database;  // what the output rule keeps every file away from
    PeriodoQuadro periodo;
    Motor motor;
    // With memoria, every quadro of the run is one computation: the journal
    // is read once and the base quadros are computed once.
    std::optional<Calculo> calculo;
    // Where the lines "PDF gravado em ..." go.
    std::ostream& avisos;
};

struct DestinosQuadro {
    std::string pdf;       // a file, or "-" for standard output
    std::string imagens;   // a folder for the page images, or ""
    std::string planilha;  // an XLSX file, or ""
};

// Prints quadro `numero` and gives its report module, whose datasets hold
// what was printed. Each destination passes the output rule before it is
// written (destino_saida.h).
std::unique_ptr<TdmQuadroEnsino> ImprimeQuadro(const Impressao& impressao, const std::string& numero,
                                               const DestinosQuadro& destinos);

}  // namespace vestrana::cli
