#pragma once
// The analytics settings: the property's measurement identifier, the
// collection service's base address and the suite's reserved user name, whose
// sessions are never reported. Read from the environment variables
// VESTRANA_GA_PROPRIEDADE, VESTRANA_GA_ENDERECO and VESTRANA_GA_USUARIO_RESERVADO,
// else section [analytics] (propriedade, endereco, usuario_reservado) of the
// user's "Vorantis/vestrana.conf", else of /etc/vestrana/vestrana.conf.
// Without a property identifier nothing is sent.
#include <string>

#include "base/environment.h"

namespace vestrana {

struct ConfiguracaoAnalytics {
    std::string propriedade;
    std::string endereco = "https://www.google-analytics.com";
    std::string usuarioReservado = "SUPERVISOR";
};

ConfiguracaoAnalytics CarregaConfiguracaoAnalytics(const Environment& ambiente = Environment::current());

}  // namespace vestrana
