/*
 * Checks that numbers become text, text becomes numbers and amounts are rounded in the same way
 * whatever locale the process runs in. The test bodies run once for each entry of kLocales: SetUp
 * switches the whole process to that locale and TearDown puts the former one back, so no case
 * leaks its separators into the next.
 */
#include "base/texto_decimal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/display_mask.h"
#include "base/funcoes.h"

namespace vestrana {
namespace {

// The locales the accountants' machines run in, and two with other
// separators: a figure must come out the same in every one.
const char* const kLocales[] = {"C.UTF-8", "pt_BR.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"};

class LocaleDoProcesso : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Copied into a string because the text behind the pointer may be overwritten by the next
        // setlocale call, just below.
        anterior_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << "o locale " << GetParam() << " não está instalado: rode scripts/install-deps.sh";
    }
    void TearDown() override { std::setlocale(LC_ALL, anterior_.c_str()); }

private:
    std::string anterior_;
};

TEST_P(LocaleDoProcesso, AmountsPrintWithBrazilianSeparatorsAlone) {
    EXPECT_EQ(FormatFloat("#,0.00;-#,0.00", 82146500.0), "82.146.500,00");
    EXPECT_EQ(FormatFloat("#,0.00;-#,0.00", -1234567.891), "-1.234.567,89");
    EXPECT_EQ(FormatFloat("#,##0.00", 999.995), "1.000,00");
    EXPECT_EQ(FormatFloat("0.00 %", 89.104), "89,10 %");
    EXPECT_EQ(FormatFloat("0.00", 1234567.5), "1234567,50");
}

TEST_P(LocaleDoProcesso, RoundingIsExact) {
    EXPECT_EQ(Arredonda(2, 80675000.07999998), 80675000.08);
    EXPECT_EQ(Arredonda(2, 0.125), 0.13);
    EXPECT_EQ(Arredonda(2, -2.675), -2.67);  // -2.67499999... in binary
    // Near 1e15 doubles lie 0.125 apart, so the .5 is exact, but 100 times the value passes 2^53:
    // multiplying, rounding and dividing back could lose it.
    EXPECT_EQ(Arredonda(2, 1e15 + 0.5), 1e15 + 0.5);
}

TEST_P(LocaleDoProcesso, TextIsInCNotation) {
    EXPECT_EQ(TextoFixo(1234.5, 2), "1234.50");
    EXPECT_EQ(TextoFixo(-0.004, 2), "-0.00");
    EXPECT_EQ(TextoFixo(595.2755905511812, 6), "595.275591");
    EXPECT_EQ(LeDecimal("1234.56"), 1234.56);
    EXPECT_EQ(LeDecimal("-7"), -7.0);
    EXPECT_EQ(LeDecimal("2.5e3"), 2500.0);
    EXPECT_FALSE(LeDecimal("1234,56"));
    EXPECT_FALSE(LeDecimal("1.234,56"));
    EXPECT_FALSE(LeDecimal("12abc"));
    EXPECT_FALSE(LeDecimal(""));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleDoProcesso, ::testing::ValuesIn(kLocales),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a name:
                             // "pt_BR.UTF-8" becomes "pt_BR_UTF_8".
                             std::string nome = info.param;
                             for (char& c : nome)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return nome;
                         });

}  // namespace
}  // namespace vestrana
