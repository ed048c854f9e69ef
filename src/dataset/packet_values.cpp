/*
 * Converts field values to and from the attribute texts of an XML data packet, and field types to
 * and from their packet names. One table, kTypeNames, serves both directions of the type mapping,
 * while PacketText and PacketValue each switch on the field's type and lean on the small
 * formatters and parsers above them. The parsers report bad text with ConversionError.
 */
#include "dataset/packet_values.h"

#include <strings.h>

#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "base/errors.h"
#include "dataset/field_value.h"

namespace vestrana {

namespace {

struct TypeName {
    FieldType type;
    PacketFieldType name;
};

// Written forms first: the writer takes the first entry of a type, the reader
// the first entry whose names match (an entry without subtype matches any).
const TypeName kTypeNames[] = {
    {FieldType::String, {"string", nullptr}},      {FieldType::Integer, {"i4", nullptr}},
    {FieldType::LargeInt, {"i8", nullptr}},        {FieldType::Currency, {"r8", "Money"}},
    {FieldType::Double, {"r8", nullptr}},          {FieldType::Boolean, {"boolean", nullptr}},
    {FieldType::Date, {"date", nullptr}},          {FieldType::DateTime, {"dateTime", nullptr}},
    {FieldType::Memo, {"bin.hex", "Text"}},        {FieldType::Blob, {"bin.hex", "Binary"}},
    {FieldType::Blob, {"bin.hex", nullptr}},       {FieldType::Integer, {"i2", nullptr}},
    {FieldType::Currency, {"fixed", nullptr}},     {FieldType::DateTime, {"SQLdateTime", nullptr}},
};

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    // Three bytes make 24 bits, written as four groups of six, highest first. Testing i + 2 avoids
    // the wrap-around that size() - 2 would have on short input.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += kBase64[(n >> shift) & 63];
    }
    // One or two bytes are left. A single "A" (65) gives n = 0x410000, whose top two groups are
    // both 16, so the output is "QQ==".
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string fromBase64(const std::string& text) {
    std::string out;
    unsigned n = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        const char* at = std::strchr(kBase64, c);
        // strchr also finds the terminating zero of the alphabet, so a zero byte needs its own
        // test. Blanks and line breaks are refused as well.
        if (c == '\0' || !at) throw ConversionError("conteúdo base64 inválido");
        n = (n << 6) | static_cast<unsigned>(at - kBase64);
        bits += 6;
        // A byte is ready once eight bits have gathered. "QQ==" brings 12 bits with the value
        // 1040; 1040 >> 4 is 65, "A", and the four spare bits are dropped at the "=".
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((n >> bits) & 0xFF);
        }
    }
    return out;
}

// "12.5" for 125000 scaled: the shortest exact decimal of a currency value.
std::string currencyText(Currency value) {
    const bool negative = value.scaled < 0;
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose magnitude does
    // not fit a signed number.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.scaled) : value.scaled;
    std::string text = fmt::format("{}{}.{:04}", negative ? "-" : "", magnitude / 10000, magnitude % 10000);
    // Trims the zeros of the four fixed decimals: 125000 starts as "12.5000", and 120000 goes from
    // "12.0000" to "12." and then "12". The point stops the trimming before it reaches whole
    // digits.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The whole text as a number of type T, whatever the process locale.
template <class T>
T parsed(const std::string& text, const char* what) {
    T value{};
    // from_chars stops at the first character it cannot use, so end has to be checked too: "12abc"
    // would otherwise pass as 12. Leading blanks and "+" are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ConversionError("'" + text + "' não é " + what);
    return value;
}

double number(const std::string& text) { return parsed<double>(text, "um número"); }
long long integer(const std::string& text) { return parsed<long long>(text, "um número inteiro"); }

// Reads exactly count digits at a fixed offset, refusing signs, blanks and a text that is too
// short.
int digitsAt(const std::string& text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) throw ConversionError("'" + text + "' não é uma data");
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') throw ConversionError("'" + text + "' não é uma data");
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

Date date(const std::string& text) {
    const Date d{digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2)};
    if (!d.valid()) throw ConversionError("'" + text + "' não é uma data");
    return d;
}

