#pragma once
// Small datasets built in one call, and the labels of the rows a cursor
// walks, for the dataset tests.
#include <vector>

#include "dataset/dataset.h"

namespace vestrana::test {

// Opens `dataset` with these fields and rows (values in field order).
inline void Fill(DataSet& dataset, std::vector<FieldDef> defs, const std::vector<std::vector<Variant>>& rows) {
    dataset.replaceContent(std::move(defs), rows);
}

// The integer field `label` of every row the cursor walks, in order.
inline std::vector<int> Labels(DataSet& dataset, const char* label = "ID") {
    std::vector<int> labels;
    for (dataset.first(); !dataset.eof(); dataset.next()) labels.push_back(dataset.fieldByName(label).asInteger());
    return labels;
}

}  // namespace vestrana::test
