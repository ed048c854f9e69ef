// Texts wider than their box: shortened at a word boundary with an
// ellipsis, figures printed whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "reports/engine/paginator.h"
#include "reports/engine/report_layout.h"
#include "reports/engine/text_layout.h"
#include "support/qt_app.h"

namespace vestrana::report {
namespace {

using ::testing::ElementsAre;
using testing::Fill;
using testing::kEllipsis;
using testing::ItemsOf;


struct ShortenCase {
    Variant value;
    std::string mask;
    std::string fitsUpTo;  // the box holds this text (and an ellipsis)
    std::string expected;
};

void PrintTo(const ShortenCase& c, std::ostream* os) { *os << c.value.asString() << " in " << c.fitsUpTo; }

class Shortening : public ::testing::TestWithParam<ShortenCase> {};

// A text wider than its box is cut at a word boundary and ends in "…", never
// in the middle of a letter; a figure prints whole, since a cut one would be
// another figure.
TEST_P(Shortening, TextsEndAtAWordWithAnEllipsisAndFiguresStayWhole) {
    test::EnsureQtApp();
    const ShortenCase& c = GetParam();
    const TextStyle style{.size = 8, .bold = true};
    const double width = textWidth(c.fitsUpTo + kEllipsis, style) + 0.3;
    DataSet rows;
    const FieldType type = c.value.isNumber() ? FieldType::Double : FieldType::String;
    Fill(rows, {{"CAMPO", type, 100}}, {{c.value}});
    ReportLayout report(rows);
    report.body.detail.height = 4;
    report.body.detail.text({0, 0, width, 4}, "CAMPO", style, c.mask);

    const Document document = paginate(report);
    EXPECT_THAT(ItemsOf<TextItem>(document.pages.at(0)).at(0)->lines, ElementsAre(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shortening,
    ::testing::Values(
        ShortenCase{"ENSINO FUNDAMENTAL - RECURSOS PRÓPRIOS", "", "ENSINO FUNDAMENTAL - RECURSOS",
                    "ENSINO FUNDAMENTAL - RECURSOS" + kEllipsis},
        // Short of the next word's end: back to the boundary before it.
        ShortenCase{"ENSINO FUNDAMENTAL - RECURSOS PRÓPRIOS", "", "ENSINO FUNDAMENTAL - RECURSOS PRÓP",
                    "ENSINO FUNDAMENTAL - RECURSOS" + kEllipsis},
        ShortenCase{"   MERENDA ESTADUAL", "", "   MERENDA EST", "   MERENDA" + kEllipsis},
        ShortenCase{"Fits", "", "Fits", "Fits"},
        // One word wider than the box: cut between letters, still marked.
        ShortenCase{"CONTRIBUIÇÕES", "", "CONTRI", "CONTRI" + kEllipsis},
        ShortenCase{Variant(1234567.89), "#,0.00;-#,0.00", "1.2", "1.234.567,89"},
        ShortenCase{"-1.234.567,89", "", "-1.2", "-1.234.567,89"},
        ShortenCase{"25,50 %", "", "2", "25,50 %"}));

}  // namespace
}  // namespace vestrana::report
