#pragma once
// What a Connection holds, shared by the connection and its statements.
// Statements use only attachment(), inTransaction() and countStatement().
#include <utility>

#include <firebird/Interface.h>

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

    // The open attachment; a closed connection fails with a Portuguese message.
    Firebird::IAttachment* attachment() const;

    // Runs `work(transaction)` in the explicit transaction, or in one of its
    // own (transaction.h).
    template <typename F>
    auto inTransaction(F&& work) {
        return runInTransaction(attachment(), explicitTransaction, std::forward<F>(work));
    }

    void countStatement() { ++statements; }
};

}  // namespace vestrana::fb
