#pragma once
// The engine's column types as ours: the kind a column reports, and the
// value a field of an output message holds.
#include <firebird/Interface.h>

#include "base/variant.h"
#include "data/firebird/result_set.h"

namespace vestrana::fb {

constexpr unsigned kCharsetOctets = 1;

// `type` without its nullable bit.
ColumnKind kindOf(unsigned type, int scale, int subType);

// A non-null field of an output message that is not a blob: texts as UTF-8
// (octets as Bytes), scaled integers as exact Currency when the scale has at
// most four decimals (else as doubles), times in milliseconds.
Variant readFieldValue(const unsigned char* field, unsigned type, int scale, unsigned length, unsigned charset);

}  // namespace vestrana::fb
