/*
 * Builds two separate datasets from tables of report lines: one for blocks 1 and 2, one for the
 * federal complementation. Each line's conditions are wrapped with the end date, the revenue
 * posting types and an account, giving five optional clauses that GeraLinhaQ2 receives with the
 * dataset. The two public methods share no state and can run in either order.
 */
#include "quadros/UClasseEnsinoQuadro2.h"

#include <vector>

#include "quadros/condicao_sql.h"
#include "quadros/contas_receita.h"
#include "quadros/gera_linha_q2.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 2, as data.

// Blocks 1 and 2: each line's selection of postings, for the initial
// forecast, the updated forecast and the collection (with its deductions).
struct LinhaQ2 {
    int quadro;
    int seq;
    const char* titulo;
    CondicaoSql previsaoInicial;
    CondicaoSql previsaoAtualizada;
    // Used twice by clausulasDaLinha, under the collection account and under the deduction
    // account, so a change here moves both.
    CondicaoSql arrecadacao;
};

const std::vector<LinhaQ2>& linhasQ2() {
    // Built once, on the first call, and shared by later runs. It must therefore hold nothing that
    // depends on a run; the end date is added afterwards by clausulasDaLinha.
    static const std::vector<LinhaQ2> linhas = [] {
        const CondicaoSql codigosA = AlgumPrefixo(
            Codre(), {"17145001", "17145101", "17145201", "17145301", "17145501", "17145601", "17145801",
                      "17149901", "17245101", "17295201", "17615101", "17915101", "241250", "24145101",
                      "24295101", "24325101", "24415101", "24615101", "24915101"});
        const CondicaoSql codigosB = AlgumPrefixo(Codre(), {"21125001", "21225001"});
        // Groups 203 to 206 are missing because b2 and c select them under conditions of their
        // own, and those starting with 26 or 27 because they belong to the FUNDEB lines of block
        // 2.
        const CondicaoSql vinculosA2 = AlgumPrefixo(
            Vingrupo(), {"200", "201", "202", "207", "210", "212", "213", "220", "230", "232", "233",
                         "240", "242", "243", "280", "281", "282", "283", "284", "285", "286", "287",
                         "288", "291", "292", "293", "294", "295", "296", "297", "298", "299"});
        const CondicaoSql fontes = Em(Fongrupo(), {"02", "05"});
        const CondicaoSql fonte07 = Em(Fongrupo(), {"07"});

        // Line 1: forecasts are chosen by revenue code, the collection by binding group.
        const CondicaoSql a = Todas({fontes, codigosA});
        // Differs from a only in also accepting source group 06, for the updated forecast alone.
        const CondicaoSql aAtualizada = Todas({Em(Fongrupo(), {"02", "05", "06"}), codigosA});
        const CondicaoSql b = Todas({fonte07, codigosB});
        const CondicaoSql c =
            Todas({fontes, AlgumPrefixo(Vingrupo(), {"204", "205", "206"}), Como(Codre(), "17225201%")});
        const CondicaoSql a2 = Todas({fontes, vinculosA2, NaoComo(Codre(), "1321%")});
        const CondicaoSql b2 = Todas({fonte07, Como(Vingrupo(), "203%"), codigosB});

        const CondicaoSql aplicacoes =
            Todas({Em(Fongrupo(), {"01", "02", "05", "07"}), Como(Codre(), "1321%"), NaoComo(Vingrupo(), "26%"),
                   NaoComo(Vingrupo(), "27%"), Como(Vingrupo(), "2%")});
        const CondicaoSql vinculosFundeb = AlgumPrefixo(Vingrupo(), {"26", "27"});
        // The forecasts go by source group and revenue code alone; the collection below also
        // requires a FUNDEB binding group.
        const CondicaoSql transferenciasFundeb = Todas({fontes, AlgumPrefixo(Codre(), {"17515001", "1715"})});
        // Binding group 263 (the complementation) is reported by block 3.
        const CondicaoSql arrecadacaoFundeb = Todas(
            {fontes, AlgumPrefixo(Codre(), {"175150", "1715"}), vinculosFundeb, NaoComo(Vingrupo(), "263")});
        const CondicaoSql aplicacoesFundeb =
            Todas({fontes, AlgumPrefixo(Codre(), {"1321", "19225101"}), vinculosFundeb});

        // The three conditions are positional: initial forecast, updated forecast, collection.
        // Within a line the alternatives are joined by OR in one condition, so a posting that
        // meets two of them is still selected once.
        return std::vector<LinhaQ2>{
            {1, 1, "TRANSFERÊNCIAS", Alguma({a, b, c}), Alguma({aAtualizada, b, c}), Alguma({a2, b2, c})},
            {1, 2, "APLICAÇÕES FINANCEIRAS", aplicacoes, aplicacoes, aplicacoes},
            {2, 3, "TRANSFERÊNCIAS", transferenciasFundeb, transferenciasFundeb, arrecadacaoFundeb},
            {2, 4, "APLICAÇÕES FINANCEIRAS E RESTITUIÇÕES", aplicacoesFundeb, aplicacoesFundeb, aplicacoesFundeb},
        };
    }();
    return linhas;
}

// Block 3: the federal complementation of FUNDEB by kind. Each line's own
// binding is group 263 with the line's code.
struct LinhaComplementacao {
    int seq;
    const char* titulo;
    const char* receita;  // revenue code prefix
    const char* vinculo;  // binding code within group 263
};

// The binding codes do not follow the order of the revenue codes: 17155101 goes with 001 but the
// lower 17155001 with 002. Check the pair when adding or moving a line.
const LinhaComplementacao kComplementacoes[] = {
    {22, "Complementação da União VAAF", "17155101", "001"},
    {23, "Complementação da União VAAT", "17155001", "002"},
    {24, "Complementação da União VAAR", "17155201", "003"},
    {25, "Complementação da União ETI (**)", "17155301", "004"},
};

