#include "analytics/configuracao_analytics.h"

#include "data/config/conta_banco.h"

namespace vestrana {

ConfiguracaoAnalytics CarregaConfiguracaoAnalytics(const Environment& ambiente) {
    ConfiguracaoAnalytics c;
    c.propriedade = LeAjuste(ambiente, "VESTRANA_GA_PROPRIEDADE", "analytics", "propriedade", c.propriedade);
    c.endereco = LeAjuste(ambiente, "VESTRANA_GA_ENDERECO", "analytics", "endereco", c.endereco);
    c.usuarioReservado =
        LeAjuste(ambiente, "VESTRANA_GA_USUARIO_RESERVADO", "analytics", "usuario_reservado", c.usuarioReservado);
    return c;
}

}  // namespace vestrana
