#pragma once
// Field lists as the dataset takes them: names separated by ";".
#include <string>
#include <vector>

namespace vestrana {

// "QUADRO; SEQ;RECEITA" -> {"QUADRO", "SEQ", "RECEITA"}; blanks around a name
// and empty parts are dropped.
std::vector<std::string> SplitFieldList(const std::string& list);

}  // namespace vestrana
