#pragma once
// The rows of a dataset as plain values, for assertions on what a generator
// left in it:
//
//   const auto linhas = test::RowsOf(cds);             // in the dataset's order
//   const auto bloco1 = test::RowsWith(linhas, {{"QUADRO", 1}});
//   EXPECT_EQ(bloco1.at(0).at("ACUMULADO"), Variant(850.0));
//   EXPECT_EQ(test::RowWith(linhas, {{"SEQ", 50}}).at("VALOR"), Variant("400,00"));
//
// Values compare as the dataset holds them (a field a row lacks is null).
#include <cstddef>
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

// The `which`-th (from 0) of those rows. A missing row fails the test and
// reads as an empty row, so the caller's next `at` stops it.
Row RowWith(const std::vector<Row>& rows, const Row& values, std::size_t which = 0);

// The one row with those values: none or several fail the test (several
// give the first, none an empty row).
Row OnlyRowWith(const std::vector<Row>& rows, const Row& values);

// Whether a row with those values (any row, given none) shows a figure: a
// non-zero amount field, or a VALOR text other than "0,00" (Quadros 7 and 8
// print their amounts as text).
bool HasFigures(DataSet& cds, const Row& values = {});

}  // namespace vestrana::test
