/*
 * Converts calendar dates between typed text, day counts and the display, ISO and SQL forms. Text
 * enters through parse, which yields a Date only once valid has accepted its fields; serial and
 * fromSerial go through std::chrono and undo each other for valid dates. The formatters write the
 * fields as they stand, without checking them.
 */
#include "base/dates.h"

#include <chrono>
#include <ctime>
#include <regex>

#include <fmt/format.h>

#include "base/funcoes.h"
#include "base/texto_decimal.h"

namespace vestrana {

bool Date::valid() const {
    // The month is checked before UltimoDiaMes is called with it, so that call sees only 1 to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= UltimoDiaMes(month, year);
}

int Date::serial() const {
    using namespace std::chrono;
    // An impossible day is not refused here but rolls over: 31/02/2026 gives the count of
    // 03/03/2026.
    return sys_days(std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                    std::chrono::day{static_cast<unsigned>(day)})
        .time_since_epoch()
        .count();
}

Date Date::fromSerial(int days) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::optional<Date> Date::parse(const std::string& text) {
    static const std::regex pattern(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    const auto parte = [&m](int i) { return static_cast<int>(*LeInteiro(m[i].str())); };
    Date d{parte(3), parte(2), parte(1)};
    // 31/02/2026 matches the pattern and is refused only here.
    if (!d.valid()) return std::nullopt;
    return d;
}

std::string Date::toString() const { return fmt::format("{:02}/{:02}/{:04}", day, month, year); }
std::string Date::toIso() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }
std::string Date::toSqlLiteral() const { return fmt::format("'{:02}.{:02}.{:04}'", day, month, year); }

std::string DateTime::toIso() const {
    return fmt::format("{}T{:02}:{:02}:{:02}.{:03}", date.toIso(), hour, minute, second, millisecond);
}

Date today() {
    // The date on the user's calendar, not in UTC: west of Greenwich the UTC
    // date is already tomorrow in the evening.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace vestrana
