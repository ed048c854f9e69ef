/*
 * Orders two Variants, settling nulls first, then numbers across storage types, then the rest by
 * storage type and value, and reads plain decimal numbers from text.
 */
#include "dataset/value_compare.h"

#include <charconv>

namespace vestrana {

namespace {

template <class T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareNumbers(const Variant& a, const Variant& b) {
    const auto* ia = std::get_if<std::int64_t>(&a.storage());
    const auto* ib = std::get_if<std::int64_t>(&b.storage());
    // Two integers, or two currencies, are compared exactly; a double has only 53 bits of
    // precision and would make some large neighbours equal.
    if (ia && ib) return threeWay(*ia, *ib);
    const auto* ca = std::get_if<Currency>(&a.storage());
    const auto* cb = std::get_if<Currency>(&b.storage());
    if (ca && cb) return threeWay(ca->scaled, cb->scaled);
    return threeWay(a.asDouble(), b.asDouble());
}

}  // namespace

int CompareValues(const Variant& a, const Variant& b) {
    // The flags are false for null, and false sorts before true, so null comes first and two nulls
    // are equal.
    if (a.isNull() || b.isNull()) return threeWay(!a.isNull(), !b.isNull());
    if (a.isNumber() && b.isNumber()) return compareNumbers(a, b);
    const auto& sa = a.storage();
    const auto& sb = b.storage();
    // Values of different storage types that are not both numbers get a fixed order by storage
    // index, with no conversion. This test also makes std::get<T> below certain to find its type.
    if (sa.index() != sb.index()) return threeWay(sa.index(), sb.index());
    return std::visit(
        [&](const auto& left) -> int {
            using T = std::decay_t<decltype(left)>;
            const auto& right = std::get<T>(sb);
            if constexpr (std::is_same_v<T, Bytes>) return threeWay(left.data, right.data);
            else if constexpr (std::is_same_v<T, std::monostate>) return 0;
            else return threeWay(left, right);
        },
        sa);
}

std::optional<double> ParseDecimal(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    const auto end = text.find_last_not_of(' ');
    const std::string_view body = text.substr(begin, end - begin + 1);
    std::size_t i = (body[0] == '-' || body[0] == '+') ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; i < body.size(); ++i) {
        if (body[i] >= '0' && body[i] <= '9') ++digits;
        else if (body[i] == '.') ++points;
        else return std::nullopt;
    }
    // Refuses "-", "." and "1.2.3", while ".5" and "5." pass.
    if (digits == 0 || points > 1) return std::nullopt;
    // from_chars ignores the process locale (a Qt program may set one with a
    // decimal comma) and takes no "+".
    const std::string_view spelled = body[0] == '+' ? body.substr(1) : body;
    double value = 0;
    std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
    return value;
}

}  // namespace vestrana
