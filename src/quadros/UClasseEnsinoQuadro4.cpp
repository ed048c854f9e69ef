#include "quadros/UClasseEnsinoQuadro4.h"

#include <vector>

#include "quadros/gera_linha_q4.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

RunParameters TEnsinoQ4::Parametros;

namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 4, as data.

struct LinhaQ4 {
    int quadro;
    int seq;
    const char* grupo;
    const char* titulo;
    const char* contas;
    const char* extra;  // the line's own condition, after the common ones
};

const LinhaQ4 kLinhas[] = {
    {1, 1, "DISPONIBILIDADES", "CAIXA", "(P.BALCO LIKE '111110100')", ""},
    // Binding 200/003 (the posting's own, else its bank account's) is not education money.
    {1, 2, "DISPONIBILIDADES", "BANCOS",
     "((P.BALCO LIKE '111110200') OR (P.BALCO LIKE '1111106%') OR (P.BALCO LIKE '111111900') OR "
     "(P.BALCO LIKE '111113000'))",
     " AND ( NOT ((COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '200%') and "
     "(COALESCE(P.VINCODIGO, C.VINCODIGO) LIKE '003%'))) "},
    {1, 3, "APLICAÇÕES FINANCEIRAS", "POUPANÇA", "(P.BALCO LIKE '111115002')", ""},
    {1, 4, "APLICAÇÕES FINANCEIRAS", "FUNDO DE APLICAÇÃO FINANCEIRA",
     "((P.BALCO LIKE '111115001') OR (P.BALCO LIKE '111115003') OR (P.BALCO LIKE '111115004'))", ""},
    {1, 5, "APLICAÇÕES FINANCEIRAS", "OUTRAS APLICAÇÕES", "(P.BALCO LIKE '111115099')", ""},
    {2, 6, "DO EXERCÍCIO", "", "((P.BALCO LIKE '821110100') OR (P.BALCO LIKE '82112%') OR (P.BALCO LIKE '82113%'))",
     "  AND (P.FONGRUPO IN ('01','02','03','04','05','07','08')) "},
    {2, 7, "DE EXERCÍCIOS ANTERIORES", "", "(P.BALCO LIKE '821110200')",
     "  AND (P.FONGRUPO IN ('91','92','93','94','95','97','98')) "},
};

// Posting kinds of the opening balance and of the movement. Kinds 2 and 3
// open the bank accounts but are movement of the control accounts.
struct TiposDoBloco {
    const char* abertura;
    const char* movimento;
};

const TiposDoBloco& tiposDoBloco(int quadro) {
    static const TiposDoBloco bancos{"(P.IE <= 3)", "(P.IE > 3 AND P.IE < 33)"};
    static const TiposDoBloco fontes{"(P.IE < 2)", "(P.IE >= 2 AND P.IE < 33)"};
    return quadro == 1 ? bancos : fontes;
}

// ---------------------------------------------------------------------------

std::string clausula(const LinhaQ4& linha, const char* tipos, const std::string& dataFimSQL) {
    return std::string("WHERE ") + linha.contas + "  AND " + tipos + "  AND (P.DATAE <= " + dataFimSQL + ") " +
           " AND (COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '2%') " + linha.extra;
}

const std::vector<FieldDef>& camposQ4() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},           {"SEQ", FieldType::Integer},
        {"ADM", FieldType::String, 3},            {"FONGRUPO", FieldType::String, 3},
        {"FONGRUPODESC", FieldType::String, 70},  {"UG", FieldType::Integer},
        {"NOMEEMPRESA", FieldType::String, 80},   {"GRUPO", FieldType::String, 60},
        {"TITULO", FieldType::String, 255},       {"VINGRUPO", FieldType::String, 3},
        {"VINCODIGO", FieldType::String, 3},      {"VINCODIGONOME", FieldType::String, 70},
        {"BANCO", FieldType::String, 3},          {"AGENCIA", FieldType::String, 6},
        {"CONTA", FieldType::String, 12},         {"CONTANOME", FieldType::String, 16},
        {"SALDO_ANT", FieldType::Double},         {"ENTRADAS", FieldType::Double},
        {"SAIDAS", FieldType::Double},            {"SALDO", FieldType::Double},
        {"TIPO", FieldType::String, 3},           {"TIPOANT", FieldType::String, 3},
    };
    return campos;
}

}  // namespace

void TEnsinoQ4::GeraQuadro(fb::Connection& conexao, DataSet& cds) {
    PreparaDataSet(cds, camposQ4());
    for (const LinhaQ4& linha : kLinhas) {
        const TiposDoBloco& tipos = tiposDoBloco(linha.quadro);
        GeraLinhaQ4(linha.quadro, linha.seq, linha.grupo, linha.titulo,
                    {clausula(linha, tipos.abertura, Parametros.DataFimSQL),
                     clausula(linha, tipos.movimento, Parametros.DataFimSQL)},
                    cds, conexao, Parametros.DivisorUnidade);
    }
    FechaSaldosQ4(cds);
    FinalizaDataSet(cds, "UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO");
}

}  // namespace vestrana
