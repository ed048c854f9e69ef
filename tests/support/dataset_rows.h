#pragma once
// The rows of a dataset as plain values, for assertions on what a generator
// left in it:
//
//   const auto linhas = test::RowsOf(cds);             // in the dataset's order
//   const auto bloco1 = test::RowsWith(linhas, {{"QUADRO", 1}});
//   EXPECT_EQ(bloco1.at(0).at("ACUMULADO"), Variant(850.0));
//
// Values compare as the dataset holds them (a field a row lacks is null).
#include <map>
#include <string>
#include <vector>

#include "base/variant.h"
#include "dataset/dataset.h"

namespace vestrana::test {

using Row = std::map<std::string, Variant>;

// Every visible row, in the dataset's current order, keyed by field name.
std::vector<Row> RowsOf(DataSet& cds);

// The rows whose named fields equal the given values.
std::vector<Row> RowsWith(const std::vector<Row>& rows, const Row& values);

}  // namespace vestrana::test
