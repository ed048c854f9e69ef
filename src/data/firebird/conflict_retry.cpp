/*
 * Tells clashes with other transactions, which a new attempt may get past, from other errors.
 */
#include "data/firebird/conflict_retry.h"

#include <ibase.h>

namespace vestrana::fb {

bool isWriteConflict(const Error& error) {
    return error.hasCode(isc_deadlock) || error.hasCode(isc_update_conflict) || error.hasCode(isc_lock_conflict);
}

}  // namespace vestrana::fb
