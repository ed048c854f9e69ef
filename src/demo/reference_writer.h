#pragma once
// Writes the demo's registers: the entity record and logo, management
// units, sources, bindings, subfunctions, categories, revenue codes and bank
// accounts.
#include <string>

#include "data/firebird/connection.h"

namespace vestrana::demo {

void WriteEntity(fb::Connection& connection, int exercicio);
void WriteClassifiers(fb::Connection& connection);

// The masked form of an 8-digit revenue code: "11125001" -> "1112.50.01.00".
std::string MaskedRevenueCode(const std::string& digits);

}  // namespace vestrana::demo
