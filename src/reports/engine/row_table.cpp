/*
 * Copies a dataset's fields and rows into a table and reads values from it by field name. Row goes
 * through the table's name lookup on each read, and gives null where there is no row.
 */
#include "reports/engine/row_table.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "dataset/dataset.h"

namespace vestrana::report {

namespace {

// The four-iterator form also compares lengths, so a prefix does not match. The casts keep toupper
// defined for bytes above 127.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// Row::value returns a reference, so its null needs an object that outlives the call.
const Variant kNull;

}  // namespace

Table Table::snapshot(DataSet& dataset) {
    Table table;
    table.source_ = &dataset;
    table.name_ = dataset.name();
    for (const FieldDef& def : dataset.fieldDefs()) table.fields_.push_back(def.name);
    if (!dataset.active()) return table;
    const int columns = static_cast<int>(table.fields_.size());
    dataset.forEach([&](DataSet& current) {
        std::vector<Variant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row.push_back(current.field(i).value());
        table.rows_.push_back(std::move(row));
        // Pushed together with the row, so one index serves both vectors.
        table.rowIds_.push_back(current.rowId());
    });
    return table;
}

int Table::column(std::string_view field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sameName(fields_[i], field)) return static_cast<int>(i);
    throw AppError("O relatório usa o campo " + std::string(field) + ", que não existe no conjunto de dados " +
                   name_ + ".");
}

const Variant& Row::value(std::string_view field) const {
    if (table_ == nullptr) return kNull;
    // Looked up before the row is checked, so an unknown field throws even when there is no row to
    // print.
    const int column = table_->column(field);
    return exists() ? table_->at(index_, column) : kNull;
}

}  // namespace vestrana::report
