/*
 * Converts values to the form a field stores and shortens texts. ToFieldValue settles nulls and
 * blank texts first, then reads the value by the field's type, with toInteger adding a range
 * check. Cutting to a width is a separate step that callers take themselves.
 */
#include "dataset/field_value.h"

#include <cstdint>
#include <limits>

#include "base/errors.h"

namespace vestrana {

namespace {

// True for an empty text or one made of spaces alone; a tab makes it not blank.
bool isBlankText(const Variant& value) {
    const auto* text = std::get_if<std::string>(&value.storage());
    return text && text->find_first_not_of(' ') == std::string::npos;
}

Variant toInteger(const Variant& value) {
    const std::int64_t v = value.asInt64();
    // Checked on the 64-bit value, so 2147483648 fails instead of wrapping.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw ConversionError(std::to_string(v) + " está fora do intervalo de um inteiro de 32 bits");
    return Variant(static_cast<long long>(v));
}

}  // namespace

bool IsTextField(FieldType type) { return type == FieldType::String || type == FieldType::Memo; }

bool IsNumericField(FieldType type) {
    return type == FieldType::Integer || type == FieldType::LargeInt || type == FieldType::Double ||
           type == FieldType::Currency;
}

Variant ToFieldValue(const FieldDef& def, const Variant& value) {
    if (value.isNull()) return {};
    if (!IsTextField(def.type) && def.type != FieldType::Blob && isBlankText(value)) return {};
    switch (def.type) {
        case FieldType::Integer: return toInteger(value);
        case FieldType::LargeInt: return Variant(static_cast<long long>(value.asInt64()));
        case FieldType::Double: return Variant(value.asDouble());
        case FieldType::Currency: return Variant(value.asCurrency());
        case FieldType::Boolean: return Variant(value.asBool());
        case FieldType::String:
        case FieldType::Memo: return Variant(value.asString());
        case FieldType::Date: return Variant(value.asDate());
        case FieldType::DateTime: return Variant(value.asDateTime());
        case FieldType::Blob: return Variant(value.asBytes());
    }
    return {};
}

std::string CutToWidth(const std::string& text, int width) {
    // A text never has more characters than bytes, so one this short needs no counting.
    if (width <= 0 || static_cast<int>(text.size()) <= width) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "ação" cut to 2
        // stops at the first byte of "ã", index 3, and gives "aç" whole.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == width) return text.substr(0, i);
    }
    return text;
}

}  // namespace vestrana
