/*
 * Finds a quadro's value by exact name, gathering the names it passes so that a failed search can
 * list them.
 */
#include "quadros/origem/valor_nomeado.h"

#include <fmt/ranges.h>

#include <vector>

#include "base/errors.h"

namespace vestrana {

ValorEscolhido ValorNomeado(const DataSetsDoQuadro& dataSets, const std::string& nome) {
    std::vector<std::string> nomes;
    for (const auto& [nomeValor, valor] : dataSets.valores()) {
        if (nomeValor == nome) return {valor->origem, valor->valor, "valor " + nome + " do quadro"};
        nomes.push_back(nomeValor);
    }
    // With no values at all there are no names to offer, so the message points to dataset rows
    // instead.
    if (nomes.empty())
        throw AppError("O quadro não tem valores fora dos conjuntos de dados; escolha um valor de uma linha.");
    throw AppError(fmt::format("O quadro não tem o valor {} (tem {}).", nome, fmt::join(nomes, ", ")));
}

}  // namespace vestrana
