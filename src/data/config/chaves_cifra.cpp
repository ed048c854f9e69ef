#include "data/config/chaves_cifra.h"

#include "base/cifra_texto.h"
#include "base/errors.h"
#include "base/win1252.h"
#include "data/config/configuracao_implantacao.h"

namespace vestrana {

namespace {

// The key's length is counted in characters (an accented letter is one, as in
// the suite); the handshake text fills a fixed field, so it is counted in bytes.
enum class Medida { Caracteres, Bytes };

std::string leObrigatoria(const ChaveImplantacao& onde, std::size_t tamanho, Medida medida,
                          const Environment& ambiente) {
    const std::string valor = LeConfiguracaoImplantacao(onde, ambiente).value_or("");
    const std::size_t medido = medida == Medida::Caracteres ? Utf8ToWin1252(valor).size() : valor.size();
    if (medido != tamanho)
        throw AppError("Configuração inválida: \"" + std::string(onde.chave) + "\" da seção [" + onde.secao +
                       "] de vestrana.conf (ou " + onde.variavel + ") deve ter " + std::to_string(tamanho) +
                       " caracteres.");
    return valor;
}

}  // namespace

ChavesCifra CarregaChavesCifra(const Environment& ambiente) {
    return {leObrigatoria({"VESTRANA_CIFRA_CHAVE", "cifra", "chave"}, CifraTexto::kTamanhoChave, Medida::Caracteres,
                          ambiente),
            leObrigatoria({"VESTRANA_CIFRA_AUTENTICACAO", "cifra", "autenticacao"}, kTamanhoTextoAutenticacao,
                          Medida::Bytes, ambiente)};
}

}  // namespace vestrana
