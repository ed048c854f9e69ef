#include "base/cifra_texto.h"

#include <cstdint>

#include "base/errors.h"
#include "base/win1252.h"

namespace vestrana {

namespace {

// The key as the suite's programs hold it, one WIN1252 byte per character,
// however the setting was written; empty when a character has no WIN1252 form.
std::string ChaveWin1252(const std::string& chave) {
    std::string bytes = Utf8ToWin1252(chave);
    return Win1252ToUtf8(bytes) == chave ? bytes : std::string();
}

}  // namespace

CifraTexto::CifraTexto(const std::string& chave) : chave_(ChaveWin1252(chave)) {
    if (chave_.size() != kTamanhoChave)
        throw AppError("A chave da cifra de textos deve ter " + std::to_string(kTamanhoChave) + " caracteres.");
}

std::string CifraTexto::aplica(const std::string& entrada, bool cifrando) const {
    // FNV-1a of the key seeds the state; a linear congruential step mixed with
    // the key and the previous cipher byte gives one key byte per position.
    std::uint32_t estado = 2166136261u;
    for (unsigned char c : chave_) estado = (estado ^ c) * 16777619u;
    std::uint8_t anterior = 0;
    std::string saida(entrada.size(), '\0');
    for (std::size_t i = 0; i < entrada.size(); ++i) {
        estado = estado * 1103515245u + 12345u + static_cast<unsigned char>(chave_[i % kTamanhoChave]) + anterior;
        const auto fluxo = static_cast<std::uint8_t>((estado >> 16) ^ (estado >> 24));
        const auto byte = static_cast<std::uint8_t>(entrada[i]);
        const auto resultado = static_cast<std::uint8_t>(byte ^ fluxo);
        saida[i] = static_cast<char>(resultado);
        anterior = cifrando ? resultado : byte;
    }
    return saida;
}

std::string CifraTexto::TextToCripto(const std::string& texto) const { return aplica(texto, true); }

std::string CifraTexto::CriptoToText(const std::string& cripto) const { return aplica(cripto, false); }

std::string CifraTexto::TextToCriptoHex(const std::string& texto) const {
    static const char kDigitos[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : TextToCripto(texto)) {
        hex += kDigitos[c >> 4];
        hex += kDigitos[c & 0x0F];
    }
    return hex;
}

namespace {

int valorHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string CifraTexto::CriptoHexToText(const std::string& hex) const {
    if (hex.size() % 2 != 0) throw ConversionError("Texto cifrado inválido: número ímpar de dígitos.");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int alto = valorHex(hex[i]);
        const int baixo = valorHex(hex[i + 1]);
        if (alto < 0 || baixo < 0) throw ConversionError("Texto cifrado inválido: \"" + hex + "\".");
        bytes += static_cast<char>(alto * 16 + baixo);
    }
    return CriptoToText(bytes);
}

}  // namespace vestrana
