#pragma once
// Blob contents, read and written whole in segments.
#include <string>

#include <firebird/Interface.h>

#include "base/variant.h"

namespace vestrana::fb {

// The blob's bytes: as UTF-8 text when `text` (stored as WIN1252), else as Bytes.
Variant readBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, ISC_QUAD* id, bool text);
// Stores `data` as it stands in a new blob; its id.
ISC_QUAD writeBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, const std::string& data);

}  // namespace vestrana::fb
