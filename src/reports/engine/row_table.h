#pragma once
// A run's copy of a dataset's visible rows, in cursor order, and a view on
// one of them. The engine reads rows by position (group look-ahead, sums over
// a group) without moving anybody's cursor after the copy is taken.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant.h"

namespace vestrana {
class DataSet;
}

namespace vestrana::report {

class Table {
public:
    // Copies the rows `dataset` shows through its filter and index; an
    // inactive dataset gives its fields and no rows.
    static Table snapshot(DataSet& dataset);

    const DataSet* source() const { return source_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Position of a field, by name without regard to case. An unknown name is
    // a fault of the layout: AppError naming the field and the dataset.
    int column(std::string_view field) const;
    const Variant& at(int row, int column) const { return rows_[row][column]; }
    const std::string& name() const { return name_; }
    // The dataset's identity of a row (DataSet::rowId).
    std::uint64_t rowId(int row) const { return rowIds_[row]; }

private:
    const DataSet* source_ = nullptr;
    std::string name_;
    std::vector<std::uint64_t> rowIds_;
    std::vector<std::string> fields_;
    std::vector<std::vector<Variant>> rows_;
};

// The row a band prints, as its row functions see it. A default Row has no data:
// every field reads null.
class Row {
public:
    Row() = default;
    Row(const Table& table, int index) : table_(&table), index_(index) {}

    bool exists() const { return table_ != nullptr && index_ >= 0; }
    int index() const { return index_; }  // position in the dataset, -1 without a row
    const Table* table() const { return table_; }
    const Variant& value(std::string_view field) const;
    std::string text(std::string_view field) const { return value(field).asString(); }
    bool isNull(std::string_view field) const { return value(field).isNull(); }

private:
    const Table* table_ = nullptr;
    int index_ = -1;
};

}  // namespace vestrana::report
