/*
 * Each line of the layout table pairs an account condition with its headings, and its block number
 * decides which posting kinds form the opening balance and which the movement. GeraQuadro prepares
 * the dataset, has GeraLinhaQ4 add the result of both conditions for each line, and only then
 * calls FechaSaldosQ4 and sorts, so those steps must keep this order. ContasDoBloco reads the same
 * table, so the accounts it reports are the ones the queries use.
 */
#include "quadros/UClasseEnsinoQuadro4.h"

#include <optional>
#include <vector>

#include "quadros/condicao_sql.h"
#include "quadros/gera_linha_q4.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {


namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 4, as data.

struct LinhaQ4 {
    // Besides being written to the rows, the block number picks the posting kinds in tiposDoBloco.
    int quadro;
    int seq;
    const char* grupo;
    const char* titulo;
    // Kept apart from `extra` because ContasDoBloco hands out this condition alone.
    CondicaoSql contas;
    std::optional<CondicaoSql> extra;  // the line's own condition, after the common ones
};

// The binding the posting carries, else its bank account's.
Expressao grupoVinculo() { return Coalesce({Vingrupo(), Campo(CampoDiario::VinculoConta)}); }
// Group and code fall back independently: a posting that carries a group but no code is judged by
// its own group and its bank account's code.
Expressao codigoVinculo() { return Coalesce({Vincodigo(), Campo(CampoDiario::CodigoVinculoConta)}); }

// SEQ runs on across the blocks (1 to 5, then 6 and 7), so it identifies a line without QUADRO and
// keeps block A ahead of block B in the final sort within one UG and ADM.
const std::vector<LinhaQ4>& linhas() {
    static const std::vector<LinhaQ4> tabela{
        {1, 1, "DISPONIBILIDADES", "CAIXA", Como(Balco(), "111110100"), std::nullopt},
        // Binding 200/003 (the posting's own, else its bank account's) is not education money.
        {1, 2, "DISPONIBILIDADES", "BANCOS",
         AlgumPadrao(Balco(), {"111110200", "1111106%", "111111900", "111113000"}),
         Nao(Todas({Como(grupoVinculo(), "200%"), Como(codigoVinculo(), "003%")}))},
        {1, 3, "APLICAÇÕES FINANCEIRAS", "POUPANÇA", Como(Balco(), "111115002"), std::nullopt},
        {1, 4, "APLICAÇÕES FINANCEIRAS", "FUNDO DE APLICAÇÃO FINANCEIRA",
         AlgumPadrao(Balco(), {"111115001", "111115003", "111115004"}), std::nullopt},
        {1, 5, "APLICAÇÕES FINANCEIRAS", "OUTRAS APLICAÇÕES", Como(Balco(), "111115099"), std::nullopt},
        {2, 6, "DO EXERCÍCIO", "", AlgumPadrao(Balco(), {"821110100", "82112%", "82113%"}),
         Em(Fongrupo(), {"01", "02", "03", "04", "05", "07", "08"})},
        {2, 7, "DE EXERCÍCIOS ANTERIORES", "", Como(Balco(), "821110200"),
         Em(Fongrupo(), {"91", "92", "93", "94", "95", "97", "98"})},
    };
    return tabela;
}

// Posting kinds of the opening balance and of the movement. Kinds 2 and 3
// open the bank accounts but are movement of the control accounts.
struct TiposDoBloco {
    CondicaoSql abertura;
    CondicaoSql movimento;
};

// Kind 3 is opening balance in block 1 but movement in block 2, where only kinds below 2 open.
// Kinds from 33 up count in neither block. A block number other than 1 gets the control-account
// rule.
const TiposDoBloco& tiposDoBloco(int quadro) {
    static const TiposDoBloco bancos{TipoLancamento(Comparacao::MenorOuIgual, 3),
                                     Todas({TipoLancamento(Comparacao::Maior, 3), TipoLancamento(Comparacao::Menor, 33)})};
    static const TiposDoBloco fontes{TipoLancamento(Comparacao::Menor, 2),
                                     Todas({TipoLancamento(Comparacao::MaiorOuIgual, 2), TipoLancamento(Comparacao::Menor, 33)})};
    return quadro == 1 ? bancos : fontes;
}

// ---------------------------------------------------------------------------

CondicaoSql clausula(const LinhaQ4& linha, const CondicaoSql& tipos, const Date& dataFim) {
    std::vector<CondicaoSql> condicoes{linha.contas, tipos, AteData(dataFim), Como(grupoVinculo(), "2%")};
    if (linha.extra) condicoes.push_back(*linha.extra);
    return Todas(condicoes);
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

// Follows the order of the table and leaves `extra` out; a block number that no line has gives an
// empty vector.
std::vector<CondicaoSql> TEnsinoQ4::ContasDoBloco(int quadro) {
    std::vector<CondicaoSql> contas;
    for (const LinhaQ4& linha : linhas())
        if (linha.quadro == quadro) contas.push_back(linha.contas);
    return contas;
}

void TEnsinoQ4::GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, camposQ4());
    for (const LinhaQ4& linha : linhas()) {
        const TiposDoBloco& tipos = tiposDoBloco(linha.quadro);
        // The two conditions differ only in posting kinds, so account, binding and end date are
        // the same for opening balance and movement.
        GeraLinhaQ4(linha.quadro, linha.seq, linha.grupo, linha.titulo,
                    {clausula(linha, tipos.abertura, parametros.DataFim),
                     clausula(linha, tipos.movimento, parametros.DataFim)},
                    cds, calculo, parametros.DivisorUnidade);
    }
    FechaSaldosQ4(cds);
    FinalizaDataSet(cds, "UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO");
}

}  // namespace vestrana
