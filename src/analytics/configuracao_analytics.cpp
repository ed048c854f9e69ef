/*
 * Fills the analytics settings one by one from the deployment configuration, keeping the struct's
 * own default for a setting that is not found.
 */
#include "analytics/configuracao_analytics.h"

#include "data/config/configuracao_implantacao.h"

namespace vestrana {

ConfiguracaoAnalytics CarregaConfiguracaoAnalytics(const Environment& ambiente) {
    ConfiguracaoAnalytics c;
    // Only an absent value falls back to `padrao`; value_or passes a present one through, even if
    // empty.
    const auto le = [&](const char* variavel, const char* chave, const std::string& padrao) {
        return LeConfiguracaoImplantacao({variavel, "analytics", chave}, ambiente).value_or(padrao);
    };
    c.propriedade = le("VESTRANA_GA_PROPRIEDADE", "propriedade", c.propriedade);
    c.endereco = le("VESTRANA_GA_ENDERECO", "endereco", c.endereco);
    c.usuarioReservado = le("VESTRANA_GA_USUARIO_RESERVADO", "usuario_reservado", c.usuarioReservado);
    return c;
}

}  // namespace vestrana
