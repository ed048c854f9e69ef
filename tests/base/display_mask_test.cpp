/*
 * Runs FormatFloat over a table of masks and values, with a comma for decimals and a dot for
 * thousands.
 */
#include "base/display_mask.h"

#include <gtest/gtest.h>

namespace vestrana {
namespace {

struct CasoMascara {
    const char* mascara;
    double valor;
    const char* esperado;
};

class FormatFloatTest : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(FormatFloatTest, UsesBrazilianSeparators) {
    const auto& caso = GetParam();
    EXPECT_EQ(FormatFloat(caso.mascara, caso.valor, NumberSeparators{',', '.'}), caso.esperado);
}

// A second section after ';' formats negatives and must bring its own minus: "#,0.00;#,0.00" turns
// -1234.56 into 1.234,56, while the single section "#,##0.00" keeps the sign. A value that rounds
// to zero, such as -0.001, loses it.
INSTANTIATE_TEST_SUITE_P(
    Mascaras, FormatFloatTest,
    ::testing::Values(CasoMascara{"#,0.00;-#,0.00", 1234.56, "1.234,56"},
                      CasoMascara{"#,0.00;-#,0.00", -1234.56, "-1.234,56"},
                      CasoMascara{"#,0.00;-#,0.00", 0.0, "0,00"},
                      CasoMascara{"#,0.00;-#,0.00", 1234567.891, "1.234.567,89"},
                      CasoMascara{"#,0.00;-#,0.00", -0.001, "0,00"},
                      CasoMascara{"#,0.00;#,0.00", -1234.56, "1.234,56"},
                      CasoMascara{"#,##0.00", 999.995, "1.000,00"},
                      CasoMascara{"#,##0.00", -5.5, "-5,50"},
                      CasoMascara{"0.00 %", 25.3456, "25,35 %"},
                      CasoMascara{"0.00 %", 1234.5, "1234,50 %"},
                      CasoMascara{"0.00 %", -3.0, "-3,00 %"}));

}  // namespace
}  // namespace vestrana
