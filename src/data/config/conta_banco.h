#pragma once
// The database account the module connects with: user, password and role.
// They are deployment settings, never written in the code:
//   1. environment variables VESTRANA_DB_USUARIO, VESTRANA_DB_SENHA, VESTRANA_DB_PAPEL;
//   2. else section [banco] (usuario, senha, papel) of "vestrana.conf" in the
//      user's configuration folder (APPDATA, else XDG_CONFIG_HOME, else
//      ~/.config) under "Vorantis/";
//   3. else the same section of /etc/vestrana/vestrana.conf;
//   4. else user "PPPXFUP6", role "RoleName" and an empty password (enough for
//      an embedded database, which checks no password).
#include <string>

#include "base/environment.h"
#include "data/config/configuracao_implantacao.h"
#include "data/firebird/connection.h"

namespace vestrana {

struct ContaBanco {
    std::string usuario;
    std::string senha;
    std::string papel;
};

ContaBanco CarregaContaBanco(const Environment& ambiente = Environment::current());

// The database as the client library must be given it: a file that exists
// here is made absolute, so that a ':' in its name is not taken for a server
// and a relative name does not depend on the folder the program is in later;
// anything else (a server's database, a file not there) stays as given.
std::string CaminhoDoBanco(const std::string& database);

// Connection parameters for a database path (through CaminhoDoBanco) with
// the configured account.
fb::ConnectionParams ParametrosConexao(const std::string& database, const ContaBanco& conta);

}  // namespace vestrana
