#pragma once
// QUADRO 1 - RECEITAS DE IMPOSTOS: the tax-revenue base of the minimum
// application in education. Block A (QUADRO 1) lists own taxes and federal
// and state transfers; block B (QUADRO 2) the deductions that form FUNDEB.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

class TEnsinoQ1 {
public:
    // Fills `cds` with QUADRO, SEQ, RECEITA, TITULO, PREV_INICIAL, PREV_ATUAL,
    // ACUMULADO in the order "QUADRO;SEQ;RECEITA".
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
};

}  // namespace vestrana
