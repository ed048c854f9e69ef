#pragma once
// Short writes that other workstations may be making at the same moment:
// the work runs in a transaction of its own and, when the engine refuses a
// row another transaction changed or holds, is rolled back and run again.
#include <chrono>
#include <thread>

#include "data/firebird/connection.h"
#include "data/firebird/write_conflict.h"

namespace vestrana::fb {

inline constexpr int kConflictAttempts = 20;

// Runs `work()` in an explicit transaction of its own, committed when it
// succeeds; on a write conflict rolls back, waits a little longer each time
// and runs it again, up to `attempts` times (the last conflict propagates).
// Inside a transaction the caller already opened, the work joins it once:
// only the caller can end it.
template <typename F>
auto runRetryingConflicts(Connection& connection, F&& work, int attempts = kConflictAttempts) {
    if (connection.inTransaction()) return work();
    for (int attempt = 1;; ++attempt) {
        connection.startTransaction();
        try {
            auto result = work();
            connection.commit();
            return result;
        } catch (const Error& e) {
            connection.rollback();
            if (!isWriteConflict(e) || attempt >= attempts) throw;
        } catch (...) {
            connection.rollback();
            throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
    }
}

}  // namespace vestrana::fb
