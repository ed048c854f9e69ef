#pragma once
// Two computations of the same quadro held to identical datasets: row for
// row, field for field, and the single values beside them, each value told
// apart as the quadro's JSON would tell it (null, kind and text).
#include <string>

#include "quadros/catalogo_quadros.h"

namespace vestrana::test {

// Fails the running test, naming `contexto`, the dataset, row and field,
// at the first difference between `esperado` and `obtido`.
void ComparaDataSets(const std::string& contexto, DataSetsDoQuadro& esperado, DataSetsDoQuadro& obtido);

}  // namespace vestrana::test
