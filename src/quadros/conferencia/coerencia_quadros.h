#pragma once
// The quadros' own arithmetic: the figures Quadro 8 repeats from Quadros 1,
// 5, 5.1 and 6 equal their sources, and every total line equals the sum of
// its lines. Both come from one computation, so a difference is a fault of
// this module, never of the journal, and the message says so.
#include <vector>

#include "quadros/conferencia/item_conferencia.h"
#include "quadros/conferencia/quadros_conferidos.h"

namespace vestrana {

ItemConferencia ConfereRepeticoesDoResumo(QuadrosConferidos& quadros);
std::vector<ItemConferencia> ConfereLinhasDeTotal(QuadrosConferidos& quadros);

// What every item of this part says when something differs.
extern const char* const kFalhaDoModulo;

}  // namespace vestrana
