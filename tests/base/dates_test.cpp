#include "base/dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace vestrana {
namespace {

// Sets TZ for the test and puts back the one the suite runs in.
class FusoHorario {
public:
    explicit FusoHorario(const char* fuso) {
        if (const char* atual = std::getenv("TZ")) anterior_ = atual;
        setenv("TZ", fuso, 1);
        tzset();
    }
    ~FusoHorario() {
        if (anterior_) setenv("TZ", anterior_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> anterior_;
};

Date hojeEm(const char* fuso) {
    const FusoHorario f(fuso);
    return today();
}

TEST(Hoje, IsTheDateOnTheUsersCalendarNotInUtc) {
    // Twenty-six hours apart: the two calendars never show the same date.
    const Date oeste = hojeEm("Etc/GMT+12");
    const Date leste = hojeEm("Pacific/Kiritimati");
    EXPECT_GE(leste.serial() - oeste.serial(), 1) << oeste.toString() << " " << leste.toString();
}

TEST(Datas, ParseTheUsersFormOnly) {
    EXPECT_EQ(Date::parse("31/12/2026"), (Date{2026, 12, 31}));
    EXPECT_EQ(Date::parse(" 1/2/2026 "), (Date{2026, 2, 1}));
    for (const char* texto : {"31/02/2026", "2026-12-31", "31/12/26", "", "aa/bb/cccc", "31/12/2026x"})
        EXPECT_FALSE(Date::parse(texto)) << texto;
}

}  // namespace
}  // namespace vestrana
