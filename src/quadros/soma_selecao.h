#pragma once
// Figures taken from the rows of an earlier quadro's scratch dataset: sums
// over the rows that pass a filter text, with the origins of the cells read
// when recording.
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

// The sum of each column over the rows that pass `filtro`, in the order of
// `colunas`; null amounts count as 0 and no row gives 0. Unrounded. The
// dataset is left without a filter.
std::vector<Montante> SomaSelecao(DataSet& cds, const std::string& filtro, const std::vector<std::string>& colunas);

// The columns of the first row (in the dataset's order) that passes
// `filtro`; 0 for every column when none does. The dataset is left without
// a filter.
std::vector<Montante> PrimeiraDaSelecao(DataSet& cds, const std::string& filtro,
                                        const std::vector<std::string>& colunas);

}  // namespace vestrana
