#pragma once
// One cell of the CSV output (separator ";"), safe to open in a spreadsheet:
// quoted when it holds the separator, a quote, a line feed or a carriage
// return; a text that a spreadsheet would take for a formula ("=", "+", "-"
// or "@" first) is kept as text by a leading apostrophe; any other control
// character (a NUL, ESC) is written visibly as \xHH. Numbers are written
// as they are, minus sign included.
#include <string>

namespace vestrana {

std::string CelulaCsv(const std::string& texto, bool numero);

// An amount as every CSV output writes it: two decimals, a comma as the
// decimal mark, no grouping ("1234567,89").
std::string ValorCsv(double valor);

}  // namespace vestrana
