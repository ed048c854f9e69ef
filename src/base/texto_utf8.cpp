/*
 * Walks UTF-8 text one code point at a time to count, display, quote or check it. LeSequencia
 * decodes the sequence at a byte index, and the other functions advance by the length it gives.
 * Where it finds none, counting, escaping and quoting step over a single byte, so the walk still
 * ends, while the checks stop and report the defect.
 */
#include "base/texto_utf8.h"

#include <fmt/format.h>

namespace vestrana {

namespace {

// The code point starting at `i` and its length in bytes; nothing for a byte
// that does not start a well-formed sequence (overlong forms, surrogates and
// values past U+10FFFF included).
struct Sequencia {
    char32_t ponto;
    std::size_t tamanho;
};

// `i` must be inside the text. The first byte gives the length and the top bits, and each later
// byte adds six: C3 A7 gives (0x03 << 6) | 0x27 = 0xE7, "ç".
std::optional<Sequencia> LeSequencia(std::string_view texto, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char inicial = byte(i);
    if (inicial < 0x80) return Sequencia{inicial, 1};
    std::size_t tamanho = 0;
    char32_t ponto = 0;
    if ((inicial & 0xE0) == 0xC0) {
        tamanho = 2;
        ponto = inicial & 0x1F;
    } else if ((inicial & 0xF0) == 0xE0) {
        tamanho = 3;
        ponto = inicial & 0x0F;
    } else if ((inicial & 0xF8) == 0xF0) {
        tamanho = 4;
        ponto = inicial & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before the loop reads past it.
    if (i + tamanho > texto.size()) return std::nullopt;
    for (std::size_t k = 1; k < tamanho; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        ponto = (ponto << 6) | (byte(i + k) & 0x3F);
    }
    // The least code point for each length, indexed by the length. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    static const char32_t menores[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ponto < menores[tamanho] || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return std::nullopt;
    return Sequencia{ponto, tamanho};
}

bool EhControle(char32_t ponto) { return ponto < 0x20 || (ponto >= 0x7F && ponto <= 0x9F); }

bool ControleProibidoEmXml(char32_t ponto) { return ponto < 0x20 && ponto != 0x09 && ponto != 0x0A && ponto != 0x0D; }

// Outside XML 1.0's Char production, once controls are ruled out.
bool ProibidoEmXml(char32_t ponto) { return ponto == 0xFFFE || ponto == 0xFFFF; }

// Reports the first defect only; `controleRecusado` is all that differs between the two public
// checks. `posicao` counts characters while `i` counts bytes: a tab after "ação" is at position 5,
// though at byte index 6.
std::optional<std::string> PrimeiroDefeito(std::string_view texto, bool (*controleRecusado)(char32_t)) {
    for (std::size_t i = 0, posicao = 1; i < texto.size(); ++posicao) {
        const auto sequencia = LeSequencia(texto, i);
        if (!sequencia) return fmt::format("contém bytes que não formam texto UTF-8 (posição {})", posicao);
        if (controleRecusado(sequencia->ponto))
            return fmt::format("contém um caractere de controle (código {}, na posição {}), como tabulação, "
                               "quebra de linha ou ESC",
                               static_cast<unsigned>(sequencia->ponto), posicao);
        if (ProibidoEmXml(sequencia->ponto))
            return fmt::format("contém um caractere que um documento XML não aceita (posição {})", posicao);
        i += sequencia->tamanho;
    }
    return std::nullopt;
}

}  // namespace

std::size_t ContaCaracteres(std::string_view texto) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++caracteres) {
        const auto sequencia = LeSequencia(texto, i);
        i += sequencia ? sequencia->tamanho : 1;
    }
    return caracteres;
}

std::string ControlesVisiveis(std::string_view texto, std::string_view permitidos) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto escapa = [&](unsigned valor, std::string& saida, const char* prefixo, int digitos) {
        saida += prefixo;
        // Highest digit first: 0x1B with two digits writes 1, then B.
        for (int d = digitos - 1; d >= 0; --d) saida += kHex[(valor >> (4 * d)) & 0xF];
    };
    std::string saida;
    for (std::size_t i = 0; i < texto.size();) {
        const auto sequencia = LeSequencia(texto, i);
        if (!sequencia) {
            escapa(static_cast<unsigned char>(texto[i]), saida, "\\x", 2);
            ++i;
            continue;
        }
        const char32_t c = sequencia->ponto;
        const bool controle = c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
        if (controle && permitidos.find(static_cast<char>(c)) == std::string_view::npos) {
            if (c < 0x80) escapa(c, saida, "\\x", 2);
            else escapa(c, saida, "\\u", 4);
        } else {
            saida.append(texto.substr(i, sequencia->tamanho));
        }
        i += sequencia->tamanho;
    }
    return saida;
}

std::string TextoParaMensagem(std::string_view texto, std::size_t maximo) {
    std::size_t caracteres = 0;
    std::size_t i = 0;
    for (; i < texto.size() && caracteres < maximo; ++caracteres) {
        const auto sequencia = LeSequencia(texto, i);
        // Steps as ContaCaracteres does, so the cut and the total shown after it agree on
        // malformed text too.
        i += sequencia ? sequencia->tamanho : 1;
    }
    // Reaching the end means the text fits, even at exactly `maximo`: with 60, a text of 60
    // characters stays whole and one of 61 is cut after the 60th.
    if (i >= texto.size()) return std::string(texto);
    return std::string(texto.substr(0, i)) + "... (" + std::to_string(ContaCaracteres(texto)) + " caracteres)";
}

std::optional<std::string> DefeitoTextoDigitado(std::string_view texto) { return PrimeiroDefeito(texto, EhControle); }

// DEL and the C1 range pass here, since XML 1.0 allows them.
std::optional<std::string> DefeitoTextoXml(std::string_view texto) {
    return PrimeiroDefeito(texto, ControleProibidoEmXml);
}

}  // namespace vestrana
