#pragma once
// The minimum applications the statements show: education at least 25 % of
// the tax revenue (Quadro 6), FUNDEB at least 70 % to the basic-education
// professionals and at least 90 % applied (Quadro 5). Each is judged on the
// liquidated expense, net of its deductions, against the minimum on the
// revenue collected up to the period, both read from Quadro 8's figures as
// it prints them; a miss says the shortfall in reais.
#include <vector>

#include "quadros/conferencia/item_conferencia.h"
#include "quadros/conferencia/quadros_conferidos.h"

namespace vestrana {

std::vector<ItemConferencia> ConfereMinimos(QuadrosConferidos& quadros);

}  // namespace vestrana
