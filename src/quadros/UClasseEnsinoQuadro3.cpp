#include "quadros/UClasseEnsinoQuadro3.h"

#include <vector>

#include "quadros/condicoes_sql.h"
#include "quadros/gera_linha_q3.h"
#include "quadros/quadro_dataset.h"
#include "quadros/sql_diario.h"

namespace vestrana {

RunParameters TEnsinoQ3::Parametros;
std::string TEnsinoQ3::FiltroQuadro3;

namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 3, as data.

struct LinhaQ3 {
    int quadro;
    int seq;
    const char* titulo;
    std::string subfuncoes;  // condition on the expense's subfunction
};

const std::vector<LinhaQ3>& linhasQ3() {
    static const std::vector<LinhaQ3> linhas{
        {1, 1, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO",
         Todas({sql::kSubfuncao + " >= 361", sql::kSubfuncao + " <= 368"})},
        {2, 3, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO",
         Alguma({sql::kSubfuncao + " = 122", sql::kSubfuncao + " = 128", sql::kSubfuncao + " = 306",
                 sql::kSubfuncao + " = 781", sql::kSubfuncao + " = 782", sql::kSubfuncao + " = 783",
                 sql::kSubfuncao + " = 784", sql::kSubfuncao + " = 785"})},
    };
    return linhas;
}

// Account condition of each column. Appropriations count whatever the
// binding; expenses only under the bindings of education money.
const char* const kContaInicial = "(P.BALCO LIKE '522110100')";
const char* const kContaAtualizado = "(P.BALCO LIKE '5221%') AND (P.BALCO NOT LIKE '52213%')";
const char* const kContaEmpenhado =
    "((P.BALCO LIKE '62213%') or (P.BALCO LIKE '853210000') or (P.BALCO LIKE '853220000') or "
    "(P.BALCO LIKE '853230000') or (P.BALCO LIKE '853240000'))";
const char* const kContaLiquidado =
    "((P.BALCO LIKE '622130300') OR (P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853230000') OR "
    "(P.BALCO LIKE '853240000'))";
const char* const kContaPago = "((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))";

const char* const kVinculosEducacao =
    "  AND (P.VINGRUPO LIKE '112' or P.VINGRUPO LIKE '113' or P.VINGRUPO LIKE '2%' or P.VINGRUPO = '312' or "
    "P.VINGRUPO = '800'or P.VINGRUPO = '801'or P.VINGRUPO = '900'or P.VINGRUPO = '901')";
const char* const kSemIE34 = "AND (P.IE <> 34) ";

// The printed Quadro 3 leaves these out of the expense columns; a posting
// without a budget line has a null modality and is left out too.
const std::string& filtroImpresso() {
    static const std::string filtro = "  AND (" + sql::kCategoria +
                                      " not like '3.3.90.47.12%')   AND ((D.MODALIDADE <> 71) AND "
                                      "(D.MODALIDADE <> 73) AND (D.MODALIDADE <> 74)) ";
    return filtro;
}

// ---------------------------------------------------------------------------

std::string clausula(const char* conta, const LinhaQ3& linha, const std::string& dataFimSQL,
                     const std::string& cauda) {
    return std::string("WHERE ") + conta + "   AND (P.DATAE <= " + dataFimSQL + ") " + "  AND (" + sql::kFuncao +
           " = 12) " + "  AND " + linha.subfuncoes + " " + cauda;
}

ClausulasQ3 clausulasDaLinha(const LinhaQ3& linha, const std::string& dataFimSQL, const std::string& filtro) {
    const std::string dotacao = kSemIE34;
    const std::string despesa = kVinculosEducacao + dotacao + filtro;
    return {clausula(kContaInicial, linha, dataFimSQL, dotacao),
            clausula(kContaAtualizado, linha, dataFimSQL, dotacao),
            clausula(kContaEmpenhado, linha, dataFimSQL, despesa),
            clausula(kContaLiquidado, linha, dataFimSQL, despesa),
            clausula(kContaPago, linha, dataFimSQL, despesa)};
}

const std::vector<FieldDef>& camposQ3() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},           {"SEQ", FieldType::Integer},
        {"FUNCAO", FieldType::String, 3},         {"SUBFUNCAO", FieldType::String, 3},
        {"FUNCAONOME", FieldType::String, 70},    {"TITULO", FieldType::String, 255},
        {"FONGRUPO", FieldType::String, 3},       {"FONGRUPODESC", FieldType::String, 70},
        {"VINGRUPO", FieldType::String, 3},       {"VINCODIGO", FieldType::String, 3},
        {"VINCODIGONOME", FieldType::String, 70}, {"CATEC", FieldType::String, 13},
        {"NOME", FieldType::String, 60},          {"INICIAL", FieldType::Double},
        {"ATUALIZADO", FieldType::Double},        {"EMPENHADO", FieldType::Double},
        {"LIQUIDADO", FieldType::Double},         {"PAGO", FieldType::Double},
    };
    return campos;
}

}  // namespace

void TEnsinoQ3::GeraQuadro(fb::Connection& conexao, DataSet& cds, const std::string& QuadroOrigem) {
    FiltroQuadro3 = QuadroOrigem == "3" ? filtroImpresso() : std::string();
    PreparaDataSet(cds, camposQ3());
    for (const LinhaQ3& linha : linhasQ3())
        GeraLinhaQ3(linha.quadro, linha.seq, linha.titulo,
                    clausulasDaLinha(linha, Parametros.DataFimSQL, FiltroQuadro3), cds, conexao,
                    Parametros.DivisorUnidade);
    FinalizaDataSet(cds, "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC");
}

}  // namespace vestrana
