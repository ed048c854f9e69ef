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

// A filter applied to a dataset for one reading: opens the dataset, applies
// `filtro` and moves to the first row that passes; on leaving the scope,
// whatever happens, the dataset is left without a filter.
class SelecaoAplicada {
public:
    SelecaoAplicada(DataSet& cds, const std::string& filtro);
    ~SelecaoAplicada();
    SelecaoAplicada(const SelecaoAplicada&) = delete;
    SelecaoAplicada& operator=(const SelecaoAplicada&) = delete;

private:
    DataSet& cds_;
};

// An amount read from SQL as stored in a quadro: divided by the unit divisor
// and rounded to two decimals. A null amount reads 0.
double ValorNaUnidade(const Variant& valor, int divisorUnidade);

}  // namespace vestrana
