/*
 * Derives the FUNDEB figures by running Quadros 1, 2 and 3 and summing or picking rows of their
 * datasets with filters and criteria kept here as tables. GeraQuadroA produces the revenue totals,
 * which the caller must hand to GeraQuadroC as its percentage bases; Receitas gives the same
 * totals to a caller that has no use for the rows. GeraQuadroB compares money received with money
 * retained and stands alone. GeraQuadroD and GeraQuadroE share one routine and take their
 * percentage base from ValorArrecadadoVAAT. Amounts travel as Montante, a number together with its
 * origin, so sums should be made on Montante and not on bare doubles.
 */
#include "quadros/UClasseEnsinoQuadro5.h"

#include <vector>

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/criterios_despesa.h"
#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"
#include "quadros/tabela_despesas.h"
#include "quadros/tabela_receitas.h"

namespace vestrana {

namespace {

using namespace criterio;

// ---------------------------------------------------------------------------
// The court's layout of Quadro 5, as data.

// Selections of FUNDEB revenue rows of Quadro 2 (blocks 1 and 2).
const char* const kFundebPrincipal =
    "QUADRO = 2 AND SEQ = 0003 AND (CODRE LIKE '175150%' OR CODRE LIKE '1715%') AND NOT (CODRE LIKE '17155101%' "
    "AND NOT (VINGRUPO = '263' AND VINCODIGO='001')) AND NOT (CODRE LIKE '17155001%' AND NOT (VINGRUPO = '263' AND "
    "VINCODIGO='002')) AND NOT (CODRE LIKE '17155201%' AND NOT (VINGRUPO = '263' AND VINCODIGO='003')) AND NOT "
    "(CODRE LIKE '17155301%' AND NOT (VINGRUPO = '263' AND VINCODIGO='004'))";
// Each NOT wraps a whole group and code pair, so only these four codes of group 263 are left out:
// a row under 263/002 is dropped, while one under 263 with another code still counts.
const char* const kFundebRendimento =
    "QUADRO = 2 AND SEQ = 0004 AND NOT (VINGRUPO = '263' AND VINCODIGO='001') AND NOT (VINGRUPO = '263' AND "
    "VINCODIGO='002') AND NOT (VINGRUPO = '263' AND VINCODIGO='003') AND NOT (VINGRUPO = '263' AND "
    "VINCODIGO='004')";
// Pairs 17155001 with 263/001 and has no clause for 17155301, as the court's
// layout has it.
const char* const kFundebRecebido =
    "QUADRO = 2 AND SEQ = 0003 AND NOT (CODRE = '17155201*' AND NOT (VINGRUPO = '263' AND VINCODIGO = '003')) AND "
    "NOT (CODRE = '17155101*' AND NOT (VINGRUPO = '263' AND VINCODIGO = '001')) AND NOT (CODRE = '17155001*' AND "
    "NOT (VINGRUPO = '263' AND VINCODIGO = '001'))";

// Rows I to X of dataset A. Rows I and II sum the Quadro 2 rows of their
// selection; rows III to X read one Union complementation line of Quadro 2
// (principal: PREV_ATUAL/ACUMULADO; yield: PREV_ATUALF/ACUMULADOF).
enum class OrigemReceita { Receitas, Complementacao };

// `prevista` and `arrecadada` hold column names, not amounts; both columns must exist in the
// Quadro 2 dataset that `origem` selects.
struct LinhaReceita {
    int ordem;
    const char* titulo;
    OrigemReceita origem;
    const char* filtro;
    const char* prevista;
    const char* arrecadada;
    bool vaar;  // left out of the revenue without VAAR
};

const std::vector<LinhaReceita>& linhasReceitaFundeb() {
    using enum OrigemReceita;
    static const std::vector<LinhaReceita> tabela{
        {1, "Impostos e Transf. de Impostos - Principal (I)", Receitas, kFundebPrincipal, "PREV_ATUAL", "ACUMULADO",
         false},
        {2, "Imp. e Transf. Imp. - Rend. Aplic. Fin. e Restituições (II)", Receitas, kFundebRendimento, "PREV_ATUAL",
         "ACUMULADO", false},
        {3, "Complementação União - VAAF - Principal (III)", Complementacao, "QUADRO = 3 AND SEQ = 0022", "PREV_ATUAL",
         "ACUMULADO", false},
        {4, "Comp. União - VAAF - Rend. Aplic. Financ. (IV)", Complementacao, "QUADRO = 3 AND SEQ = 0022",
         "PREV_ATUALF", "ACUMULADOF", false},
        {5, "Complementação União - VAAT - Principal (V)", Complementacao, "QUADRO = 3 AND SEQ = 0023", "PREV_ATUAL",
         "ACUMULADO", false},
        {6, "Comp. União - VAAT - Rend. Aplic. Financ. (VI)", Complementacao, "QUADRO = 3 AND SEQ = 0023",
         "PREV_ATUALF", "ACUMULADOF", false},
        {7, "Complementação União - VAAR - Principal (VII)", Complementacao, "QUADRO = 3 AND SEQ = 0024", "PREV_ATUAL",
         "ACUMULADO", true},
        {8, "Comp. União - VAAR - Rend. Aplic. Financ. (VIII)", Complementacao, "QUADRO = 3 AND SEQ = 0024",
         "PREV_ATUALF", "ACUMULADOF", true},
        {9, "Complementação União - ETI - Principal (IX)", Complementacao, "QUADRO = 3 AND SEQ = 0025", "PREV_ATUAL",
         "ACUMULADO", false},
        {10, "Comp. União - ETI - Rend. Aplic. Financ. (X)", Complementacao, "QUADRO = 3 AND SEQ = 0025", "PREV_ATUALF",
         "ACUMULADOF", false},
    };
    return tabela;
}

const char* const kGrupoReceitasFundeb = "RECEITAS DO FUNDEB";
const char* const kGrupoAplicacaoMinima = "APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA";
// The numerals listed in the caption must agree with the `vaar` flags of the revenue table, where
// only rows VII and VIII are flagged.
const char* const kTituloReceitaSemVAAR = "Receitas FUNDEB, exceto VAAR (I+II+III+IV+V+VI+IX+X)";
const char* const kTituloMinimo70 = "PROFISSIONAIS EDUCAÇÃO BÁSICA*(70%,exceto VAAR)";
// In whole percent points; GeraQuadroA multiplies by it and then divides by 100.
const double kPercentualProfissionais = 70;

// Dataset C: expenses with FUNDEB resources.
const char* const kSubgrupoExcetoVAAR = "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - exceto VAAR";
const char* const kSubgrupoVAAR = "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR";

// The rows are tied together by their ORDEM numbers. Each net row names the total row it starts
// from and the deductions that belong to it: row 41 refers to total 2 and deductions 10, 11 and
// 12. Renumbering a row means updating these references as well.
const TabelaDespesas& tabelaDespesasFundeb() {
    static const TabelaDespesas tabela = [] {
        using enum BasePercentual;
        // This criterion and the next split the professionals' bindings by the same VAAR
        // condition, once negated and once not, so no expense can match both. The deductions built
        // on them inherit the split, which keeps rows 10 to 12 apart from rows 20 to 22.
        const Criterio profissionaisExcetoVAAR = Todos({VinculosProfissionais, Nao(CodigoVinculoVAAR)});
        const Criterio profissionaisVAAR = Todos({VinculosProfissionais, CodigoVinculoVAAR});
        const Criterio deducaoExcetoVAAR = Todos({FonteFundeb, profissionaisExcetoVAAR, SubfuncoesBasicas});
        const Criterio deducaoVAAR = Todos({FonteFundeb, profissionaisVAAR, SubfuncoesBasicas});
        const Criterio deducaoOutras = Todos({FonteFundeb, OutrosVinculosExceto263, SubfuncoesAmpliadas});
        const char* totais = "DESPESAS TOTAIS";
        const char* deducoes = "DEDUÇÕES";
        const char* liquidas = "DESPESAS LÍQUIDAS";

        // Net row 40 lists all nine deductions, the union of the lists of rows 41, 42 and 43. A
        // new deduction has to be entered twice, in row 40 and in the net row of its own subgroup,
        // or the total and its parts stop agreeing.
        return TabelaDespesas{
            5,
            {
                {{1, totais, "", "TOTAL(mín. 90%)**"},
                 Todos({FonteFundeb, FuncaoEducacao, SubfuncoesBasicas, ExclusaoModalidade34}),
                 Todos({FonteFundeb, FuncaoEducacao,
                        Algum({Todos({VinculosProfissionais, SubfuncoesBasicas, GrupoPessoal,
                                      ExclusaoModalidade}),
                               Todos({OutrosVinculos, SubfuncoesAmpliadas, ExclusaoModalidade44})})}),
                 Prevista,
                 Arrecadada},
                {{2, totais, "", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)"},
                 Todos({FonteFundeb, FuncaoEducacao, SubfuncoesBasicas, ElementosPessoal, ExclusaoModalidade,
                        Nao(VinculoVAAR)}),
                 Todos({FonteFundeb, FuncaoEducacao, profissionaisExcetoVAAR, SubfuncoesBasicas, GrupoPessoal,
                        ExclusaoModalidade}),
                 PrevistaSemVAAR,
                 ArrecadadaSemVAAR},
                {{3, totais, "", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR"},
                 Todos({FonteFundeb, FuncaoEducacao, SubfuncoesBasicas, ElementosPessoal, ExclusaoModalidade,
                        VinculoVAAR}),
                 Todos({FonteFundeb, FuncaoEducacao, profissionaisVAAR, SubfuncoesBasicas, GrupoPessoal,
                        ExclusaoModalidade}),
                 PrevistaSemVAAR,
                 ArrecadadaSemVAAR},
                {{4, totais, "", "OUTRAS"},
                 Todos({FonteFundeb, FuncaoEducacao, SubfuncoesBasicas, Nao(ElementosPessoalExceto319113),
                        ExclusaoModalidade44}),
                 Todos({FonteFundeb, FuncaoEducacao, OutrosVinculos, SubfuncoesAmpliadas,
                        ExclusaoModalidade44}),
                 Nenhuma,
                 Nenhuma},
            },
            {
                {{10, deducoes, kSubgrupoExcetoVAAR, kTituloAposentadoria},
                 Todos({deducaoExcetoVAAR, Aposentadoria}),
                 ArrecadadaSemVAAR},
                {{11, deducoes, kSubgrupoExcetoVAAR, kTituloPensoes},
                 Todos({deducaoExcetoVAAR, Pensoes}),
                 ArrecadadaSemVAAR},
                {{12, deducoes, kSubgrupoExcetoVAAR, kTituloOutrosInativos},
                 Todos({deducaoExcetoVAAR, OutrosInativos}),
                 ArrecadadaSemVAAR},
                {{20, deducoes, kSubgrupoVAAR, kTituloAposentadoria},
                 Todos({deducaoVAAR, Aposentadoria}),
                 ArrecadadaSemVAAR},
                {{21, deducoes, kSubgrupoVAAR, kTituloPensoes}, Todos({deducaoVAAR, Pensoes}), ArrecadadaSemVAAR},
                {{22, deducoes, kSubgrupoVAAR, kTituloOutrosInativos},
                 Todos({deducaoVAAR, OutrosInativos}),
                 ArrecadadaSemVAAR},
                {{30, deducoes, "OUTRAS", kTituloAposentadoria}, Todos({deducaoOutras, Aposentadoria}), Nenhuma},
                {{31, deducoes, "OUTRAS", kTituloPensoes}, Todos({deducaoOutras, Pensoes}), Nenhuma},
                {{32, deducoes, "OUTRAS", kTituloOutrosInativos}, Todos({deducaoOutras, OutrosInativos}), Nenhuma},
            },
            {
                {{40, liquidas, "", "TOTAL (mín. 90%)**"}, 1, {10, 11, 12, 20, 21, 22, 30, 31, 32}, Arrecadada},
                {{41, liquidas, "", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - Exceto VAAR(mín. 70%)"},
                 2,
                 {10, 11, 12},
                 ArrecadadaSemVAAR},
                {{42, liquidas, "", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR"}, 3, {20, 21, 22}, ArrecadadaSemVAAR},
                {{43, liquidas, "", "OUTRAS"}, 4, {30, 31, 32}, Nenhuma},
            },
        };
    }();
    return tabela;
}

// Datasets D and E: the VAAT complementation applied.
struct LinhaVAAT {
    const char* titulo;
    Criterio criterio;
};

// Selects by kind of expense, whatever the subfunction. It uses a stricter modality exclusion than
// linhaInfantil, so the two criteria are not interchangeable.
const LinhaVAAT& linhaCapital() {
    static const LinhaVAAT linha{"Complementação da União VAAT - Despesas de Capital",
                                 Todos({VinculoVAAT, DespesaCapital, ExclusaoModalidadeEstrita})};
    return linha;
}

// Selects by subfunction where linhaCapital selects by kind of expense. Datasets D and E are two
// views of the VAAT money, not parts of one total.
const LinhaVAAT& linhaInfantil() {
    static const LinhaVAAT linha{"Complementação da União VAAT",
                                 Todos({VinculoVAAT, SubfuncoesVAAT, ExclusaoModalidade44})};
    return linha;
}

// ---------------------------------------------------------------------------

const std::vector<FieldDef>& camposVAAT() {
    // GravaValorComPercentual is given just the name of the amount field, so each amount here has
    // a companion with the same name plus _PER.
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},       {"ORDEM", FieldType::Integer},        {"TITULO", FieldType::String, 255},
        {"EMPENHADO", FieldType::Double},     {"EMPENHADO_PER", FieldType::Double}, {"LIQUIDADO", FieldType::Double},
        {"LIQUIDADO_PER", FieldType::Double}, {"PAGO", FieldType::Double},          {"PAGO_PER", FieldType::Double},
    };
    return campos;
}

// Datasets D and E: one row of the Quadro 3 expenses under the VAAT
// complementation, with percentages of the VAAT collected.
Montante arrecadadoVAAT(const Calculo& calculo, const RunParameters& parametros) {
    const ValorDoQuadro vaat = TEnsinoQ5::ValorArrecadadoVAAT(calculo, parametros);
    return {vaat.valor.asDouble(), vaat.origem};
}

// Common body of datasets D and E, which differ only in title and criterion. The row is appended
// whatever the selection finds, so the result has exactly one row even when no VAAT expense
// exists.
void geraQuadroVAAT(const Calculo& calculo, const RunParameters& parametros, DataSet& cds, const LinhaVAAT& linha) {
    const Montante vaat = arrecadadoVAAT(calculo, parametros);
    PreparaDataSet(cds, camposVAAT());
    const auto q3 = RodaQuadro3(calculo, parametros);
    // The sums come back in the order of the requested names; the indices 0, 1 and 2 below depend
    // on that list.
    const std::vector<Montante> execucao = SomaSelecao(*q3, linha.criterio, {"EMPENHADO", "LIQUIDADO", "PAGO"});
    cds.append();
    cds.fieldByName("QUADRO").setValue(5);
    cds.fieldByName("ORDEM").setValue(1);
    cds.fieldByName("TITULO").setValue(linha.titulo);
    GravaValorComPercentual(cds, "EMPENHADO", execucao[0], vaat);
    GravaValorComPercentual(cds, "LIQUIDADO", execucao[1], vaat);
    GravaValorComPercentual(cds, "PAGO", execucao[2], vaat);
    cds.post();
    FinalizaDataSet(cds, "");
}

}  // namespace

Currency TEnsinoQ5::ARRECADADO_VAAT(const Calculo& calculo, const RunParameters& parametros) {
    const auto q2 = RodaQuadro2Complementacao(calculo, parametros);
    if (!q2->locate("SEQ", {Variant(23)})) return {};
    const Currency principal = q2->value("ACUMULADO").asCurrency();
    const Currency rendimento = q2->value("ACUMULADOF").asCurrency();
    // Adds the scaled representations directly, so the sum does not pass through floating point.
    return Currency{principal.scaled + rendimento.scaled};
}

// The amount comes from ARRECADADO_VAAT whether or not origins are recorded, so switching
// recording on cannot change the figure. Recording only adds a second run of Quadro 2, from which
// the origins of the two cells are taken.
ValorDoQuadro TEnsinoQ5::ValorArrecadadoVAAT(const Calculo& calculo, const RunParameters& parametros) {
    const Variant valor(ARRECADADO_VAAT(calculo, parametros));
    // Leaving here spares the second run of Quadro 2; the origin stays null.
    if (!RegistroOrigens::ligado()) return {valor, nullptr};
    const auto q2 = RodaQuadro2Complementacao(calculo, parametros);
    // While recording, a missing line still gets an origin: a constant 0 with a text that explains
    // why the amount is zero.
    if (!q2->locate("SEQ", {Variant(23)}))
        return {valor, Constante(0, "o Quadro 2 não tem a linha 23 (Complementação da União VAAT)").origem};
    return {valor, (MontanteDaCelula(*q2, "ACUMULADO") + MontanteDaCelula(*q2, "ACUMULADOF")).origem};
}

// Each revenue row is written and added to the totals in the same pass, so the returned totals
// match the rows of `cds`. With 100.00 collected in each of the ten rows, `arrecadada` is
// 1,000.00, `arrecadadaSemVAAR` is 800.00 and the 70 % row shows 560.00.
ReceitasFundeb TEnsinoQ5::GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, CamposTabelaReceitas());
    ReceitasFundeb totais;
    // Both Quadro 2 datasets are run once, ahead of the loop; every row then only selects from
    // them.
    const auto receitas = RodaQuadro2(calculo, parametros);
    const auto complementacao = RodaQuadro2Complementacao(calculo, parametros);

