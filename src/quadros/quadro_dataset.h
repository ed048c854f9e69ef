#pragma once
// Rules every generator follows for the dataset it fills.
#include <string>
#include <vector>

#include "base/variant.h"
#include "dataset/dataset.h"

namespace vestrana {

// Closes the dataset; defines the fields when it has none (a reused dataset
// keeps its definitions); opens it.
void PreparaDataSet(DataSet& cds, const std::vector<FieldDef>& campos);

// Sets the print order, removes any filter and leaves the dataset open.
void FinalizaDataSet(DataSet& cds, const std::string& indice);

// An amount read from SQL as stored in a quadro: divided by the unit divisor
// and rounded to two decimals. A null amount reads 0.
double ValorNaUnidade(const Variant& valor, int divisorUnidade);

}  // namespace vestrana
