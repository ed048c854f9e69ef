#pragma once
// The text forms of field values inside the XML data packet: fieldtype names
// and the way each type spells its values ("TRUE", "20260301",
// "20260301T14:05:09000", "1234.56", base64 for blobs).
#include <optional>
#include <string>

#include "base/variant.h"
#include "dataset/dataset.h"

namespace vestrana {

struct PacketFieldType {
    const char* fieldtype;
    const char* subtype;  // nullptr: no SUBTYPE attribute
};

// How a field of this type is declared in a packet.
PacketFieldType PacketTypeOf(FieldType type);
// The field type a packet declaration stands for; nothing when unknown.
// `subtype` is "" when the declaration has none.
std::optional<FieldType> FieldTypeOfPacket(const std::string& fieldtype, const std::string& subtype);

// The attribute text of a non-null value.
std::string PacketText(const FieldDef& def, const Variant& value);
// The value an attribute text stands for, as the field stores it. Throws
// ConversionError when the text is no value of that type.
Variant PacketValue(const FieldDef& def, const std::string& text);

}  // namespace vestrana
