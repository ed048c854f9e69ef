#pragma once
// The check before signing as text: one block per part, each item with its
// state, what was found, its amounts and detail lines, and a last line that
// says whether anything needs attention.
#include <ostream>

#include "quadros/conferencia/conferencia.h"

namespace vestrana::cli {

void EscreveConferencia(std::ostream& saida, const Conferencia& conferencia);

}  // namespace vestrana::cli
