#pragma once
// QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO (catalogue entry 8; the unit
// carries the number 9): the revenue bases with the minimum applications the
// law requires (upper half) and what was committed, liquidated and paid
// against own resources, FUNDEB and FUNDEF (lower half). Every figure comes
// from the other quadros' generators, run with the same run parameters.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// The figures dataset A shows, each read from its source quadro.
enum class FiguraResumo {
    ImpostosProprios,
    Transferencias,
    ReceitaImpostos,
    // FUNDEB revenues I to X of Quadro 5, in order (FiguraFundeb).
    Fundeb1, Fundeb2, Fundeb3, Fundeb4, Fundeb5, Fundeb6, Fundeb7, Fundeb8, Fundeb9, Fundeb10,
    FundebSemVAAR,  // I to X without VII and VIII, the base of the minimums
    FundebTotal,
    FundefSaldo,
    FundefAplicacoes,
    FundefTotal,
    VinculadosRecebidos,
    VinculadosSaldo,
    VinculadosTotal,
};

// FUNDEB revenue `ordem`, 1 (I) to 10 (X).
FiguraResumo FiguraFundeb(int ordem);
// The SEQ of the dataset-A row that shows the figure itself (not a share).
int SeqDaFigura(FiguraResumo figura);

class TEnsinoQ9 {
public:
    // Dataset A: QUADRO (0), SEQ, GRUPO, TITULO, VALOR (amount formatted
    // "#,##0.00"; null on caption rows), index "SEQ": tax revenue and its
    // 25 %, FUNDEB revenues I to X with the 70 % and 90 % minimums (two rows
    // SEQ 21), FUNDEF resources with 60 % and 100 %, linked resources
    // (Quadros 1, 5, 5.1 and the consolidation).
    static void GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // Dataset B: QUADRO (2), ORDEM, GRUPO, TITULO, EMPENHADO, EMPENHADO_PER,
    // LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER, insertion order: own
    // resources (Quadro 6 net rows), FUNDEB (Quadro 5 net rows), FUNDEF of
    // earlier exercises (Quadro 5.1 net rows).
    static void GeraQuadroB(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
};

}  // namespace vestrana