    for (const LinhaReceita& linha : linhasReceitaFundeb()) {
        // Rows I and II add their unrounded sums; the complementation rows
        // read values Quadro 2 stored already rounded.
        const std::vector<Montante> valores =
            linha.origem == OrigemReceita::Receitas
                ? SomaSelecao(*receitas, linha.filtro, {linha.prevista, linha.arrecadada})
                : PrimeiraDaSelecao(*complementacao, linha.filtro, {linha.prevista, linha.arrecadada});
        // valores[0] is the forecast and valores[1] the collected amount, following the order in
        // which the two column names were requested above.
        GravaLinhaReceita(cds, linha.ordem, kGrupoReceitasFundeb, "RECEITAS", linha.titulo, valores[0], valores[1]);
        totais.prevista += valores[0];
        totais.arrecadada += valores[1];
        // Rows flagged `vaar` have already entered the full totals at this point; the jump keeps
        // them out of the two totals without VAAR, so it must stay between the two pairs of
        // additions.
        if (linha.vaar) continue;
        totais.previstaSemVAAR += valores[0];
        totais.arrecadadaSemVAAR += valores[1];
    }

    // ORDEM 9 and 10 are used a second time from here on, so a lookup in this dataset needs GRUPO
    // as well. Sorting by ORDEM would mix these two rows in among the revenues.
    GravaLinhaReceita(cds, 9, kGrupoAplicacaoMinima, "APLICAÇÕES", kTituloReceitaSemVAAR, totais.previstaSemVAAR,
                      totais.arrecadadaSemVAAR);
    // Taken from the totals without VAAR, not from the row just written.
    GravaLinhaReceita(cds, 10, kGrupoAplicacaoMinima, "APLICAÇÕES", kTituloMinimo70,
                      totais.previstaSemVAAR * kPercentualProfissionais / 100,
                      totais.arrecadadaSemVAAR * kPercentualProfissionais / 100);
    FinalizaDataSet(cds, "");
    return totais;
}

// Does all the work of GeraQuadroA, including both runs of Quadro 2, and drops the rows. A caller
// that also needs dataset A should keep the totals returned by GeraQuadroA instead.
ReceitasFundeb TEnsinoQ5::Receitas(const Calculo& calculo, const RunParameters& parametros) {
    DataSet rascunho;
    return GeraQuadroA(calculo, parametros, rascunho);
}

// Writes three rows: retentions forecast and made, received beside retained, and the difference.
// Amounts in the first two rows are shown without sign, while the difference keeps its sign. With
// 1,200.00 received and a retention stored as -1,000.00, row 2 shows 1,200.00 and 1,000.00, and
// row 3 shows 200.00 as a gain.
void TEnsinoQ5::GeraQuadroB(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, CamposTabelaColunas());
    const auto q1 = RodaQuadro1(calculo, parametros);
    // Line 61 of Quadro 1: the deductions that form FUNDEB, with a
    // deduction's sign, so r + t below is received less retained.
    const std::vector<Montante> retencao = SomaSelecao(*q1, kLinhaQ1RetencoesFundeb, {"PREV_ATUAL", "ACUMULADO"});
    // `p` and `t` are references into `retencao`, which has to stay alive and unchanged until the
    // difference has been computed.
    const Montante& p = retencao[0];
    const Montante& t = retencao[1];
    GravaLinhaColunas(cds, 1, "RETENÇÕES AO FUNDEB", "Prev. Atualizada", Absoluto(Arredondado(p)),
                      "Retido até Período", Absoluto(Arredondado(t)));

