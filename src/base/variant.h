#pragma once
// A field or column value: null, or one of the types the datasets and the
// database layer exchange. Conversions between them are lenient (a number
// reads as text, a numeric text reads as a number); a failed one throws
// ConversionError.
#include <cstdint>
#include <string>
#include <variant>

#include "base/dates.h"

namespace vestrana {

// Fixed point with four decimals.
struct Currency {
    std::int64_t scaled = 0;  // value * 10000
    static Currency fromDouble(double value);
    double toDouble() const { return static_cast<double>(scaled) / 10000.0; }
    auto operator<=>(const Currency&) const = default;
};

// Binary content (blob fields).
struct Bytes {
    std::string data;
    bool operator==(const Bytes&) const = default;
};

class Variant {
public:
    using Storage =
        std::variant<std::monostate, std::int64_t, double, bool, std::string, Date, DateTime, Currency, Bytes>;

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(int v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(long v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(long long v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(double v) : value_(v) {}
    Variant(bool v) : value_(v) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(Date v) : value_(v) {}
    Variant(DateTime v) : value_(v) {}
    Variant(Currency v) : value_(v) {}
    Variant(Bytes v) : value_(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const;
    const Storage& storage() const { return value_; }

    std::int64_t asInt64() const;
    int asInt() const { return static_cast<int>(asInt64()); }
    double asDouble() const;       // null reads 0
    bool asBool() const;           // null reads false; "TRUE"/"S"/"1" read true
    std::string asString() const;  // null reads ""; numbers in C notation
    Date asDate() const;
    DateTime asDateTime() const;
    Currency asCurrency() const;
    Bytes asBytes() const;

    // Same kind and value; numbers of different kinds compare by value.
    bool operator==(const Variant& other) const;

private:
    Storage value_;
};

}  // namespace vestrana
