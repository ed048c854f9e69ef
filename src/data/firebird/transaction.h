#pragma once
// Transactions of the Firebird layer: read committed (record versions),
// read-write, waiting on locks.
#include <firebird/Interface.h>

#include <string>
#include <vector>

#include "data/firebird/status.h"

namespace vestrana::fb {

Firebird::ITransaction* startReadCommitted(Firebird::IAttachment* attachment);
// A consistency (snapshot, table-stability) transaction that starts once it
// holds a protected-write reservation on each of `protectedTables` and a
// shared-write one on each of `sharedTables`. The engine honours table
// reservations in this isolation only: a read-committed transaction given
// the same ones starts at once, beside another that holds them.
Firebird::ITransaction* startReservingTransaction(Firebird::IAttachment* attachment,
                                                  const std::vector<std::string>& protectedTables,
                                                  const std::vector<std::string>& sharedTables);
// Read-only, concurrency (snapshot) isolation, waiting on locks.
Firebird::ITransaction* startReadOnlySnapshotTransaction(Firebird::IAttachment* attachment);
Firebird::ITransaction* startReadReservingTransaction(Firebird::IAttachment* attachment,
                                                      const std::vector<std::string>& tables,
                                                      unsigned lockTimeoutSeconds);
void commitTransaction(Firebird::ITransaction* transaction);
void rollbackTransaction(Firebird::ITransaction* transaction);

// Runs `work(transaction)` in `joined` when there is one; otherwise in a
// transaction of its own, committed when the work succeeds and rolled back
// when it fails (the work's error is the one that propagates).
template <typename F>
auto runInTransaction(Firebird::IAttachment* attachment, Firebird::ITransaction* joined, F&& work) {
    if (joined) return work(joined);
    Firebird::ITransaction* own = startReadCommitted(attachment);
    try {
        auto result = work(own);
        commitTransaction(own);
        return result;
    } catch (...) {
        try {
            rollbackTransaction(own);
        } catch (...) {
            own->release();
        }
        throw;
    }
}

}  // namespace vestrana::fb