// "yyyymmdd", optionally followed by "Thh:nn:ss" and three digits of milliseconds.
DateTime dateTime(const std::string& text) {
    DateTime dt{date(text.substr(0, 8))};
    if (text.size() == 8) return dt;
    // In "20260301T14:05:09000" the T is at 8, the colons at 11 and 14, and the milliseconds begin
    // at 17. The length test comes first so that these positions exist.
    if (text.size() < 17 || text[8] != 'T' || text[11] != ':' || text[14] != ':')
        throw ConversionError("'" + text + "' não é uma data e hora");
    dt.hour = digitsAt(text, 9, 2);
    dt.minute = digitsAt(text, 12, 2);
    dt.second = digitsAt(text, 15, 2);
    if (text.size() > 17) dt.millisecond = digitsAt(text, 17, text.size() - 17);
    if (dt.hour > 23 || dt.minute > 59 || dt.second > 59 || text.size() > 20)
        throw ConversionError("'" + text + "' não é uma data e hora");
    return dt;
}

bool boolean(const std::string& text) {
    if (strcasecmp(text.c_str(), "TRUE") == 0) return true;
    if (strcasecmp(text.c_str(), "FALSE") == 0) return false;
    throw ConversionError("'" + text + "' não é TRUE nem FALSE");
}

}  // namespace

PacketFieldType PacketTypeOf(FieldType type) {
    for (const TypeName& entry : kTypeNames)
        if (entry.type == type) return entry.name;
    return {"string", nullptr};
}

// Table order decides: "r8" with "Money" hits the Currency entry first, while "r8" with another
// subtype or none falls through to Double.
std::optional<FieldType> FieldTypeOfPacket(const std::string& fieldtype, const std::string& subtype) {
    for (const TypeName& entry : kTypeNames)
        if (fieldtype == entry.name.fieldtype && (!entry.name.subtype || subtype == entry.name.subtype))
            return entry.type;
    return std::nullopt;
}

std::string PacketText(const FieldDef& def, const Variant& value) {
    switch (def.type) {
        case FieldType::Boolean: return value.asBool() ? "TRUE" : "FALSE";
        // "{}" gives the shortest text that reads back as the same double; it may carry an
        // exponent, which number() accepts.
        case FieldType::Double: return fmt::format("{}", value.asDouble());
        case FieldType::Currency: return currencyText(value.asCurrency());
        case FieldType::Date: {
            const Date d = value.asDate();
            return fmt::format("{:04}{:02}{:02}", d.year, d.month, d.day);
        }
        case FieldType::DateTime: {
            const DateTime dt = value.asDateTime();
            return fmt::format("{:04}{:02}{:02}T{:02}:{:02}:{:02}{:03}", dt.date.year, dt.date.month, dt.date.day,
                               dt.hour, dt.minute, dt.second, dt.millisecond);
        }
        case FieldType::Blob: return toBase64(value.asBytes().data);
        // Integers, strings and memos come here. A memo stays plain text although its declared
        // fieldtype is bin.hex.
        default: return value.asString();
    }
}

Variant PacketValue(const FieldDef& def, const std::string& text) {
    switch (def.type) {
        case FieldType::Integer:
        case FieldType::LargeInt: return ToFieldValue(def, Variant(integer(text)));
        case FieldType::Double: return Variant(number(text));
        case FieldType::Currency: return Variant(Currency::fromDouble(number(text)));
        case FieldType::Boolean: return Variant(boolean(text));
        case FieldType::Date: return Variant(date(text));
        case FieldType::DateTime: return Variant(dateTime(text));
        case FieldType::Blob: return Variant(Bytes{fromBase64(text)});
        case FieldType::String:
        case FieldType::Memo: return Variant(text);
    }
    return {};
}

}  // namespace vestrana
