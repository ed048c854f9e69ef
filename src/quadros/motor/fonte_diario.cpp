/*
 * Holds the direct database lookups that the sources share, each returning a null Variant when
 * nothing is found.
 */
#include "quadros/motor/fonte_diario.h"

namespace vestrana {

Variant NomeReceitaNoBanco(fb::Connection& conexao, const std::string& codigo) {
    const fb::ResultSet busca = conexao.query("SELECT NOMRE FROM RECTAB WHERE CODRENUMERO = ?", {codigo});
    // When several rows carry the code, the first one returned is taken.
    return busca.empty() ? Variant() : busca.rows[0][0];
}

Variant UltimaDataNoExercicio(fb::Connection& conexao, int ano) {
    const fb::ResultSet rs = conexao.query("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE WHERE DATAE BETWEEN ? AND ?",
                                           {Variant(Date{ano, 1, 1}), Variant(Date{ano, 12, 31})});
    // MAX over no postings still gives one row, holding null.
    return rs.rows.empty() ? Variant() : rs.rows[0][0];
}

Variant UltimaDataNoBanco(fb::Connection& conexao) {
    const fb::ResultSet rs = conexao.query("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE");
    return rs.rows.empty() ? Variant() : rs.rows[0][0];
}

}  // namespace vestrana
