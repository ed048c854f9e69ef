#include "support/dataset_rows.h"

namespace vestrana::test {

std::vector<Row> RowsOf(DataSet& cds) {
    std::vector<Row> rows;
    cds.forEach([&rows](DataSet& ds) {
        Row row;
        for (const FieldDef& def : ds.fieldDefs()) row[def.name] = ds.value(def.name);
        rows.push_back(std::move(row));
    });
    return rows;
}

std::vector<Row> RowsWith(const std::vector<Row>& rows, const Row& values) {
    std::vector<Row> selected;
    for (const Row& row : rows) {
        bool matches = true;
        for (const auto& [field, value] : values) {
            const auto it = row.find(field);
            matches = matches && (it == row.end() ? value.isNull() : it->second == value);
        }
        if (matches) selected.push_back(row);
    }
    return selected;
}

}  // namespace vestrana::test
