/*
 * Runs the lookups both engines share on the given connection; an empty result becomes null, and a
 * repeated code gives the first row fetched.
 */
#include "quadros/motor/fonte_diario.h"

namespace vestrana {

Variant NomeReceitaNoBanco(fb::Connection& conexao, const std::string& codigo) {
    const fb::ResultSet busca = conexao.query("SELECT NOMRE FROM RECTAB WHERE CODRENUMERO = ?", {codigo});
    return busca.empty() ? Variant() : busca.rows[0][0];
}

Variant UltimaDataNoBanco(fb::Connection& conexao) {
    const fb::ResultSet rs = conexao.query("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE");
    return rs.rows.empty() ? Variant() : rs.rows[0][0];
}

}  // namespace vestrana
