/*
 * Translates engine columns in two independent steps: kindOf() names a column's kind from its
 * type, scale and subtype, and readFieldValue() decodes the raw bytes of a field. Both switch on
 * the same SQL type codes, which must come without the nullable bit or they fall to the default
 * case. Integers pass through scaledValue(), character fields through textValue(), dates and times
 * through the engine's decoders.
 */
#include "data/firebird/type_mapping.h"

#include "base/win1252.h"
#include "data/firebird/raw_value.h"
#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

Date decodeDate(IUtil* util, ISC_DATE raw) {
    unsigned y, m, d;
    util->decodeDate(raw, &y, &m, &d);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// The engine keeps time in ten-thousandths of a second.
DateTime decodeTime(IUtil* util, const Date& date, ISC_TIME raw) {
    // The fraction f counts ten-thousandths, so f / 10 gives whole milliseconds and drops the last
    // digit: 1234 becomes 123.
    unsigned h, mi, s, f;
    util->decodeTime(raw, &h, &mi, &s, &f);
    return {date, static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(f / 10)};
}

Variant scaledValue(std::int64_t raw, int scale) {
    if (scale == 0) return Variant(static_cast<long long>(raw));
    // Currency counts ten-thousandths, so the raw number is multiplied by 10 to the power 4 +
    // scale. Raw 12345 at scale -2 means 123.45 and becomes 12345 * 100 = 1234500.
    if (scale >= -4) {
        std::int64_t factor = 1;
        for (int i = 0; i < 4 + scale; ++i) factor *= 10;
        return Variant(Currency{raw * factor});
    }
    // More than four decimals do not fit Currency. Raw 1234567 at scale -6 is divided by ten six
    // times and gives about 1.234567.
    double value = static_cast<double>(raw);
    for (int i = 0; i < -scale; ++i) value /= 10.0;
    return Variant(value);
}

Variant textValue(std::string raw, unsigned charset) {
    if (charset == kCharsetOctets) return Variant(Bytes{std::move(raw)});
    return Variant(Win1252ToUtf8(raw));
}

}  // namespace

ColumnKind kindOf(unsigned type, int scale, int subType) {
    switch (type) {
        case SQL_TEXT:
        case SQL_VARYING: return ColumnKind::Text;
        // A negative scale marks a NUMERIC or DECIMAL column that the engine stores as an integer.
        case SQL_SHORT: return scale < 0 ? ColumnKind::Numeric : ColumnKind::SmallInt;
        case SQL_LONG: return scale < 0 ? ColumnKind::Numeric : ColumnKind::Integer;
        case SQL_INT64: return scale < 0 ? ColumnKind::Numeric : ColumnKind::BigInt;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return ColumnKind::Double;
        case SQL_TYPE_DATE: return ColumnKind::Date;
        case SQL_TYPE_TIME: return ColumnKind::Time;
        case SQL_TIMESTAMP: return ColumnKind::Timestamp;
        case SQL_BOOLEAN: return ColumnKind::Boolean;
        case SQL_BLOB: return subType == 1 ? ColumnKind::TextBlob : ColumnKind::Blob;
        default: return ColumnKind::Text;
    }
}

Variant readFieldValue(const unsigned char* field, unsigned type, int scale, unsigned length, unsigned charset) {
    IUtil* util = master()->getUtilInterface();
    switch (type) {
        // A CHAR field is read at its full length, so the blanks that pad it stay in the value.
        case SQL_TEXT: return textValue(std::string(reinterpret_cast<const char*>(field), length), charset);
        case SQL_VARYING: {
            // A VARCHAR field starts with its own two-byte length, and the text follows it;
            // `length` is not used here.
            const auto size = rawValue<unsigned short>(field);
            return textValue(std::string(reinterpret_cast<const char*>(field + sizeof size), size), charset);
        }
        case SQL_SHORT: return scaledValue(rawValue<short>(field), scale);
        case SQL_LONG: return scaledValue(rawValue<ISC_LONG>(field), scale);
        case SQL_INT64: return scaledValue(rawValue<ISC_INT64>(field), scale);
        case SQL_FLOAT: return Variant(static_cast<double>(rawValue<float>(field)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return Variant(rawValue<double>(field));
        case SQL_BOOLEAN: return Variant(*field != 0);
        case SQL_TYPE_DATE: return Variant(decodeDate(util, rawValue<ISC_DATE>(field)));
        case SQL_TYPE_TIME: return Variant(decodeTime(util, Date{}, rawValue<ISC_TIME>(field)));
        case SQL_TIMESTAMP: {
            const auto raw = rawValue<ISC_TIMESTAMP>(field);
            return Variant(decodeTime(util, decodeDate(util, raw.timestamp_date), raw.timestamp_time));
        }
        default: return Variant();
    }
}

}  // namespace vestrana::fb
