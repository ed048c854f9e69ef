#pragma once
// Writes the origin tree of an amount (arvore_origem.h) for people, as an
// indented text in the accountant's words (leitura_contador.h) or, with
// `detalhe`, every step with its statement and every posting; for spreadsheets, as CSV (one line per node and per
// posting). Both say whether the tree's arithmetic gives the amount and the
// postings add up to their journal sums.
#include <ostream>
#include <string>
#include <vector>

#include "quadros/origem/arvore_origem.h"

namespace vestrana {

// The columns of a listed posting, in the order they are shown.
const std::vector<std::string>& ColunasDosLancamentos();
// A value of a posting or a cell as shown (amounts with the Brazilian mask).
std::string TextoDoValor(const Variant& valor);

void EscreveOrigemTexto(std::ostream& saida, const ArvoreOrigem& arvore, bool detalhe = false);
void EscreveOrigemCsv(std::ostream& saida, const ArvoreOrigem& arvore);

}  // namespace vestrana
