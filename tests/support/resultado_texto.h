#pragma once
// The rows of a statement's result as text, each value with its kind
// ("[12.5]#7 ", "<null>#0 "), so that two results compare on their figures
// and on how they are typed.
#include <string>
#include <vector>

#include "data/firebird/result_set.h"

namespace vestrana::test {

std::vector<std::string> LinhasDoResultado(const fb::ResultSet& resultado);

}  // namespace vestrana::test
