/*
 * Manages the life of a database attachment, its explicit transaction and the statements run on
 * it. Transaction starts obtain the handle through Impl::attachment(), which refuses a closed
 * connection or cancelled work and moves the connection to the calling thread's canceller. Ending
 * a transaction clears explicitTransaction before calling the engine, so a failure never leaves a
 * pointer that could be ended twice. The scan, query and execute calls all go through prepare().
 */
#include "data/firebird/connection.h"

#include <utility>

#include "base/output_target.h"
#include "data/firebird/cancellation.h"
#include "data/firebird/committed_writes.h"
#include "data/firebird/connection_impl.h"
#include "data/firebird/service_manager.h"
#include "data/firebird/statement.h"

using namespace Firebird;

namespace vestrana::fb {

IAttachment* Connection::Impl::attachment() const {
    if (!handle) throw clientError("Conexão com o banco de dados não está aberta");
    if (operationsCancelled()) throw cancelledError();
    // The old canceller is left before the new one adopts the handle, so at most one holds it. If
    // adoption is refused, canceller stays null and the next call tries again.
    if (currentCanceller() != canceller) {
        leaveCanceller();
        if (currentCanceller() && !currentCanceller()->adopt(handle)) throw cancelledError();
        canceller = currentCanceller();
    }
    // Covers a canceller that has not changed since the last call, for which the adoption above is
    // skipped.
    if (canceller && canceller->cancelled()) throw cancelledError();
    return handle;
}

bool Connection::Impl::cancelled() const { return operationsCancelled() || (canceller && canceller->cancelled()); }

void Connection::Impl::leaveCanceller() const {
    if (canceller) canceller->forget(handle);
    canceller = nullptr;
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

// An exception leaving a destructor would end the program, so a failed commit or detach goes
// unreported; call close() first to see it. A transaction still open is committed unless the work
// was cancelled, so roll back beforehand to discard it.
Connection::~Connection() {
    try {
        close();
    } catch (...) {
    }
}

void Connection::open(const ConnectionParams& params) {
    // Reusing an open connection commits its pending transaction, or rolls it back if cancelled,
    // before the new attach is tried.
    close();
    const auto dpb = buildDpb(params, false, 0);
    impl_->handle = call([&](ThrowStatusWrapper* st) {
        return master()->getDispatcher()->attachDatabase(st, params.database.c_str(),
                                                         static_cast<unsigned>(dpb.size()), dpb.data());
    });
    impl_->params = params;
    registerAttachment(impl_->handle);
    // Paired with ReleaseOpenDatabase in close(), which works out the same argument from the
    // params stored above.
    ProtectOpenDatabase(fileOnThisMachine(params.database));
}

void Connection::createDatabase(const ConnectionParams& params, int pageSize) {
    const auto dpb = buildDpb(params, true, pageSize);
    // Uses an attachment of its own and leaves impl_ untouched: call open() afterwards to work in
    // the new database.
    IAttachment* attachment = call([&](ThrowStatusWrapper* st) {
        return master()->getDispatcher()->createDatabase(st, params.database.c_str(),
                                                         static_cast<unsigned>(dpb.size()), dpb.data());
    });
    call([&](ThrowStatusWrapper* st) { attachment->detach(st); });
}

void Connection::close() {
    if (!impl_->handle) return;
    if (impl_->explicitTransaction && impl_->cancelled()) {
        // Taken out at once, so the commit further down is skipped even when both rollback
        // attempts fail.
        ITransaction* transaction = std::exchange(impl_->explicitTransaction, nullptr);
        impl_->explicitTransactionWrote = false;
        // Twice: a cancellation the idle attachment still held fails the
        // first; after two, the detach below ends it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                rollbackTransaction(transaction);
                break;
            } catch (const Error&) {
            }
        }
    }
    if (impl_->explicitTransaction) commit();
    // The canceller and the process-wide list must both drop the handle before the detach;
    // otherwise a cancellation from another thread could reach a released attachment.
    impl_->leaveCanceller();
    unregisterAttachment(impl_->handle);
    ReleaseOpenDatabase(fileOnThisMachine(impl_->params.database));
    try {
        call([&](ThrowStatusWrapper* st) { impl_->handle->detach(st); });
    } catch (...) {
        // A failed detach does not consume the reference, so it is released here; the null handle
        // then makes a later close() return at once.
        impl_->handle->release();
        impl_->handle = nullptr;
        throw;
    }
    impl_->handle = nullptr;
}

