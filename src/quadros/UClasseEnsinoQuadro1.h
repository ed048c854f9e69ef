#pragma once
// QUADRO 1 - RECEITAS DE IMPOSTOS: the tax-revenue base of the minimum
// application in education. Block A (QUADRO 1) lists own taxes and federal
// and state transfers; block B (QUADRO 2) the deductions that form FUNDEB.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// The lines of Quadro 1 that other quadros and the check read, each as the
// filter that selects its rows of cdsQ1.
inline constexpr const char* kLinhaQ1Proprios = "SEQ = 2";
inline constexpr const char* kLinhaQ1Transferencias = "SEQ = 30";
inline constexpr const char* kLinhaQ1TransferenciasUniao = "SEQ = 31";
inline constexpr const char* kLinhaQ1TransferenciasEstado = "SEQ = 40";
inline constexpr const char* kLinhaQ1TotalReceitas = "SEQ = 50";
inline constexpr const char* kLinhaQ1RetencoesFundeb = "SEQ = 61";  // the deductions that form FUNDEB

class TEnsinoQ1 {
public:
    // Fills `cds` with QUADRO, SEQ, RECEITA, TITULO, PREV_INICIAL, PREV_ATUAL,
    // ACUMULADO in the order "QUADRO;SEQ;RECEITA".
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
};

}  // namespace vestrana
