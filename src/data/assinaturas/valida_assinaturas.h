#pragma once
// What the signature document may hold: the values of a slot are stored as
// typed or refused, never cut and never with characters the suite's other
// modules cannot read back (the document must stay well-formed XML 1.0).
#include <string>

#include "data/assinaturas/definicao_assinaturas.h"

namespace vestrana {

// Throws AppError naming the field and its limit (or what is wrong with its
// characters) when a value of the entity's slots cannot be stored as typed.
void ConfereAssinaturas(const std::string& codEmp, const AssinaturasEntidade& assinaturas);

}  // namespace vestrana
