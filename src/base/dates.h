#pragma once
// Calendar dates and date-times as the module uses them: typed by the user
// as "dd/mm/yyyy", bound in SQL as 'dd.mm.yyyy'.
#include <compare>
#include <optional>
#include <string>

namespace vestrana {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool valid() const;
    // Days since 1 January 1970 (negative before it).
    int serial() const;
    static Date fromSerial(int days);
    // Strict "dd/mm/yyyy" (one or two digit day and month accepted).
    static std::optional<Date> parse(const std::string& text);
    std::string toString() const;          // "dd/mm/yyyy"
    std::string toIso() const;             // "yyyy-mm-dd"
    std::string toSqlLiteral() const;      // "'dd.mm.yyyy'"
    auto operator<=>(const Date&) const = default;
};

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    std::string toIso() const;             // "yyyy-mm-ddThh:mm:ss.zzz"
    auto operator<=>(const DateTime&) const = default;
};

// Today's date from the system clock.
Date today();

}  // namespace vestrana
