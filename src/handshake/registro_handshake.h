#pragma once
// The two records of the start-up handshake between the module and the host
// program, byte for byte: a 303-byte request and a 1003-byte answer, each a
// row of fields holding a length byte and the enciphered hex text of one
// value, zero-filled to the field's size.
#include <string>

#include "base/cifra_texto.h"

namespace vestrana {

constexpr std::size_t kTamanhoPedido = 303;
constexpr std::size_t kTamanhoResposta = 1003;

struct PedidoHandshake {
    std::string identificador;  // the module's per-run number, in decimal
    std::string autenticacao;   // the authentication text followed by the identificador
    std::string codigoModulo;   // "19"
};

struct RespostaHandshake {
    std::string login;
    std::string campo121;
    std::string usuario;
    std::string codigo;
    std::string empresa;
    std::string campo545;
    std::string eco;        // must equal the request's autenticacao
    std::string logado;     // "T" or "F"
    std::string permissao;  // "T" grants the module
    std::string numeroBanco;
    std::string campo902;
};

std::string MontaPedido(const PedidoHandshake& pedido, const CifraTexto& cifra);
// Throws ConversionError when a field is not enciphered hex text.
PedidoHandshake LePedido(const std::string& registro, const CifraTexto& cifra);

std::string MontaResposta(const RespostaHandshake& resposta, const CifraTexto& cifra);
// Each value is deciphered and cut to the characters the module keeps of it.
// Throws ConversionError when a field read is not enciphered hex text.
RespostaHandshake LeResposta(const std::string& registro, const CifraTexto& cifra);

// The module code the host program knows the executable by: its file name
// upper-cased, ".EXE" added when it has none; "VESTRANA.EXE" is "19", every
// other name "0".
std::string CodigoModulo(const std::string& caminhoExecutavel);

}  // namespace vestrana
