#include "quadros/UClasseEnsinoQuadro2.h"

#include <vector>

#include "quadros/condicoes_sql.h"
#include "quadros/gera_linha_q2.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

RunParameters TEnsinoQ2::Parametros;

namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 2, as data.

// Blocks 1 and 2: each line's selection of postings, for the initial
// forecast, the updated forecast and the collection (with its deductions).
struct LinhaQ2 {
    int quadro;
    int seq;
    const char* titulo;
    std::string previsaoInicial;
    std::string previsaoAtualizada;
    std::string arrecadacao;
};

const std::vector<LinhaQ2>& linhasQ2() {
    static const std::vector<LinhaQ2> linhas = [] {
        const std::string codigosA = AlgumPrefixo(
            "P.CODRE", {"17145001", "17145101", "17145201", "17145301", "17145501", "17145601", "17145801",
                        "17149901", "17245101", "17295201", "17615101", "17915101", "241250", "24145101",
                        "24295101", "24325101", "24415101", "24615101", "24915101"});
        const std::string codigosB = AlgumPrefixo("P.CODRE", {"21125001", "21225001"});
        const std::string vinculosA2 = AlgumPrefixo(
            "P.VINGRUPO", {"200", "201", "202", "207", "210", "212", "213", "220", "230", "232", "233",
                           "240", "242", "243", "280", "281", "282", "283", "284", "285", "286", "287",
                           "288", "291", "292", "293", "294", "295", "296", "297", "298", "299"});
        const std::string fontes = "P.FONGRUPO IN ('02','05')";

        // Line 1: forecasts are chosen by revenue code, the collection by binding group.
        const std::string a = Todas({fontes, codigosA});
        const std::string aAtualizada = Todas({"P.FONGRUPO IN ('02','05', '06')", codigosA});
        const std::string b = Todas({"P.FONGRUPO IN ('07')", codigosB});
        const std::string c = Todas({fontes, AlgumPrefixo("P.VINGRUPO", {"204", "205", "206"}),
                                     "P.CODRE LIKE '17225201%'"});
        const std::string a2 = Todas({fontes, vinculosA2, "P.CODRE NOT LIKE '1321%'"});
        const std::string b2 = Todas({"P.FONGRUPO IN ('07')", "P.VINGRUPO LIKE '203%'", codigosB});

        const std::string aplicacoes =
            Todas({"P.FONGRUPO IN ('01','02','05','07')", "P.CODRE LIKE '1321%'", "P.VINGRUPO NOT LIKE '26%'",
                   "P.VINGRUPO NOT LIKE '27%'", "P.VINGRUPO LIKE '2%'"});
        const std::string vinculosFundeb = Alguma({"P.VINGRUPO LIKE '26%'", "P.VINGRUPO LIKE '27%'"});
        const std::string transferenciasFundeb =
            Todas({fontes, Alguma({"P.CODRE LIKE '17515001%'", "P.CODRE LIKE '1715%'"})});
        // Binding group 263 (the complementation) is reported by block 3.
        const std::string arrecadacaoFundeb =
            Todas({fontes, Alguma({"P.CODRE LIKE '175150%'", "P.CODRE LIKE '1715%'"}), vinculosFundeb,
                   "P.VINGRUPO NOT LIKE '263'"});
        const std::string aplicacoesFundeb =
            Todas({fontes, Alguma({"P.CODRE LIKE '1321%'", "P.CODRE LIKE '19225101%'"}), vinculosFundeb});

        return std::vector<LinhaQ2>{
            {1, 1, "TRANSFERÊNCIAS", Alguma({a, b, c}), Alguma({aAtualizada, b, c}), Alguma({a2, b2, c})},
            {1, 2, "APLICAÇÕES FINANCEIRAS", aplicacoes, aplicacoes, aplicacoes},
            {2, 3, "TRANSFERÊNCIAS", transferenciasFundeb, transferenciasFundeb, arrecadacaoFundeb},
            {2, 4, "APLICAÇÕES FINANCEIRAS E RESTITUIÇÕES", aplicacoesFundeb, aplicacoesFundeb, aplicacoesFundeb},
        };
    }();
    return linhas;
}

