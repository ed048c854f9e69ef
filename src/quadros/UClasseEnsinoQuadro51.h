#pragma once
// QUADRO 5.1 - DESPESAS COM RECURSOS DO FUNDEF: the balance of the former
// FUNDEF left by earlier years (binding groups 250 to 253; 251 is the
// teaching staff), its yield in the year, what the year's expenses applied
// and what is still pending. A's result is B's base; both are C's.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/run_parameters.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

class TEnsinoQ51 {
public:
    // Dataset A: ORDEM, TITULO, VALOR, index "ORDEM": the balance at 31
    // January of the exercise year, the yield of the period, their total.
    // Returns the resources to apply in the year (balance plus yield).
    static Montante GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // Dataset B: the layout of Quadro 5's dataset C (QUADRO 5): totals 1-3,
    // deductions 10, 11, 11, 20, 21, 21, net 30-32; percentages of
    // `totalAAplicar` (null while it is 0). Returns the net committed
    // application (row 30 before rounding).
    static Montante GeraQuadroB(const Calculo& calculo, const RunParameters& parametros, const Montante& totalAAplicar,
                                DataSet& cds);
    // Dataset C: ORDEM, TITULO, VALOR: the pending balance, what A left to
    // apply less what B committed.
    static void GeraQuadroC(const Montante& totalAAplicar, const Montante& empenhadoLiquido, DataSet& cds);
    // The accounts of the FUNDEF balance A reads.
    static CondicaoSql ContaSaldoFundef();
};

}  // namespace vestrana
