/*
 * Joins condition texts into one parenthesised group, with AlgumPrefixo first making a LIKE text
 * for each prefix.
 */
#include "quadros/condicoes_sql.h"

namespace vestrana {

namespace {

std::string junta(const std::vector<std::string>& condicoes, const char* operador) {
    std::string texto;
    // The operator goes before each condition but the first, recognised by the text still being
    // empty: "a" and "b" give "(a AND b)".
    for (const auto& condicao : condicoes) texto += (texto.empty() ? "" : operador) + condicao;
    return "(" + texto + ")";
}

}  // namespace

std::string AlgumPrefixo(const std::string& coluna, const std::vector<std::string>& prefixos) {
    std::vector<std::string> condicoes;
    for (const auto& prefixo : prefixos) condicoes.push_back(coluna + " LIKE '" + prefixo + "%'");
    return Alguma(condicoes);
}

std::string Todas(const std::vector<std::string>& condicoes) { return junta(condicoes, " AND "); }

std::string Alguma(const std::vector<std::string>& condicoes) { return junta(condicoes, " OR "); }

}  // namespace vestrana
