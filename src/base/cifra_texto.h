#pragma once
// The suite's text cipher: a keyed, deterministic byte cipher with two forms.
// The raw form maps each byte of the text to one byte of any value (what the
// suite stores in SENHA); the hex form writes the raw bytes as upper-case
// hexadecimal digits (what the start-up handshake carries). The same text
// and key always give the same cipher text, so enciphered values can be
// looked up in the database. The key is a deployment setting, never a
// literal in the code.
#include <string>

namespace vestrana {

class CifraTexto {
public:
    // The key (UTF-8) has exactly four characters, each with a WIN1252 form,
    // and ciphers with their WIN1252 bytes as the suite's programs do; any
    // other key throws AppError.
    explicit CifraTexto(const std::string& chave);

    std::string TextToCripto(const std::string& texto) const;
    std::string CriptoToText(const std::string& cripto) const;

    std::string TextToCriptoHex(const std::string& texto) const;
    // A text that is not an even run of hexadecimal digits throws ConversionError.
    std::string CriptoHexToText(const std::string& hex) const;

    static constexpr std::size_t kTamanhoChave = 4;

private:
    // Each byte's key stream depends on the key, its position and the cipher
    // byte before it, so equal letters do not give equal cipher bytes.
    std::string aplica(const std::string& entrada, bool cifrando) const;

    std::string chave_;
};

}  // namespace vestrana
