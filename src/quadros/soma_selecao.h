#pragma once
// Figures taken from the rows of an earlier quadro's scratch dataset: sums
// over the rows that pass a filter text, and the percentage rule of the
// application quadros (5, 5.1, 6, 8).
#include <optional>
#include <string>
#include <vector>

#include "dataset/dataset.h"

namespace vestrana {

// The sum of each column over the rows that pass `filtro`, in the order of
// `colunas`; null amounts count as 0 and no row gives 0. Unrounded. The
// dataset is left without a filter.
std::vector<double> SomaSelecao(DataSet& cds, const std::string& filtro, const std::vector<std::string>& colunas);

// The columns of the first row (in the dataset's order) that passes
// `filtro`; 0 for every column when none does. The dataset is left without
// a filter.
std::vector<double> PrimeiraDaSelecao(DataSet& cds, const std::string& filtro, const std::vector<std::string>& colunas);

// Arredonda(2, valor / base * 100); nothing when the base is 0.
std::optional<double> Percentual(double valor, double base);

}  // namespace vestrana
