#pragma once
// How a value becomes the value a field stores: integers as 64-bit integers
// (32-bit range for Integer fields), amounts as doubles, currency as fixed
// point, texts as UTF-8, dates and date-times, blobs as bytes.
#include <string>

#include "base/variant.h"
#include "dataset/dataset.h"

namespace vestrana {

// The value as a field of `def` holds it. Null stays null, and an empty text
// is null for every field that does not hold text. Texts are not cut here.
// Throws ConversionError when the value cannot be read as the field's type.
Variant ToFieldValue(const FieldDef& def, const Variant& value);

// The text cut to `width` characters (UTF-8 aware); width 0 means no limit.
std::string CutToWidth(const std::string& text, int width);

bool IsTextField(FieldType type);     // String, Memo
bool IsNumericField(FieldType type);  // Integer, LargeInt, Double, Currency

}  // namespace vestrana
