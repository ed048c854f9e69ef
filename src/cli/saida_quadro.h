#pragma once
// Writes a computed quadro's datasets: JSON for programs, CSV and an aligned
// text table for people. Rows come in print order (index and filter as the
// report walks them).
#include <ostream>
#include <string>

#include "quadros/catalogo_quadros.h"

namespace vestrana::cli {

void EscreveJson(std::ostream& saida, const std::string& numero, DataSetsDoQuadro& dataSets);
void EscreveCsv(std::ostream& saida, DataSetsDoQuadro& dataSets);
void EscreveTexto(std::ostream& saida, DataSetsDoQuadro& dataSets);

}  // namespace vestrana::cli
