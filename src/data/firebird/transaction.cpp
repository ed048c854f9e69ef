/*
 * Starts Firebird transactions by handing the engine a parameter block: a byte string with the
 * version first, then the access, isolation and lock options. Starts, commits and rollbacks all go
 * through call(), so an engine failure leaves here as our Error. The caller owns the transaction
 * it gets and ends it with commitTransaction or rollbackTransaction.
 */
#include "data/firebird/transaction.h"

#include <iterator>

using namespace Firebird;

namespace vestrana::fb {

namespace {

const unsigned char kReadCommittedTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                           isc_tpb_rec_version, isc_tpb_wait};

}  // namespace

ITransaction* startReadCommitted(IAttachment* attachment) {
    return call([&](ThrowStatusWrapper* st) {
        return attachment->startTransaction(st, sizeof kReadCommittedTpb, kReadCommittedTpb);
    });
}

ITransaction* startReservingTransaction(IAttachment* attachment, const std::vector<std::string>& protectedTables,
                                        const std::vector<std::string>& sharedTables) {
    std::vector<unsigned char> tpb = {isc_tpb_version3, isc_tpb_write, isc_tpb_consistency, isc_tpb_wait};
    // Appends one reservation in the order the engine parses it: lock verb, name length, name
    // without a terminator, sharing mode. Table "ABC" in shared mode gives isc_tpb_lock_write, 3,
    // 'A', 'B', 'C', isc_tpb_shared. The length has a single byte, so a name may take at most 255
    // bytes.
    const auto reserve = [&](const std::string& table, unsigned char mode) {
        tpb.push_back(isc_tpb_lock_write);
        tpb.push_back(static_cast<unsigned char>(table.size()));
        tpb.insert(tpb.end(), table.begin(), table.end());
        tpb.push_back(mode);
    };
    for (const std::string& table : protectedTables) reserve(table, isc_tpb_protected);
    for (const std::string& table : sharedTables) reserve(table, isc_tpb_shared);
    return call([&](ThrowStatusWrapper* st) {
        return attachment->startTransaction(st, static_cast<unsigned>(tpb.size()), tpb.data());
    });
}

ITransaction* startReadReservingTransaction(IAttachment* attachment, const std::vector<std::string>& tables,
                                            unsigned lockTimeoutSeconds) {
    std::vector<unsigned char> tpb = {isc_tpb_version3, isc_tpb_read, isc_tpb_consistency, isc_tpb_wait,
                                      isc_tpb_lock_timeout, 4};
    // The 4 above announces a four-byte value, written lowest byte first whatever the host's byte
    // order: 300 seconds becomes 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) tpb.push_back(static_cast<unsigned char>(lockTimeoutSeconds >> shift));
    for (const std::string& table : tables) {
        tpb.push_back(isc_tpb_lock_read);
        tpb.push_back(static_cast<unsigned char>(table.size()));
        tpb.insert(tpb.end(), table.begin(), table.end());
        tpb.push_back(isc_tpb_protected);
    }
    return call([&](ThrowStatusWrapper* st) {
        return attachment->startTransaction(st, static_cast<unsigned>(tpb.size()), tpb.data());
    });
}

ITransaction* startReadOnlySnapshotTransaction(IAttachment* attachment) {
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    return call([&](ThrowStatusWrapper* st) { return attachment->startTransaction(st, sizeof tpb, tpb); });
}

// A failed commit throws, and runInTransaction then rolls the same transaction back.
void commitTransaction(ITransaction* transaction) {
    call([&](ThrowStatusWrapper* st) { transaction->commit(st); });
}

void rollbackTransaction(ITransaction* transaction) {
    call([&](ThrowStatusWrapper* st) { transaction->rollback(st); });
}

}  // namespace vestrana::fb
