#pragma once
// Ordering of the values of one field, shared by the index, locate and the
// filter: null before everything, numbers by value, texts byte by byte
// (case counts), dates by date.
#include <optional>
#include <string_view>

#include "base/variant.h"

namespace vestrana {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareValues(const Variant& a, const Variant& b);

// The number a text spells as a plain decimal ("0061", " -2.50 "); nothing
// for any other text (letters, exponents, several points, empty).
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace vestrana
