/*
 * Tests an error for known engine codes, so that a caller can tell a collision with another writer
 * from other failures.
 */
#include "data/firebird/write_conflict.h"

#include <ibase.h>

namespace vestrana::fb {

bool isWriteConflict(const Error& error) {
    return error.hasCode(isc_deadlock) || error.hasCode(isc_update_conflict) || error.hasCode(isc_lock_conflict);
}

bool isDuplicateKey(const Error& error) {
    return error.hasCode(isc_unique_key_violation) || error.hasCode(isc_no_dup);
}

}  // namespace vestrana::fb
