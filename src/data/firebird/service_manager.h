#pragma once
// The server's services interface, reached with a connection's account.
#include <string>

#include "data/firebird/connection_params.h"

namespace vestrana::fb {

// The version text of the server (or embedded engine) that holds
// `params.database`.
std::string ServerVersion(const ConnectionParams& params);

}  // namespace vestrana::fb
