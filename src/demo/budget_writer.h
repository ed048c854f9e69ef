#pragma once
// Writes the demo's budget lines (DESDIS) and commitments (DESPES): those
// each expense line spreads over, all with the line's attributes.
#include "data/firebird/connection.h"
#include "demo/expense_spread.h"

namespace vestrana::demo {

void WriteBudget(fb::Connection& connection, const ExpenseSpread& spread);

}  // namespace vestrana::demo
