#pragma once
// Why the engine could not open a database file, said in Portuguese with
// what to do; the engine's own text follows on a line of its own.
#include <memory>
#include <string>

#include "data/firebird/connection.h"

namespace vestrana {

std::string MensagemFalhaAbertura(const fb::Error& erro, const std::string& banco);

// Opens the database; a failure throws AppError with the message above.
// The command line and the module's start-up say the same thing.
std::unique_ptr<fb::Connection> AbreBanco(const fb::ConnectionParams& params);

}  // namespace vestrana
