#pragma once
// The text cipher's settings shared with the host program: the 4-character
// key and the 18-character authentication text of the start-up handshake.
// Deployment settings (environment VESTRANA_CIFRA_CHAVE and
// VESTRANA_CIFRA_AUTENTICACAO, else section [cifra], keys "chave" and
// "autenticacao", of vestrana.conf), with no built-in value.
#include <string>

#include "base/environment.h"

namespace vestrana {

struct ChavesCifra {
    std::string chave;
    std::string textoAutenticacao;
};

// Throws AppError naming the setting when one is missing or has the wrong length.
ChavesCifra CarregaChavesCifra(const Environment& ambiente = Environment::current());

constexpr std::size_t kTamanhoTextoAutenticacao = 18;

}  // namespace vestrana
