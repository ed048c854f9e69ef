#pragma once
// The database a command works on: the one --db names, else the one the
// configuration file names.
#include <string>

#include "data/firebird/connection.h"

namespace vestrana::cli {

// Opens the database once to check it (AppError with the module's message
// when it is not there) and gives its connection parameters; the
// connection is closed again, the command opens its own.
fb::ConnectionParams ConfereBanco(const std::string& bancoInformado);

// Where documents dropped on disk are picked up (signatures): beside the
// database named on the command line, else the data folder of the
// configuration.
std::string PastaDocumentos(const std::string& bancoInformado);

}  // namespace vestrana::cli
