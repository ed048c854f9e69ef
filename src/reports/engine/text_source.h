#pragma once
// Where a printed text came from, so that a preview can say what a figure
// is made of.
#include <cstdint>
#include <string>
#include <vector>

namespace vestrana::report {

// A field of one row of a dataset, or the sum of a field over several rows
// (a total line); rows by DataSet::rowId. With no dataset, a single value of
// the report named by `field` (no rows).
struct TextSource {
    std::string dataSet;
    std::string field;
    std::vector<std::uint64_t> rows;
};

}  // namespace vestrana::report
