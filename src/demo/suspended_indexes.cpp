/*
 * Finds a table's active indexes that back no constraint, turns them off and remembers their
 * names. There is no destructor, so the caller must call restore() after the load.
 */
#include "demo/suspended_indexes.h"

namespace vestrana::demo {

SuspendedIndexes::SuspendedIndexes(fb::Connection& connection, const std::string& table) : connection_(connection) {
    const auto rows = connection.query(
        "SELECT TRIM(I.RDB$INDEX_NAME) FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = ? "
        "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C "
        "WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME)",
        {table});
    for (const auto& row : rows.rows) {
        names_.push_back(row[0].asString());
        connection.execute("ALTER INDEX " + names_.back() + " INACTIVE");
    }
}

void SuspendedIndexes::restore() {
    for (const std::string& name : names_) connection_.execute("ALTER INDEX " + name + " ACTIVE");
    // With the list empty, a second call does nothing.
    names_.clear();
}

}  // namespace vestrana::demo
