#pragma once
// Revenue names the designed join cannot find. The join
// R.CODRENUMERO = (P.CODRE||'0000') matches only journal codes four digits
// shorter than the rewritten code (ten digits), so the 8-digit codes of the
// court's lists come back without a name. Every query row whose NOMRE is
// null takes the name of its CODRE padded on the right with zeros to ten
// characters. A code the revenue table does not name (a code longer than
// ten characters included) takes kReceitaSemNome, so that the printed line
// tells the reader why it has no name. Figures, grouping and row order are
// left as the query gave them.
#include "quadros/motor/calculo.h"

namespace vestrana {

inline constexpr const char* kReceitaSemNome = "(código sem nome na tabela de receitas)";

// Does nothing to a result without both a CODRE and a NOMRE column.
void CompletaNomesReceita(const Calculo& calculo, fb::ResultSet& rs);

}  // namespace vestrana
