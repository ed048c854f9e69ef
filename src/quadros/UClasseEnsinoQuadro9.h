#pragma once
// QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO (catalogue entry 8; the unit
// carries the number 9): the revenue bases with the minimum applications the
// law requires (upper half) and what was committed, liquidated and paid
// against own resources, FUNDEB and FUNDEF (lower half). Every figure comes
// from the other quadros' generators, run with the same run parameters.
#include <map>

#include "quadros/motor/calculo.h"
#include "quadros/origem/origem_valor.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// The figures dataset A shows, each read from its source quadro or, for a
// minimum, the share of one the law requires.
enum class FiguraResumo {
    ImpostosProprios,
    Transferencias,
    ReceitaImpostos,
    MinimoEnsino,  // 25 % of the tax revenue (art. 212)
    // FUNDEB revenues I to X of Quadro 5, in order (FiguraFundeb).
    Fundeb1, Fundeb2, Fundeb3, Fundeb4, Fundeb5, Fundeb6, Fundeb7, Fundeb8, Fundeb9, Fundeb10,
    FundebSemVAAR,  // I to X without VII and VIII, the base of the 70 %
    FundebTotal,
    MinimoProfissionais,  // 70 % of FUNDEB without VAAR (art. 26)
    MinimoFundeb,         // 90 % of the whole FUNDEB (art. 25, § 3º)
    FundefSaldo,
    FundefAplicacoes,
    FundefTotal,
    MinimoFundef,  // 60 % of the FUNDEF to apply
    VinculadosRecebidos,
    VinculadosSaldo,
    VinculadosTotal,
};

// The rows of dataset B: what was applied against each resource.
enum class AplicacaoResumo {
    RecursosProprios,
    FundebProfissionais,  // professionals except VAAR (the 70 %)
    FundebVAAR,
    FundebOutras,
    FundebTotal,  // the 90 %
    FundefMagisterio,
    FundefTotal,
};

// One row of dataset B: committed, liquidated and paid, each with its
// percentage of the row's base (none on a row that prints none).
struct ValoresAplicados {
    Montante empenhado, empenhadoPer, liquidado, liquidadoPer, pago, pagoPer;
    bool comPercentuais = true;
};

// FUNDEB revenue `ordem`, 1 (I) to 10 (X).
FiguraResumo FiguraFundeb(int ordem);
// The SEQ of the dataset-A row that shows the figure (the first, where two do).
int SeqDaFigura(FiguraResumo figura);

// Quadro 8's figures for one run, each rounded once, as the quadro prints
// it. Its datasets are written from this value, and the year table and the
// check read their figures here, so that every reader sees one amount.
class FigurasResumo {
public:
    const Montante& operator[](FiguraResumo figura) const { return figuras_.at(figura); }
    const ValoresAplicados& operator[](AplicacaoResumo aplicacao) const { return aplicacoes_.at(aplicacao); }

    void define(FiguraResumo figura, const Montante& valor) { figuras_[figura] = valor; }
    void define(AplicacaoResumo aplicacao, const ValoresAplicados& valores) { aplicacoes_[aplicacao] = valores; }

private:
    std::map<FiguraResumo, Montante> figuras_;
    std::map<AplicacaoResumo, ValoresAplicados> aplicacoes_;
};

class TEnsinoQ9 {
public:
    // Every figure of both halves, from the other quadros' generators run
    // with `parametros`.
    static FigurasResumo CalculaFiguras(const Calculo& calculo, const RunParameters& parametros);

    // Dataset A: QUADRO (0), SEQ, GRUPO, TITULO, VALOR (amount formatted
    // "#,##0.00"; null on caption rows), index "SEQ": tax revenue and its
    // 25 %, FUNDEB revenues I to X with the 70 % and 90 % minimums (two rows
    // SEQ 21), FUNDEF resources with 60 % and 100 %, linked resources
    // (Quadros 1, 5, 5.1 and the consolidation).
    static void GeraQuadroA(const FigurasResumo& figuras, DataSet& cds);
    // Dataset B: QUADRO (2), ORDEM, GRUPO, TITULO, EMPENHADO, EMPENHADO_PER,
    // LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER, insertion order: own
    // resources (Quadro 6 net rows), FUNDEB (Quadro 5 net rows), FUNDEF of
    // earlier exercises (Quadro 5.1 net rows).
    static void GeraQuadroB(const FigurasResumo& figuras, DataSet& cds);
};

}  // namespace vestrana