// ---------------------------------------------------------------------------

CondicaoSql clausula(const Date& dataFim, const CondicaoSql& conta, const CondicaoSql& selecao) {
    // Sets only an upper date limit, so the amounts build up to dataFim with no start date applied
    // here.
    return Todas({AteData(dataFim), TiposDeReceita(), conta, selecao});
}

// The order of the five clauses matters, and the last three differ from clausulasDaComplementacao:
// here they are collection, deductions and none, there the tied updated forecast, the collection
// outside the binding and the tied collection.
ClausulasQ2 clausulasDaLinha(const LinhaQ2& linha, const Date& dataFim) {
    return {clausula(dataFim, ContaPrevisaoInicial(), linha.previsaoInicial),
            clausula(dataFim, ContaPrevisaoAtualizada(), linha.previsaoAtualizada),
            clausula(dataFim, ContaArrecadacao(), linha.arrecadacao),
            clausula(dataFim, ContaDeducao(), linha.arrecadacao),
            std::nullopt};
}

ClausulasQ2 clausulasDaComplementacao(const LinhaComplementacao& linha, const Date& dataFim) {
    // Collection and deductions share one clause here, where blocks 1 and 2 give each its own,
    // because the separate slots are needed for the outside and tied parts.
    const CondicaoSql arrecadada = Alguma({ContaArrecadacao(), ContaDeducao()});
    const CondicaoSql receita = Como(Codre(), std::string(linha.receita) + "%");
    // Selects by binding alone, whatever the revenue code. For SEQ 22, a posting of 17155101 bound
    // to 263 and 001 meets this and fails foraDoVinculo, so it counts only in the tied part; the
    // same code with no binding counts only in the other.
    const CondicaoSql vinculo = Todas({Igual(Vingrupo(), Texto("263")), Igual(Vincodigo(), Texto(linha.vinculo))});
    // A posting with no binding at all is not tied to the complementation's
    // binding, so the negation must hold for it too (NOT of a null is null).
    const CondicaoSql foraDoVinculo = Nao(Todas({Igual(Coalesce({Vingrupo(), Texto("")}), Texto("263")),
                                                 Igual(Coalesce({Vincodigo(), Texto("")}), Texto(linha.vinculo))}));
    // Hides the function of the same name above and supplies dataFim itself. The capture is by
    // reference, which holds because the lambda is used only within this call.
    const auto clausula = [&](const CondicaoSql& conta, const CondicaoSql& selecao) {
        return Todas({AteData(dataFim), conta, selecao, TiposDeReceita()});
    };
    // The initial forecast has no tied clause, as camposComplementacao has no F field for it.
    return {clausula(ContaPrevisaoInicial(), Todas({receita, foraDoVinculo})),
            clausula(ContaPrevisaoAtualizada(), Todas({receita, foraDoVinculo})),
            clausula(ContaPrevisaoAtualizada(), vinculo),
            clausula(arrecadada, Todas({receita, foraDoVinculo})),
            clausula(arrecadada, vinculo)};
}

const std::vector<FieldDef>& camposQ2() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},          {"SEQ", FieldType::Integer},
        {"TITULO", FieldType::String, 255},      {"FONGRUPO", FieldType::String, 3},
        {"FONGRUPODESC", FieldType::String, 70}, {"VINGRUPO", FieldType::String, 3},
        {"VINCODIGO", FieldType::String, 3},     {"VINCODIGONOME", FieldType::String, 70},
        {"CODRE", FieldType::String, 13},        {"CATEC", FieldType::String, 13},
        {"NOMRE", FieldType::String, 60},        {"PREV_INICIAL", FieldType::Double},
        {"PREV_ATUAL", FieldType::Double},       {"ACUMULADO", FieldType::Double},
        {"ACUMULADOF", FieldType::Double},
    };
    return campos;
}

// Has no source, binding or revenue code fields, unlike camposQ2, so rows here are told apart by
// QUADRO and SEQ alone.
const std::vector<FieldDef>& camposComplementacao() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},      {"SEQ", FieldType::Integer},
        {"TITULO", FieldType::String, 255},  {"PREV_INICIAL", FieldType::Double},
        {"PREV_ATUAL", FieldType::Double},   {"PREV_ATUALF", FieldType::Double},
        {"ACUMULADO", FieldType::Double},    {"ACUMULADOF", FieldType::Double},
    };
    return campos;
}

}  // namespace

void TEnsinoQ2::GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds,
                           const std::string& /*tipoPrevisao*/) {
    PreparaDataSet(cds, camposQ2());
    for (const LinhaQ2& linha : linhasQ2())
        GeraLinhaQ2(linha.quadro, linha.seq, linha.titulo, clausulasDaLinha(linha, parametros.DataFim), cds,
                    calculo, parametros.DivisorUnidade);
    // The sort fields are given by name and must exist in camposQ2. Those after SEQ order the
    // detail within a line.
    FinalizaDataSet(cds, "QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
}

void TEnsinoQ2::GeraQuadro2(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    // Lays out different fields from GeraQuadro, so the caller needs a second dataset to keep both
    // results.
    PreparaDataSet(cds, camposComplementacao());
    // QUADRO is the fixed 3, since LinhaComplementacao carries only the SEQ.
    for (const LinhaComplementacao& linha : kComplementacoes)
        GeraLinhaQ2(3, linha.seq, linha.titulo, clausulasDaComplementacao(linha, parametros.DataFim), cds,
                    calculo, parametros.DivisorUnidade);
    FinalizaDataSet(cds, "QUADRO;SEQ");
}

}  // namespace vestrana
