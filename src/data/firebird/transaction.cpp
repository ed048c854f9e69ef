#include "data/firebird/transaction.h"

#include <iterator>

using namespace Firebird;

namespace vestrana::fb {

namespace {

const unsigned char kReadCommittedTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                           isc_tpb_rec_version, isc_tpb_wait};

}  // namespace

ITransaction* startReadCommitted(IAttachment* attachment) { return startReadCommittedReserving(attachment, {}); }

ITransaction* startReadCommittedReserving(IAttachment* attachment, const std::vector<std::string>& tables) {
    std::vector<unsigned char> tpb(std::begin(kReadCommittedTpb), std::end(kReadCommittedTpb));
    for (const std::string& table : tables) {
        tpb.push_back(isc_tpb_lock_write);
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

void commitTransaction(ITransaction* transaction) {
    call([&](ThrowStatusWrapper* st) { transaction->commit(st); });
}

void rollbackTransaction(ITransaction* transaction) {
    call([&](ThrowStatusWrapper* st) { transaction->rollback(st); });
}

}  // namespace vestrana::fb
