#pragma once
// Deployment settings, read in this order:
//   1. an environment variable;
//   2. else a key of "vestrana.conf" in the user's configuration folder
//      (APPDATA, else XDG_CONFIG_HOME, else ~/.config) under "Vorantis/";
//   3. else the same key of /etc/vestrana/vestrana.conf.
// Secrets (the database account, the cipher key) live here, never in the code.
#include <optional>
#include <string>

#include "base/environment.h"

namespace vestrana {

struct ChaveImplantacao {
    const char* variavel;  // "VESTRANA_DB_USUARIO"
    const char* secao;     // "banco"
    const char* chave;     // "usuario"
};

// The value of the first place that has one; nullopt when none does.
std::optional<std::string> LeConfiguracaoImplantacao(const ChaveImplantacao& chave,
                                                     const Environment& ambiente = Environment::current());

// The user's configuration folder, ending with "/".
std::string PastaConfiguracaoUsuario(const Environment& ambiente);

}  // namespace vestrana
