#pragma once
// State of one layout run: the copies of the datasets read so far, and which
// row each band being printed stands on.
#include <map>

#include "reports/engine/row_table.h"

namespace vestrana::report {

// The row a band prints and the rows its sums cover, inside the scope of the
// band holding its subreport (if any).
struct RowScope {
    const Table* table = nullptr;
    int row = -1;
    int first = 0;
    int last = -1;
    const RowScope* parent = nullptr;

    Row current() const { return table ? Row(*table, row) : Row(); }
};

class RunContext {
public:
    // The copy of `dataset`, taken the first time the run reads it.
    const Table& table(DataSet& dataset);
    // The row of `source` a text bound to it prints: the row a band is
    // printing from it, else its first row. A null source means the band's own row.
    Row rowOf(DataSet* source, const RowScope& scope);

private:
    std::map<const DataSet*, Table> tables_;
};

}  // namespace vestrana::report
