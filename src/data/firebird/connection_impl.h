#pragma once
// What a Connection holds, shared by the connection and its statements.
// Statements use only attachment(), inTransaction() and countStatement().
#include <memory>
#include <utility>

#include <firebird/Interface.h>

#include "data/firebird/canceller.h"
#include "data/firebird/connection.h"
#include "data/firebird/transaction.h"

namespace vestrana::fb {

struct Connection::Impl {
    ConnectionParams params;
    Firebird::IAttachment* handle = nullptr;
    Firebird::ITransaction* explicitTransaction = nullptr;
    // Whether the explicit transaction ran a change (execute()).
    bool explicitTransactionWrote = false;
    long long statements = 0;
    // The task canceller the attachment answers to (canceller.h): the one of
    // the thread that last used it.
    mutable std::shared_ptr<Canceller> canceller;

    // The open attachment, now answering to the calling thread's canceller;
    // a closed connection fails with a Portuguese message, a cancelled one
    // with the cancellation.
    Firebird::IAttachment* attachment() const;
    // Whether the work on it was cancelled, the whole process's or its task's.
    bool cancelled() const;
    // No canceller reaches the attachment any longer.
    void leaveCanceller() const;

    // Runs `work(transaction)` in the explicit transaction, or in one of its
    // own (transaction.h).
    template <typename F>
    auto inTransaction(F&& work) {
        return runInTransaction(attachment(), explicitTransaction, std::forward<F>(work));
    }

    void countStatement() { ++statements; }
};

}  // namespace vestrana::fb
