/*
 * Reads the exercise text as a number.
 */
#include "quadros/run_parameters.h"

#include <charconv>

namespace vestrana {

std::optional<int> RunParameters::ano() const {
    const std::string& texto = AnoExercicio;
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Parsing stops at the first non-digit, so "202x" ends one short and is refused.
    if (texto.size() != 4 || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

}  // namespace vestrana
