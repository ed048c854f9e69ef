#include "quadros/gera_linha.h"

#include <vector>

#include "quadros/gravador_linhas.h"
#include "quadros/sql_diario.h"

namespace vestrana {

namespace {

const char* const kChave = "QUADRO;RECEITA";

std::string consultaPrevisao(const std::string& alias, const std::string& where) {
    return "SELECT P.CODRE, R.NOMRE, CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2)) AS \"" + alias +
           "\" FROM CONDIA_TCE P " + sql::kJuncaoReceita + where + " GROUP BY P.CODRE, R.NOMRE ";
}

std::string consultaArrecadacao(const std::string& where) {
    return "SELECT P.CODRE, R.NOMRE, CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\" "
           "FROM CONDIA_TCE P " +
           sql::kJuncaoReceita + where + " GROUP BY P.CODRE, R.NOMRE ";
}

void acrescentaTitulo(int quadro, int seq, const std::string& tituloLinha, DataSet& cds) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(quadro);
    cds.fieldByName("SEQ").setValue(seq);
    cds.fieldByName("TITULO").setValue(tituloLinha);
    cds.post();
}

}  // namespace

void GeraLinha(int quadro, int seq, const std::string& tituloLinha, const ClausulasLinha& clausulas, DataSet& cds,
               fb::Connection& conexao, int divisorUnidade) {
    if (quadro != 1 && quadro != 2) return;
    if (!cds.active()) cds.open();
    if (clausulas.where1.empty()) {
        acrescentaTitulo(quadro, seq, tituloLinha, cds);
        return;
    }
    // A detail row: the code, and the line's prefix, the code and its name
    // (nothing after the dash when the code has no name).
    GravadorLinhas gravador(cds,
                            {{{"QUADRO", quadro}, {"SEQ", seq}},
                             {{"RECEITA", "CODRE"}},
                             {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"},
                             {{"TITULO",
                               [tituloLinha](const fb::ResultSet& rs, std::size_t linha) {
                                   return Variant(tituloLinha + rs.value(linha, "CODRE").asString() + " - " +
                                                  rs.value(linha, "NOMRE").asString());
                               }}}},
                            divisorUnidade);
    // Deductions always lower the collection by their absolute value,
    // whichever side they were posted on.
    const std::vector<ColunaDaLinha> colunas{
        {consultaPrevisao("PREVISAO", clausulas.where1), "PREVISAO", "PREV_INICIAL", ""},
        {clausulas.where2.empty() ? "" : consultaPrevisao("ATUALIZAD0", clausulas.where2), "ATUALIZAD0",
         "PREV_ATUAL", kChave},
        {clausulas.where3.empty() ? "" : consultaArrecadacao(clausulas.where3), "ACUMULADO", "ACUMULADO", kChave},
        {clausulas.where4.empty() ? "" : consultaArrecadacao(clausulas.where4), "ACUMULADO", "ACUMULADO", kChave,
         Efeito::Abate},
    };
    for (const ColunaDaLinha& coluna : colunas)
        if (!coluna.consulta.empty()) gravador.executa(conexao, coluna);
}

}  // namespace vestrana
