#pragma once
// Consolidation of the resources linked to education other than FUNDEB and
// FUNDEF, one row per key (source group, binding group, binding code): what
// was received in the exercise (Quadro 2) and what earlier exercises left
// (Quadro 4). It has no report of its own; the summary quadro totals it.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

class TEnsinoQ7 {
public:
    // Fills `cds` (QUADRO 0, SEQ 1, TITULO "APLICAÇÃO", FONGRUPO,
    // FONGRUPODESC, VINGRUPO, VINCODIGO, VINCODIGONOME, ARRECADADO,
    // SALDO_ANT; insertion order) with the receipts pass, then the balance
    // pass.
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
};

// The two passes over rows already generated, `cds` prepared; each leaves
// its source dataset without a filter.
// Receipts: one row per selected Quadro 2 row, never merged, SALDO_ANT 0.
void ConsolidaRecebimentos(DataSet& quadro2, DataSet& cds);
// Balances: each selected Quadro 4 row adds its SALDO_ANT to the first row
// of its key, or makes a row of its own with ARRECADADO 0.
void ConsolidaSaldosAnteriores(DataSet& quadro4, DataSet& cds);

}  // namespace vestrana
