#pragma once
// The origin tree of an amount as JSON: the nodes nested, each journal sum
// with its postings, and whether everything agrees.
#include <ostream>

#include "quadros/origem/arvore_origem.h"

namespace vestrana::cli {

void EscreveOrigemJson(std::ostream& saida, const ArvoreOrigem& arvore);

}  // namespace vestrana::cli
