#pragma once
// Why the engine could not open a database file, said in Portuguese with
// what to do; the engine's own text follows on a line of its own.
#include <string>

#include "data/firebird/error.h"

namespace vestrana {

std::string MensagemFalhaAbertura(const fb::Error& erro, const std::string& banco);

}  // namespace vestrana
