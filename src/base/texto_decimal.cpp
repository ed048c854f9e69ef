/*
 * Converts with to_chars and from_chars, which ignore the locale; the readers accept a text only
 * when the parse consumes all of it.
 */
#include "base/texto_decimal.h"

#include <charconv>
#include <vector>

namespace vestrana {

std::string TextoFixo(double valor, int casas) {
    // The largest double has 309 integer digits; a fraction of `casas`
    // digits, a sign and a point fit beside them.
    std::vector<char> buffer(static_cast<std::size_t>(casas) + 320);
    const auto [fim, erro] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::fixed, casas);
    if (erro != std::errc()) return {};
    return std::string(buffer.data(), fim);
}

std::optional<double> LeDecimal(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    double valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // "12,5" stops at the comma, so `fim` falls short of the end and nothing is returned.
    if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

std::optional<long long> LeInteiro(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    long long valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // A number beyond the range of long long is an error, never clipped, and "+5" is refused
    // because from_chars takes no plus sign.
    if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

}  // namespace vestrana
