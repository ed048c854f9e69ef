#pragma once
// The rows of a query, fetched all at once, with what the engine said of
// each column.
#include <string>
#include <vector>

#include "base/variant.h"

namespace vestrana::fb {

enum class ColumnKind { Text, SmallInt, Integer, BigInt, Numeric, Double, Date, Time, Timestamp, Boolean, TextBlob, Blob };

struct Column {
    std::string name;      // alias as the statement names it
    std::string field;     // underlying column, when there is one
    std::string relation;  // underlying table, when there is one
    ColumnKind kind = ColumnKind::Text;
    int scale = 0;         // negative decimal scale of NUMERIC/DECIMAL
    int length = 0;        // characters for text, bytes otherwise
    bool nullable = true;
};

struct ResultSet {
    std::vector<Column> columns;
    std::vector<std::vector<Variant>> rows;

    // Column position by name, ignoring case; -1 when absent.
    int indexOf(const std::string& name) const;
    // Value of the named column in a row; throws when the column is absent.
    const Variant& value(std::size_t row, const std::string& name) const;
    bool empty() const { return rows.empty(); }
};

}  // namespace vestrana::fb
