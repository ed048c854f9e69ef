/*
 * Checks small helpers for rounding, month lengths, digit strings and the version text. They are
 * plain calls with fixed inputs, and the rounding cases run from a table. The digit helpers look
 * alike but treat long or invalid text differently, which is what their cases pin down.
 */
#include "base/funcoes.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace vestrana {
namespace {

struct CasoArredonda {
    double valor;
    double esperado;
};

class ArredondaTest : public ::testing::TestWithParam<CasoArredonda> {};

TEST_P(ArredondaTest, RoundsTheExactBinaryValueHalfAwayFromZero) {
    // Exact comparison of doubles: the result must be the very double that the literal names.
    // Since -0.0 equals 0.0, the sign of a zero is not checked.
    EXPECT_EQ(Arredonda(2, GetParam().valor), GetParam().esperado) << GetParam().valor;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArredondaTest,
    ::testing::Values(CasoArredonda{0.125, 0.13}, CasoArredonda{-0.125, -0.13},  // exact halves
                      CasoArredonda{2.675, 2.67}, CasoArredonda{1.005, 1.0},      // doubles just below the half
                      CasoArredonda{2.345, 2.35},                                 // double just above the half
                      CasoArredonda{1234.56 / 1000, 1.23}, CasoArredonda{125.0 / 1000, 0.13},
                      CasoArredonda{-125.0 / 1000, -0.13}, CasoArredonda{2675.0 / 1000, 2.67},
                      CasoArredonda{0.0, 0.0}, CasoArredonda{1e6 + 0.5 / 100, 1000000.01},
                      CasoArredonda{-0.004, -0.0}, CasoArredonda{12.3, 12.3}));

TEST(UltimoDiaMes, KnowsLeapYearsAndDecember) {
    EXPECT_EQ(UltimoDiaMes(2, 2024), 29);
    EXPECT_EQ(UltimoDiaMes(2, 2026), 28);
    // 1900 divides by 100 but not by 400, so it is not a leap year; 2000 divides by 400 and is.
    EXPECT_EQ(UltimoDiaMes(2, 1900), 28);
    EXPECT_EQ(UltimoDiaMes(2, 2000), 29);
    EXPECT_EQ(UltimoDiaMes(12, 2025), 31);
    EXPECT_EQ(UltimoDiaMes(4, 2026), 30);
}

TEST(DigitHelpers, FollowTheSuiteRules) {
    // The punctuation goes first, giving 123456, and then the last four digits are kept.
    EXPECT_EQ(DigitosComZeros("12.345-6", 4), "3456");
    EXPECT_EQ(DigitosComZeros("7", 4), "0007");
    EXPECT_EQ(SoDigitos("1.234/56-a"), "123456");
    EXPECT_EQ(ZerosEsquerda("0007", 4), "0007");
    // Existing zeros do not count towards the width: 0002 at width 1 becomes 2.
    EXPECT_EQ(ZerosEsquerda("0002", 1), "2");
    EXPECT_EQ(ZerosEsquerda(" 12 ", 4), "0012");
    EXPECT_THROW(ZerosEsquerda("12a", 4), ConversionError);
    EXPECT_THROW(ZerosEsquerda("", 4), ConversionError);
    // Too long a text keeps its first four characters here, where DigitosComZeros keeps the last
    // four.
    EXPECT_EQ(CompletaZeros("123456", 4), "1234");
    EXPECT_EQ(CompletaZeros("12", 4), "0012");
    EXPECT_TRUE(TextoEmBranco(""));
    EXPECT_TRUE(TextoEmBranco("   "));
    EXPECT_FALSE(TextoEmBranco("  a "));
    EXPECT_EQ(IIF(true, 1, 2), 1);
    // The explicit type makes the result a string; two literals alone would give pointers.
    EXPECT_EQ(IIF<std::string>(false, "a", "b"), "b");
}

TEST(VersaoArquivo, IsTheStampedFourPartVersion) {
    const std::string versao = VersaoArquivo();
    EXPECT_EQ(std::count(versao.begin(), versao.end(), '.'), 3) << versao;
}

}  // namespace
}  // namespace vestrana
