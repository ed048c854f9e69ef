/*
 * Copies the text byte by byte, so d'água becomes 'd''água' and an empty text ''.
 */
#include "base/literal_texto.h"

namespace vestrana {

std::string LiteralTexto(const std::string& texto) {
    std::string literal = "'";
    for (char c : texto) {
        literal += c;
        if (c == '\'') literal += '\'';
    }
    return literal + "'";
}

}  // namespace vestrana