// Account condition of each column of blocks 1 and 2.
const char* const kContaPrevisaoInicial = "P.BALCO LIKE '5211%'";
const char* const kContaPrevisaoAtualizada = "P.BALCO LIKE '521%'";
const char* const kContaArrecadacao = "P.BALCO like '6212%'";
const char* const kContaDeducao = "P.BALCO like '6213%' and P.BALCO not like '6213101%'";

// Block 3: the federal complementation of FUNDEB by kind. Each line's own
// binding is group 263 with the line's code.
struct LinhaComplementacao {
    int seq;
    const char* titulo;
    const char* receita;  // revenue code prefix
    const char* vinculo;  // binding code within group 263
};

const LinhaComplementacao kComplementacoes[] = {
    {22, "Complementação da União VAAF", "17155101", "001"},
    {23, "Complementação da União VAAT", "17155001", "002"},
    {24, "Complementação da União VAAR", "17155201", "003"},
    {25, "Complementação da União ETI (**)", "17155301", "004"},
};

const char* const kContaComplementacaoInicial = "AND (P.BALCO like '5211%') ";
const char* const kContaComplementacaoAtualizada = "AND (P.BALCO like '521%') ";
const char* const kContaComplementacaoArrecadada =
    "AND (P.BALCO like '6212%' or (P.BALCO like '6213%' and P.BALCO not LIKE '6213101%')) ";

// ---------------------------------------------------------------------------

std::string clausula(const std::string& dataFimSQL, const char* conta, const std::string& selecao) {
    return "WHERE (P.DATAE <= " + dataFimSQL + ") AND (P.IE <= 32) AND (" + conta + ") AND " + selecao + " ";
}

ClausulasQ2 clausulasDaLinha(const LinhaQ2& linha, const std::string& dataFimSQL) {
    return {clausula(dataFimSQL, kContaPrevisaoInicial, linha.previsaoInicial),
            clausula(dataFimSQL, kContaPrevisaoAtualizada, linha.previsaoAtualizada),
            clausula(dataFimSQL, kContaArrecadacao, linha.arrecadacao),
            clausula(dataFimSQL, kContaDeducao, linha.arrecadacao),
            {}};
}

ClausulasQ2 clausulasDaComplementacao(const LinhaComplementacao& linha, const std::string& dataFimSQL) {
    const std::string inicio = "WHERE (P.DATAE <= " + dataFimSQL + ") ";
    const std::string fim = "AND (P.IE <= 32) ";
    const std::string receita = std::string("AND (P.CODRE LIKE '") + linha.receita + "%') ";
    const std::string vinculo = std::string("(P.VINGRUPO = '263' AND P.VINCODIGO='") + linha.vinculo + "')  ";
    // A posting with no binding at all is not tied to the complementation's
    // binding, so the negation must hold for it too (NOT of a null is null).
    const std::string foraDoVinculo = std::string("AND NOT (COALESCE(P.VINGRUPO, '') = '263' AND ") +
                                      "COALESCE(P.VINCODIGO, '') = '" + linha.vinculo + "')  ";
    return {inicio + kContaComplementacaoInicial + receita + foraDoVinculo + fim,
            inicio + kContaComplementacaoAtualizada + receita + foraDoVinculo + fim,
            inicio + kContaComplementacaoAtualizada + "AND " + vinculo + fim,
            inicio + kContaComplementacaoArrecadada + receita + foraDoVinculo + fim,
            inicio + kContaComplementacaoArrecadada + "AND " + vinculo + fim};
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

void TEnsinoQ2::GeraQuadro(fb::Connection& conexao, DataSet& cds, const std::string& /*tipoPrevisao*/) {
    PreparaDataSet(cds, camposQ2());
    for (const LinhaQ2& linha : linhasQ2())
        GeraLinhaQ2(linha.quadro, linha.seq, linha.titulo, clausulasDaLinha(linha, Parametros.DataFimSQL), cds,
                    conexao, Parametros.DivisorUnidade);
    FinalizaDataSet(cds, "QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
}

void TEnsinoQ2::GeraQuadro2(fb::Connection& conexao, DataSet& cds) {
    PreparaDataSet(cds, camposComplementacao());
    for (const LinhaComplementacao& linha : kComplementacoes)
        GeraLinhaQ2(3, linha.seq, linha.titulo, clausulasDaComplementacao(linha, Parametros.DataFimSQL), cds,
                    conexao, Parametros.DivisorUnidade);
    FinalizaDataSet(cds, "QUADRO;SEQ");
}

}  // namespace vestrana
