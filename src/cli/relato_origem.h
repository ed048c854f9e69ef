#pragma once
// Writes the origin tree of an amount (quadros/origem/arvore_origem.h): an
// indented text for people, CSV (one line per node and per posting) and JSON
// (the tree nested) for programs. Each shows whether the tree's arithmetic
// gives the amount and the postings add up to their journal sums.
#include <ostream>

#include "quadros/origem/arvore_origem.h"

namespace vestrana::cli {

void EscreveOrigemTexto(std::ostream& saida, const ArvoreOrigem& arvore);
void EscreveOrigemCsv(std::ostream& saida, const ArvoreOrigem& arvore);
void EscreveOrigemJson(std::ostream& saida, const ArvoreOrigem& arvore);

}  // namespace vestrana::cli
