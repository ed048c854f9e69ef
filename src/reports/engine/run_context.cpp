/*
 * Resolves the row a bound text reads by walking from the innermost scope outwards, falling back
 * on a copy kept per dataset address.
 */
#include "reports/engine/run_context.h"

namespace vestrana::report {

const Table& RunContext::table(DataSet& dataset) {
    auto found = tables_.find(&dataset);
    if (found == tables_.end()) found = tables_.emplace(&dataset, Table::snapshot(dataset)).first;
    return found->second;
}

Row RunContext::rowOf(DataSet* source, const RowScope& scope) {
    if (source == nullptr) return scope.current();
    for (const RowScope* walking = &scope; walking != nullptr; walking = walking->parent)
        if (walking->table != nullptr && walking->table->source() == source) return walking->current();
    const Table& copy = table(*source);
    // An empty dataset gives a row at index -1, not a read of row 0.
    return copy.rowCount() > 0 ? Row(copy, 0) : Row(copy, -1);
}

}  // namespace vestrana::report
