#include "data/firebird/transaction.h"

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

void commitTransaction(ITransaction* transaction) {
    call([&](ThrowStatusWrapper* st) { transaction->commit(st); });
}

void rollbackTransaction(ITransaction* transaction) {
    call([&](ThrowStatusWrapper* st) { transaction->rollback(st); });
}

}  // namespace vestrana::fb
