#pragma once
// QUADRO 5.1 - DESPESAS COM RECURSOS DO FUNDEF: the balance of the former
// FUNDEF left by earlier years (binding groups 250 to 253; 251 is the
// teaching staff), its yield in the year, what the year's expenses applied
// and what is still pending. Run A, B and C in that order for one period.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/run_parameters.h"

namespace vestrana {

class TEnsinoQ51 {
public:
    static RunParameters Parametros;

    // Resources to apply in the year (balance plus yield), set by GeraQuadroA.
    static Montante TotalAAplicar;
    // Net committed FUNDEF application (row 30 before rounding), set by
    // GeraQuadroB.
    static Montante EmpenhadoLiquido;

    // Dataset A: ORDEM, TITULO, VALOR, index "ORDEM": the balance at 31
    // January of the exercise year, the yield of the period, their total.
    static void GeraQuadroA(const Calculo& calculo, DataSet& cds);
    // Dataset B: the layout of Quadro 5's dataset C (QUADRO 5): totals 1-3,
    // deductions 10, 11, 11, 20, 21, 21, net 30-32; percentages of
    // TotalAAplicar (null while it is 0).
    static void GeraQuadroB(const Calculo& calculo, DataSet& cds);
    // Dataset C: ORDEM, TITULO, VALOR: the pending balance.
    static void GeraQuadroC(const Calculo& calculo, DataSet& cds);
};

}  // namespace vestrana
