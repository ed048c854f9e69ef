#pragma once
// Journal columns whose stored type would make the designed statements miss
// postings. The statements compare some columns with LIKE patterns that end
// without '%' ("111110100"); a CHAR column longer than such a pattern holds
// its values completed with blanks, which the pattern never matches, and the
// quadros would come out without those postings (in both engines, which
// answer as the database does). Equality and IN compare CHAR values without
// their blanks, so a column compared only so is no risk.
#include <string>
#include <vector>

#include "data/firebird/connection.h"

namespace vestrana {

// One Portuguese message per such column of the database's CONDIA_TCE, read
// from the system tables ("A coluna BALCO de CONDIA_TCE é CHAR(15): ...");
// empty when there is none.
std::vector<std::string> ColunasQueOsComandosNaoEncontram(fb::Connection& conexao);

}  // namespace vestrana
