#pragma once
// QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO (catalogue entry 8; the unit
// carries the number 9): the revenue bases with the minimum applications the
// law requires (upper half) and what was committed, liquidated and paid
// against own resources, FUNDEB and FUNDEF (lower half). Every figure comes
// from the other quadros' generators, run with this unit's run parameters.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

class TEnsinoQ9 {
public:
    static RunParameters Parametros;

    // Dataset A: QUADRO (0), SEQ, GRUPO, TITULO, VALOR (amount formatted
    // "#,##0.00"; null on caption rows), index "SEQ": tax revenue and its
    // 25 %, FUNDEB revenues I to X with the 70 % and 90 % minimums (two rows
    // SEQ 21), FUNDEF resources with 60 % and 100 %, linked resources
    // (Quadros 1, 5, 5.1 and the consolidation).
    static void GeraQuadroA(const Calculo& calculo, DataSet& cds);
    // Dataset B: QUADRO (2), ORDEM, GRUPO, TITULO, EMPENHADO, EMPENHADO_PER,
    // LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER, insertion order: own
    // resources (Quadro 6 net rows), FUNDEB (Quadro 5 net rows), FUNDEF of
    // earlier exercises (Quadro 5.1 net rows).
    static void GeraQuadroB(const Calculo& calculo, DataSet& cds);
};

}  // namespace vestrana
