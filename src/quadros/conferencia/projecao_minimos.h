#pragma once
// The check's look ahead: under each minimum, what is still to be liquidated
// by 31/12 on the revenue the budget still expects ("Para atingir 25 % até
// 31/12 faltam R$ X, cerca de R$ Y por mês."), and one item that says what
// that assumes and which forecasts it used. Never a matter for attention by
// itself: the minimums are judged at the period's end.
#include <vector>

#include "quadros/conferencia/item_conferencia.h"
#include "quadros/projecao_exercicio.h"

namespace vestrana {

// `minimos` are the items of ConfereMinimos, in the order of MinimosLegais;
// each gets its sentence. Returns the item of the assumption.
ItemConferencia AcrescentaProjecao(std::vector<ItemConferencia>& minimos, const ProjecaoExercicio& projecao);

}  // namespace vestrana
