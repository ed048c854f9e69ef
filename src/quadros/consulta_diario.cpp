/*
 * Builds the SELECT text of a journal query from its shape, its sum and its condition. GROUP BY
 * and ORDER BY name columns by their place in the list, so both go through posicoes, which allows
 * for the inserted sum.
 */
#include "quadros/consulta_diario.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace vestrana {

namespace {

// Turns 0-based column indexes into 1-based SELECT positions, stepping over the sum: with
// posicaoSoma 7, index 6 gives 7 and index 7 gives 9.
std::string posicoes(const std::vector<std::size_t>& colunas, std::size_t posicaoSoma) {
    std::vector<std::size_t> lista;
    for (std::size_t c : colunas) lista.push_back(c + 1 + (c >= posicaoSoma ? 1 : 0));
    return fmt::format("{}", fmt::join(lista, ","));
}

}  // namespace

std::vector<std::size_t> FormaConsulta::ordemCompleta() const {
    std::vector<std::size_t> completa = ordem;
    if (completa.empty()) return completa;
    for (std::size_t c = 0; c < colunas.size(); ++c)
        if (std::find(completa.begin(), completa.end(), c) == completa.end()) completa.push_back(c);
    return completa;
}

std::string ColunaForma::sql() const { return (nomeReceita ? "R.NOMRE" : valor.sql()) + " AS \"" + nome + "\""; }

std::string ConsultaDiario::sql() const {
    std::vector<std::string> lista;
    for (const auto& coluna : forma->colunas) lista.push_back(coluna.sql());
    // posicaoSoma may equal the column count, which appends the sum, but must not exceed it.
    lista.insert(lista.begin() + static_cast<long>(forma->posicaoSoma), soma->sql + " AS \"" + alias + "\"");
    std::string texto = "SELECT ";
    for (std::size_t i = 0; i < lista.size(); ++i) texto += (i ? ", " : "") + lista[i];
    // WHERE follows juncoes directly, so a non-empty juncoes has to end in a space.
    texto += " FROM CONDIA_TCE P " + forma->juncoes + "WHERE " + where.sql();
    if (forma->agrupada) {
        std::vector<std::size_t> todas;
        for (std::size_t i = 0; i < forma->colunas.size(); ++i) todas.push_back(i);
        texto += " GROUP BY " + posicoes(todas, forma->posicaoSoma);
    }
    if (!forma->ordem.empty()) texto += " ORDER BY " + posicoes(forma->ordemCompleta(), forma->posicaoSoma);
    return texto;
}

}  // namespace vestrana