bool Connection::isOpen() const { return impl_->handle != nullptr; }

void Connection::drop() {
    // Rolling back first leaves close() nothing to commit. Even a failed rollback() clears the
    // transaction, so close() still goes on to detach.
    try {
        rollback();
    } catch (const Error&) {
    }
    try {
        close();
    } catch (const Error&) {
    }
}

void Connection::reopen() {
    const ConnectionParams params = impl_->params;
    drop();
    open(params);
}
const ConnectionParams& Connection::params() const { return impl_->params; }

void Connection::startTransaction() {
    IAttachment* attachment = impl_->attachment();
    // An open transaction is kept with whatever options it began with, and the first commit() ends
    // it for everyone. The other start methods throw instead, because their reservations or
    // snapshot could not be applied to it.
    if (impl_->explicitTransaction) return;
    impl_->explicitTransaction = startReadCommitted(attachment);
}

void Connection::startTransactionReserving(const std::vector<std::string>& tables,
                                           const std::vector<std::string>& sharedTables) {
    IAttachment* attachment = impl_->attachment();
    if (impl_->explicitTransaction) throw clientError("Já existe uma transação aberta nesta conexão");
    impl_->explicitTransaction = startReservingTransaction(attachment, tables, sharedTables);
}

void Connection::startReadOnlyReserving(const std::vector<std::string>& tables, unsigned lockTimeoutSeconds) {
    IAttachment* attachment = impl_->attachment();
    if (impl_->explicitTransaction) throw clientError("Já existe uma transação aberta nesta conexão");
    impl_->explicitTransaction = startReadReservingTransaction(attachment, tables, lockTimeoutSeconds);
}

void Connection::startReadOnlySnapshot() {
    IAttachment* attachment = impl_->attachment();
    if (impl_->explicitTransaction) throw clientError("Já existe uma transação aberta nesta conexão");
    impl_->explicitTransaction = startReadOnlySnapshotTransaction(attachment);
}

void Connection::commit() {
    if (!impl_->explicitTransaction) return;
    // The flag is reset before the commit, but the write is noted only after the commit succeeds.
    // A transaction adds one here, however many statements changed rows.
    const bool wrote = std::exchange(impl_->explicitTransactionWrote, false);
    commitTransaction(std::exchange(impl_->explicitTransaction, nullptr));
    if (wrote) noteCommittedWrite();
}

void Connection::rollback() {
    if (!impl_->explicitTransaction) return;
    impl_->explicitTransactionWrote = false;
    rollbackTransaction(std::exchange(impl_->explicitTransaction, nullptr));
}

bool Connection::inTransaction() const { return impl_->explicitTransaction != nullptr; }

std::unique_ptr<PreparedStatement> Connection::prepare(const std::string& sql) {
    auto statement = std::make_unique<PreparedStatement::Impl>(*impl_);
    impl_->inTransaction([&](ITransaction* transaction) {
        statement->prepare(transaction, sql);
        return 0;
    });
    return std::unique_ptr<PreparedStatement>(new PreparedStatement(std::move(statement)));
}

void Connection::scan(const std::string& sql, const std::vector<Variant>& params,
                      const std::function<void(const RowView&)>& visit) {
    auto statement = prepare(sql);
    impl_->inTransaction([&](ITransaction* transaction) {
        statement->impl_->scan(transaction, params, visit);
        return 0;
    });
}

ResultSet Connection::query(const std::string& sql, const std::vector<Variant>& params) {
    // The text is prepared anew on each call, as in execute(); to run it repeatedly, keep the
    // statement prepare() returns.
    return prepare(sql)->query(params);
}

long long Connection::execute(const std::string& sql, const std::vector<Variant>& params) {
    return prepare(sql)->execute(params);
}

long long Connection::statementCount() const { return impl_->statements; }

// Works from the stored params, not the handle, so the checks in attachment() do not apply here.
std::string Connection::serverVersion() { return ServerVersion(impl_->params); }

}  // namespace vestrana::fb
