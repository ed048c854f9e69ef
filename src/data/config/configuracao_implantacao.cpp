/*
 * Resolves a deployment setting from the environment or from the configuration files, which are
 * opened anew for each lookup that reaches them, so no value is cached here.
 */
#include "data/config/configuracao_implantacao.h"

#include "data/config/arquivo_ini.h"

namespace vestrana {

std::string PastaConfiguracaoUsuario(const Environment& ambiente) {
    for (const char* nome : {"APPDATA", "XDG_CONFIG_HOME"}) {
        // An empty variable is treated as unset and the next one is tried.
        const auto valor = ambiente.variable(nome);
        if (valor && !valor->empty()) return *valor + (valor->back() == '/' ? "" : "/");
    }
    return ambiente.variable("HOME").value_or("") + "/.config/";
}

std::optional<std::string> LeConfiguracaoImplantacao(const ChaveImplantacao& chave, const Environment& ambiente) {
    // A variable returned here wins even if its text is empty, whereas an empty key in a file
    // passes the search on.
    if (auto variavel = ambiente.variable(chave.variavel)) return variavel;
    for (const std::string& arquivo :
         {PastaConfiguracaoUsuario(ambiente) + "Vorantis/vestrana.conf", std::string("/etc/vestrana/vestrana.conf")}) {
        const std::string valor = ArquivoIni(arquivo).le(chave.secao, chave.chave);
        if (!valor.empty()) return valor;
    }
    return std::nullopt;
}

}  // namespace vestrana