    const auto q2 = RodaQuadro2(calculo, parametros);
    const Montante r = SomaSelecao(*q2, kFundebRecebido, {"ACUMULADO"})[0];
    GravaLinhaColunas(cds, 2, "APURAÇÃO DO RESULTADO DO FUNDEB ATÉ O PERÍODO", "Transferências Recebidas",
                      Absoluto(Arredondado(r)), "Retenções", Absoluto(Arredondado(t)));

    // Uses the signed, unrounded `t`; with the absolute value shown in the rows above, the
    // retention would be added to the receipts instead of subtracted. Rounding happens once, when
    // the difference is stored.
    const Montante diferenca = r + t;
    // Only a difference above 0 is captioned as a gain; exactly 0 takes the other caption. With
    // 900.00 received against -1,000.00 the row reads -100.00 as (PERDA).
    const char* resultado = diferenca.valor > 0 ? "Recebido - Retido: (GANHO)" : "Recebido - Retido: (PERDA)";
    // The first caption and value pair stays empty, so the result sits in the second value column.
    GravaLinhaColunas(cds, 3, "Diferenças", Variant(), std::nullopt, resultado, Arredondado(diferenca));
    FinalizaDataSet(cds, "");
}

// `receitas` must come from GeraQuadroA or Receitas run with the same parameters; otherwise
// expenses of one period are measured against revenues of another.
void TEnsinoQ5::GeraQuadroC(const Calculo& calculo, const RunParameters& parametros, const ReceitasFundeb& receitas,
                            DataSet& cds) {
    const auto q3 = RodaQuadro3(calculo, parametros);
    // The four bases are passed by position: forecast, collected, forecast without VAAR, collected
    // without VAAR. Swapping two of them would still compile and would silently change the
    // percentages.
    GeraTabelaDespesas(cds, *q3, tabelaDespesasFundeb(),
                       {receitas.prevista, receitas.arrecadada, receitas.previstaSemVAAR, receitas.arrecadadaSemVAAR});
    FinalizaDataSet(cds, "");
}

void TEnsinoQ5::GeraQuadroD(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    geraQuadroVAAT(calculo, parametros, cds, linhaCapital());
}

void TEnsinoQ5::GeraQuadroE(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    geraQuadroVAAT(calculo, parametros, cds, linhaInfantil());
}

}  // namespace vestrana
