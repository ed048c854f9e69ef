#include "data/config/chaves_cifra.h"

#include "base/cifra_texto.h"
#include "base/errors.h"
#include "data/config/configuracao_implantacao.h"

namespace vestrana {

namespace {

std::string leObrigatoria(const ChaveImplantacao& onde, std::size_t tamanho, const Environment& ambiente) {
    const std::string valor = LeConfiguracaoImplantacao(onde, ambiente).value_or("");
    if (valor.size() != tamanho)
        throw AppError("Configuração inválida: \"" + std::string(onde.chave) + "\" da seção [" + onde.secao +
                       "] de vestrana.conf (ou " + onde.variavel + ") deve ter " + std::to_string(tamanho) +
                       " caracteres.");
    return valor;
}

}  // namespace

ChavesCifra CarregaChavesCifra(const Environment& ambiente) {
    return {leObrigatoria({"VESTRANA_CIFRA_CHAVE", "cifra", "chave"}, CifraTexto::kTamanhoChave, ambiente),
            leObrigatoria({"VESTRANA_CIFRA_AUTENTICACAO", "cifra", "autenticacao"}, kTamanhoTextoAutenticacao,
                          ambiente)};
}

}  // namespace vestrana
