#include "base/dates.h"

#include <chrono>
#include <regex>

#include <fmt/format.h>

#include "base/funcoes.h"
#include "base/texto_decimal.h"

namespace vestrana {

bool Date::valid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= UltimoDiaMes(month, year);
}

int Date::serial() const {
    using namespace std::chrono;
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
    using namespace std::chrono;
    const auto now = floor<days>(system_clock::now());
    return Date::fromSerial(static_cast<int>(now.time_since_epoch().count()));
}

}  // namespace vestrana
