#pragma once
// Work that must see one state of the database: run inside a read-only
// snapshot transaction, committed when the work returns, rolled back when it
// throws (the exception goes on).
#include <utility>

#include "data/firebird/connection.h"

namespace vestrana::fb {

template <typename Work>
auto InReadOnlySnapshot(Connection& connection, Work&& work) {
    connection.startReadOnlySnapshot();
    try {
        auto result = std::forward<Work>(work)();
        connection.commit();
        return result;
    } catch (...) {
        connection.rollback();
        throw;
    }
}

}  // namespace vestrana::fb
