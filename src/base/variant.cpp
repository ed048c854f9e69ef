/*
 * Converts the one value a Variant holds into whatever type the caller asks for. The numeric and
 * text readers visit the storage with one lambda per kind, while the date, currency and binary
 * readers test for their own kind first and then fall back on another reader. Texts become numbers
 * through parseNumber alone, so asInt64, asDouble and asCurrency accept the same ones. Nothing
 * here changes the stored value.
 */
#include "base/variant.h"

#include <cmath>
#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/overloaded.h"

namespace vestrana {

Currency Currency::fromDouble(double value) {
    // Rounds to the nearest ten-thousandth, halves away from zero: 1.23456 becomes 12346, that is
    // 1.2346.
    return {static_cast<std::int64_t>(std::llround(value * 10000.0))};
}

namespace {

// Numbers in texts are in C notation whatever the user's locale.
double parseNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (begin < end && *begin == '+') ++begin;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    // The whole text must be consumed: "1,5" stops at the comma and throws, and so does an empty
    // or blank text.
    if (begin == end || ec != std::errc() || ptr != end) throw ConversionError("'" + text + "' não é um número válido");
    return v;
}

std::string formatDouble(double v) {
    // Whole values below 1e15 are written with neither decimals nor exponent, so 2.0 gives 2; the
    // rest take the shortest text that reads back as the same double.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return fmt::format("{:.0f}", v);
    return fmt::format("{}", v);
}

}  // namespace

// Booleans and dates are not numbers here although asDouble reads them; operator== relies on this
// distinction.
bool Variant::isNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_) ||
           std::holds_alternative<Currency>(value_);
}

// A double or a numeric text is rounded, whereas a Currency drops its decimals: 1.9999 gives 2 as
// a double, but 19999 / 10000 = 1 as a Currency. Dates give their serial number, and null gives 0.
std::int64_t Variant::asInt64() const {
    return std::visit(
        Overloaded{[](std::monostate) -> std::int64_t { return 0; },
                   [](std::int64_t v) { return v; },
                   [](double v) { return static_cast<std::int64_t>(std::llround(v)); },
                   [](bool v) -> std::int64_t { return v ? 1 : 0; },
                   [](const std::string& v) -> std::int64_t {
                       return static_cast<std::int64_t>(std::llround(parseNumber(v)));
                   },
                   [](const Date& v) -> std::int64_t { return v.serial(); },
                   [](const DateTime& v) -> std::int64_t { return v.date.serial(); },
                   [](const Currency& v) -> std::int64_t { return v.scaled / 10000; },
                   [](const Bytes&) -> std::int64_t { throw ConversionError("Campo binário não é número"); }},
        value_);
}

// A DateTime contributes its date's serial only, without the time of day.
double Variant::asDouble() const {
    return std::visit(
        Overloaded{[](std::monostate) { return 0.0; },
                   [](std::int64_t v) { return static_cast<double>(v); },
                   [](double v) { return v; },
                   [](bool v) { return v ? 1.0 : 0.0; },
                   [](const std::string& v) { return parseNumber(v); },
                   [](const Date& v) { return static_cast<double>(v.serial()); },
                   [](const DateTime& v) { return static_cast<double>(v.date.serial()); },
                   [](const Currency& v) { return v.toDouble(); },
                   [](const Bytes&) -> double { throw ConversionError("Campo binário não é número"); }},
        value_);
}

bool Variant::asBool() const {
    return std::visit(Overloaded{[](std::monostate) { return false; },
                                 [](std::int64_t v) { return v != 0; },
                                 [](double v) { return v != 0.0; },
                                 [](bool v) { return v; },
                                 [](const std::string& v) {
                                     return v == "TRUE" || v == "True" || v == "true" || v == "S" ||
                                            v == "s" || v == "1";
                                 },
                                 [](const auto&) { return false; }},
                      value_);
}

std::string Variant::asString() const {
    return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                                 [](std::int64_t v) { return std::to_string(v); },
                                 [](double v) { return formatDouble(v); },
                                 [](bool v) { return std::string(v ? "True" : "False"); },
                                 [](const std::string& v) { return v; },
                                 [](const Date& v) { return v.toString(); },
                                 [](const DateTime& v) { return v.toIso(); },
                                 [](const Currency& v) { return formatDouble(v.toDouble()); },
                                 [](const Bytes& v) { return v.data; }},
                      value_);
}

// Null gives a default Date and an unreadable text throws. Numbers throw as well, even though a
// Date can be read as a number.
Date Variant::asDate() const {
    if (auto d = std::get_if<Date>(&value_)) return *d;
    if (auto dt = std::get_if<DateTime>(&value_)) return dt->date;
    if (auto s = std::get_if<std::string>(&value_)) {
        if (auto d = Date::parse(*s)) return *d;
        throw ConversionError("'" + *s + "' não é uma data válida");
    }
    if (isNull()) return {};
    throw ConversionError("Valor não é uma data");
}

DateTime Variant::asDateTime() const {
    if (auto dt = std::get_if<DateTime>(&value_)) return *dt;
    // Other kinds follow asDate's rules for null, text and failure.
    return DateTime{asDate()};
}

Currency Variant::asCurrency() const {
    if (auto c = std::get_if<Currency>(&value_)) return *c;
    // Integers are scaled directly, which avoids the precision a large one would lose as a double;
    // 3 becomes 30000.
    if (auto i = std::get_if<std::int64_t>(&value_)) return {*i * 10000};
    return Currency::fromDouble(asDouble());
}

Bytes Variant::asBytes() const {
    if (auto b = std::get_if<Bytes>(&value_)) return *b;
    // Other kinds give the bytes of their text form, so null gives empty content.
    return Bytes{asString()};
}

bool Variant::operator==(const Variant& other) const {
    // Null equals only null, not 0 or an empty text.
    if (isNull() || other.isNull()) return isNull() && other.isNull();
    if (isNumber() && other.isNumber()) {
        // Two integers are compared as integers because above 2^53 different ones can become the
        // same double.
        if (std::holds_alternative<std::int64_t>(value_) && std::holds_alternative<std::int64_t>(other.value_))
            return std::get<std::int64_t>(value_) == std::get<std::int64_t>(other.value_);
        return asDouble() == other.asDouble();
    }
    // Outside the numeric case the kinds must match as well: the text "1" differs from the integer
    // 1, and so does true.
    return value_ == other.value_;
}

}  // namespace vestrana
