#pragma once
// Builders of the selection texts the quadro tables are written with. Each
// result is wrapped in parentheses, so it can be combined as it stands.
#include <string>
#include <vector>

namespace vestrana {

// "(P.CODRE LIKE '1321%' OR P.CODRE LIKE '1922%')"
std::string AlgumPrefixo(const std::string& coluna, const std::vector<std::string>& prefixos);

// "(a AND b AND c)"
std::string Todas(const std::vector<std::string>& condicoes);

// "(a OR b OR c)"
std::string Alguma(const std::vector<std::string>& condicoes);

}  // namespace vestrana
