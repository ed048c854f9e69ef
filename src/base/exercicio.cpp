/*
 * Turns a text with spaces around it into a year, or into nothing.
 */
#include "base/exercicio.h"

#include <charconv>

namespace vestrana {

std::optional<Exercicio> Exercicio::Le(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return std::nullopt;
    // Some character is not a space here, so the second search succeeds: " 2024 " gives 4 - 1 + 1
    // = 4.
    texto = texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
    int ano = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), ano);
    if (texto.size() != 4 || erro != std::errc() || fim != texto.data() + texto.size() || ano < 0)
        return std::nullopt;
    return Exercicio(ano);
}

}  // namespace vestrana
