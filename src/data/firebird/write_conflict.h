#pragma once
// Which engine failures another writer caused, so that trying again can
// succeed.
#include "data/firebird/error.h"

namespace vestrana::fb {

// Another transaction holds or has just changed the rows this one meant to
// write (deadlock, update conflict, lock conflict).
bool isWriteConflict(const Error& error);

// A primary or unique key already holds the value written.
bool isDuplicateKey(const Error& error);

}  // namespace vestrana::fb
