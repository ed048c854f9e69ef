/*
 * Runs ValidaDatasTrimestre over a table of quarter, start and end texts, with the exercise fixed
 * at 2026. One parameterized test splits on the expected outcome of the row: an accepted row must
 * return without showing a message, a refused one must throw SilentAbort after exactly one
 * informational dialog. The dialog is caught by a ScriptedUi built inside the test body, so no
 * message carries over from one row to the next.
 */
#include "data/valida_datas_trimestre.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/scripted_ui.h"

namespace vestrana {
namespace {

using test::ScriptedUi;

struct CasoTrimestre {
    const char* trimestre;
    const char* dataIni;
    const char* dataFim;
    bool confere;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// CasoTrimestre; a failing case then reads '2' 01/04/2026 a 30/06/2026.
void PrintTo(const CasoTrimestre& caso, std::ostream* os) {
    *os << "'" << caso.trimestre << "' " << caso.dataIni << " a " << caso.dataFim;
}

class ValidaDatasTrimestreTest : public ::testing::TestWithParam<CasoTrimestre> {};

TEST_P(ValidaDatasTrimestreTest, PassesOnlyWhenBothTextsAreTheQuartersBounds) {
    const CasoTrimestre& caso = GetParam();
    ScriptedUi ui;
    if (caso.confere) {
        EXPECT_NO_THROW(ValidaDatasTrimestre(ui, "2026", caso.trimestre, caso.dataIni, caso.dataFim));
        EXPECT_TRUE(ui.messages().empty());
        return;
    }
    EXPECT_THROW(ValidaDatasTrimestre(ui, "2026", caso.trimestre, caso.dataIni, caso.dataFim), SilentAbort);
    // This has to be an ASSERT: the next line indexes the first message, which does not exist when
    // none was shown.
    ASSERT_EQ(ui.messages().size(), 1u);
    const auto& mensagem = ui.messages()[0];
    EXPECT_EQ(mensagem.text,
              "Atenção!\rO relatório não será publicado no Portal Transparência Web.\r"
              "As datas informadas não estão em acordo com o trimestre selecionado.");
    EXPECT_EQ(mensagem.type, DialogType::Information);
    EXPECT_EQ(mensagem.title, "Informação");
    EXPECT_FALSE(mensagem.html);
    EXPECT_TRUE(ui.questions().empty());
}

// Refused rows include the bounds of another quarter, an end one day short, the right days of
// another year, and quarter texts whose first character is not 1 to 4, such as a leading blank.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaDatasTrimestreTest,
    ::testing::Values(CasoTrimestre{"1", "01/01/2026", "31/03/2026", true},
                      CasoTrimestre{"2", "01/04/2026", "30/06/2026", true},
                      CasoTrimestre{"3", "01/07/2026", "30/09/2026", true},
                      CasoTrimestre{"4", "01/10/2026", "31/12/2026", true},
                      // Only the first character names the quarter.
                      CasoTrimestre{"2º TRIMESTRE", "01/04/2026", "30/06/2026", true},
                      // The same dates written another way: texts are compared, not dates.
                      CasoTrimestre{"2", "1/4/2026", "30/06/2026", false},
                      CasoTrimestre{"2", "01/04/2026", "30/6/2026", false},
                      CasoTrimestre{"2", "01/04/2026", "30/06/26", false},
                      CasoTrimestre{"1", "01/04/2026", "30/06/2026", false},
                      CasoTrimestre{"4", "01/10/2026", "30/12/2026", false},
                      CasoTrimestre{"2", "01/04/2025", "30/06/2025", false},
                      CasoTrimestre{"5", "01/01/2026", "31/12/2026", false},
                      CasoTrimestre{"0", "01/01/2026", "31/03/2026", false},
                      CasoTrimestre{" 1", "01/01/2026", "31/03/2026", false},
                      CasoTrimestre{"", "01/01/2026", "31/03/2026", false}));

}  // namespace
}  // namespace vestrana
