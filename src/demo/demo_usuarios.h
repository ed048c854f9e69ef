#pragma once
// The demo's users and signatories: in SENHA the user ADMIN, who may publish
// to the transparency portal, and CONSULTA, who may not (their code and
// permission text enciphered under the configured cipher key); in
// TABEMPRESA the people who sign for entity 1 by role.
#include <string>

#include "data/firebird/connection.h"

namespace vestrana::demo {

// An empty key writes no users (the cipher is not configured).
void WriteUsers(fb::Connection& connection, const std::string& chaveCifra);

}  // namespace vestrana::demo
