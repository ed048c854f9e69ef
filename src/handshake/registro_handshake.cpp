/*
 * Converts the handshake records between structs and fixed-size byte strings. One table per record
 * gives each field's place and the struct member it fills, and the templates monta and le both
 * walk that table, so writing and reading share one layout. A layout change therefore belongs in
 * the tables and the size constants together.
 */
#include "handshake/registro_handshake.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/errors.h"

namespace vestrana {

namespace {

template <typename Registro>
struct Campo {
    std::size_t posicao;
    std::size_t tamanho;  // length byte included
    std::size_t mantido;  // characters of the plain value kept when read
    std::string Registro::*valor;
};

// Each position is the previous one plus its size: 101 + 101 = 202, and 202 + 101 = 303, which is
// kTamanhoPedido.
const Campo<PedidoHandshake> kCamposPedido[] = {
    {0, 101, 100, &PedidoHandshake::identificador},
    {101, 101, 100, &PedidoHandshake::autenticacao},
    {202, 101, 100, &PedidoHandshake::codigoModulo},
};

// Field 758 is never read and so has no member; it stays empty when written.
const Campo<RespostaHandshake> kCamposResposta[] = {
    {0, 121, 120, &RespostaHandshake::login},       {121, 101, 100, &RespostaHandshake::campo121},
    {222, 121, 120, &RespostaHandshake::usuario},   {343, 101, 100, &RespostaHandshake::codigo},
    {444, 101, 3, &RespostaHandshake::empresa},     {545, 101, 100, &RespostaHandshake::campo545},
    {646, 101, 100, &RespostaHandshake::eco},       {747, 11, 10, &RespostaHandshake::logado},
    {859, 31, 30, &RespostaHandshake::permissao},   {890, 12, 11, &RespostaHandshake::numeroBanco},
    {902, 101, 100, &RespostaHandshake::campo902},
};

template <typename Registro, std::size_t N>
std::string monta(const Registro& valores, const Campo<Registro> (&campos)[N], std::size_t tamanho,
                  const CifraTexto& cifra) {
    // Zero-filling gives bytes no field writes a fixed value, so a skipped field has length byte
    // 0.
    std::string registro(tamanho, '\0');
    for (const auto& campo : campos) {
        // The cut leaves room for the length byte and keeps a long value out of the next field: a
        // 101-byte field takes at most 100 hex digits.
        const std::string hex = cifra.TextToCriptoHex(valores.*campo.valor).substr(0, campo.tamanho - 1);
        registro[campo.posicao] = static_cast<char>(hex.size());
        registro.replace(campo.posicao + 1, hex.size(), hex);
    }
    return registro;
}

template <typename Registro, std::size_t N>
Registro le(const std::string& registro, const Campo<Registro> (&campos)[N], std::size_t tamanho,
            const CifraTexto& cifra) {
    // Checked before any indexing, since the field positions are valid only for a record of the
    // full size.
    if (registro.size() != tamanho)
        throw ConversionError("Registro de " + std::to_string(registro.size()) + " bytes; esperados " +
                              std::to_string(tamanho) + ".");
    Registro valores;
    for (const auto& campo : campos) {
        // The length byte comes from the sender, so it is limited to the field: 200 in a 101-byte
        // field is read as 100.
        const std::size_t comprimento =
            std::min<std::size_t>(static_cast<unsigned char>(registro[campo.posicao]), campo.tamanho - 1);
        const std::string hex = registro.substr(campo.posicao + 1, comprimento);
        // An odd last digit is dropped because a byte needs two: 7 digits become 6. The cut to
        // mantido comes after deciphering, so it counts plain characters.
        valores.*campo.valor = cifra.CriptoHexToText(hex.substr(0, hex.size() - hex.size() % 2)).substr(0, campo.mantido);
    }
    return valores;
}

}  // namespace

std::string MontaPedido(const PedidoHandshake& pedido, const CifraTexto& cifra) {
    return monta(pedido, kCamposPedido, kTamanhoPedido, cifra);
}

PedidoHandshake LePedido(const std::string& registro, const CifraTexto& cifra) {
    return le(registro, kCamposPedido, kTamanhoPedido, cifra);
}

std::string MontaResposta(const RespostaHandshake& resposta, const CifraTexto& cifra) {
    return monta(resposta, kCamposResposta, kTamanhoResposta, cifra);
}

RespostaHandshake LeResposta(const std::string& registro, const CifraTexto& cifra) {
    return le(registro, kCamposResposta, kTamanhoResposta, cifra);
}

std::string CodigoModulo(const std::string& caminhoExecutavel) {
    std::string nome = std::filesystem::path(caminhoExecutavel).filename().string();
    std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::toupper(c); });
    // Only a name without a dot gains the suffix: "/opt/vestrana" gives "19", while "vestrana.bin"
    // stays as it is and gives "0".
    if (nome.find('.') == std::string::npos) nome += ".EXE";
    return nome == "VESTRANA.EXE" ? "19" : "0";
}

}  // namespace vestrana
