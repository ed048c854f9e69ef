#pragma once
// Cancelling the database work of the whole process at once, from another
// thread (the one that receives Ctrl-C or a request to terminate): the
// statement each open connection is running stops with the engine's
// "operation cancelled" error, every statement started afterwards fails with
// the same error before reaching the engine, and a connection closed
// afterwards rolls its explicit transaction back instead of committing it,
// so nothing half-done is kept.
#include <firebird/Interface.h>

#include "data/firebird/error.h"

namespace vestrana::fb {

void cancelAllOperations();
bool operationsCancelled();

// The error a statement started after the cancellation fails with.
Error cancelledError();

// Kept by Connection: the attachments open in the process.
void registerAttachment(Firebird::IAttachment* attachment);
void unregisterAttachment(Firebird::IAttachment* attachment);

}  // namespace vestrana::fb
