// What elements print: masks and nulls, wrapping and stretching texts,
// subreports side by side, hooks changing elements per row, regions, images.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "engine_test_support.h"
#include "support/qt_app.h"
#include "reports/engine/paginator.h"
#include "reports/engine/report_layout.h"
#include "reports/engine/text_layout.h"

namespace vestrana::report {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using testing::Fill;
using testing::kMargin;
using testing::kEllipsis;
using testing::Find;
using testing::ItemsOf;
using testing::Texts;


// Qt needs its application object before fonts can be measured or text laid out, so it is ensured
// before each test body.
class Elements : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureQtApp(); }
};

TEST_F(Elements, MasksFormatNumbersAndANullPrintsNothing) {
    DataSet rows;
    Fill(rows, {{"TITULO", FieldType::String, 10}, {"VALOR", FieldType::Double}, {"PER", FieldType::Double}},
         {{"a", 1234.56, 25.5}, {"b", -1234.56, Variant()}, {"c", Variant(), 0.0}});
    ReportLayout report(rows);
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 20, 5}, "TITULO");
    // The mask has a section for positive and one for negative numbers, parted by the semicolon.
    // It is written with a comma for thousands and a point for decimals, yet prints 1.234,56.
    report.body.detail.text({30, 0, 30, 5}, "VALOR", {.align = Align::Right}, "#,0.00;-#,0.00");
    report.body.detail.text({60, 0, 30, 5}, "PER", {.align = Align::Right}, "0.00 %");

    // Nine cells give seven texts: the two nulls leave no item at all, while 0.0 is a value and
    // prints. The percent mask does not multiply, so 25.5 comes out as 25,50 %.
    EXPECT_THAT(Texts(paginate(report).pages.at(0)),
                ElementsAre("a", "1.234,56", "25,50 %", "b", "-1.234,56", "c", "0,00 %"));
}

// A two-row report whose first text is far too long for its 40 mm box and whose second is short. A
// rule lies 5 mm down the 6 mm band, so any growth of the text shows both in the rule and in where
// the second row starts. Tests set the style through titulo and then paginate.
class Wrapping : public Elements {
protected:
    // Must stay declared before report, which is constructed from it, because members are built in
    // declaration order.
    DataSet rows;
    ReportLayout report{rows};
    DataText* titulo = nullptr;
    const std::string longText = "DEDUÇÕES DA RECEITA PARA FORMAÇÃO DO FUNDEB SOBRE O IMPOSTO TERRITORIAL RURAL";

    void SetUp() override {
        // This override replaces the base SetUp, so the base has to be called for Qt to be ready.
        Elements::SetUp();
        Fill(rows, {{"TITULO", FieldType::String, 100}}, {{longText}, {"curto"}});
        report.body.detail.height = 6;
        titulo = &report.body.detail.text({0, 0, 40, 4}, "TITULO", {.size = 8});
        report.body.detail.hline(0, 5, 40);
    }
};

TEST_F(Wrapping, StretchingTextGrowsTheBandAndPushesWhatLiesBelowIt) {
    titulo->style.wordWrap = true;
    titulo->style.stretch = true;
    const Page page = paginate(report).pages.at(0);

    const TextItem* first = ItemsOf<TextItem>(page).at(0);
    ASSERT_GE(first->lines.size(), 3u);
    // Everything below moves by the height gained over the 4 mm box. If the text grew to 10 mm,
    // the gain would be 6: the rule would go from 5 to 11 mm and the second row from 6 to 12 mm
    // below the margin.
    const double grown = first->lineHeight * static_cast<double>(first->lines.size());
    EXPECT_DOUBLE_EQ(first->box.height, grown);
    const LineItem* rule = ItemsOf<LineItem>(page).at(0);
    EXPECT_DOUBLE_EQ(rule->y1, kMargin + 5 + (grown - 4));
    EXPECT_DOUBLE_EQ(Find(page, "curto")->box.y, kMargin + 6 + (grown - 4));
}

TEST_F(Wrapping, WrappedTextWithoutStretchKeepsTheLinesThatFitItsBox) {
    titulo->style.wordWrap = true;
    const Page page = paginate(report).pages.at(0);

    // The line kept says that more follows.
    const TextItem* first = ItemsOf<TextItem>(page).at(0);
    // The 4 mm box has room for a single line at this size, and without stretch the remaining
    // lines are dropped.
    ASSERT_THAT(first->lines, SizeIs(1));
    const std::string& line = first->lines[0];
    ASSERT_GT(line.size(), kEllipsis.size());
    EXPECT_EQ(line.substr(line.size() - kEllipsis.size()), kEllipsis);
    // A match of rfind at position 0 means the line, less its ellipsis, is the start of the long
    // text: the cut takes words from the end only.
    EXPECT_EQ(longText.rfind(line.substr(0, line.size() - kEllipsis.size()), 0), 0u);
    // The width includes the ellipsis, so room for it must be made by dropping text. The 0.05 mm
    // allows for rounding in the measurement.
    EXPECT_LE(textWidth(line, first->style), 40 + 0.05);
    EXPECT_DOUBLE_EQ(Find(page, "curto")->box.y, kMargin + 6);
}

TEST_F(Elements, TextWithoutWrapKeepsItsLineWholeWithItsLeadingBlanks) {
    DataSet rows;
    Fill(rows, {{"TITULO", FieldType::String, 100}}, {{"           IPTU  sobre a propriedade"}});
    ReportLayout report(rows);
    report.body.detail.text({0, 0, 100, 4}, "TITULO");

    // The blanks in front serve as indentation in these titles; neither they nor the double blank
    // between the words may be collapsed.
    EXPECT_THAT(ItemsOf<TextItem>(paginate(report).pages.at(0)).at(0)->lines,
                ElementsAre("           IPTU  sobre a propriedade"));
}

// One case: the row counts of the two subreports and where the heading below them must land.
struct SideBySideCase {
    int leftRows;
    int rightRows;
    double expectedHeadingTop;  // from the band's top
};

class SideBySide : public Elements, public ::testing::WithParamInterface<SideBySideCase> {};

// Two subreports of 5 mm rows in a 10 mm box, a heading under them.
TEST_P(SideBySide, WhatLiesBelowMovesWithTheTallerSubreport) {
    const SideBySideCase& c = GetParam();
    // Builds one-column rows numbered from 1, such as L1, L2, L3, so the last row can be found by
    // its text.
    const auto names = [](const char* prefix, int count) {
        std::vector<std::vector<Variant>> values;
        for (int i = 1; i <= count; ++i) values.push_back({prefix + std::to_string(i)});
        return values;
    };
    DataSet left("cdsQ6A"), right("cdsQ6B"), main("cdsQ6C");
    Fill(left, {{"NOME", FieldType::String, 10}}, names("L", c.leftRows));
    Fill(right, {{"NOME", FieldType::String, 10}}, names("R", c.rightRows));
    Fill(main, {{"TITULO", FieldType::String, 10}}, {{"linha"}});
    ReportLayout report(main);
    Band& title = report.body.title;
    title.height = 15;
    Subreport& leftReport = title.subreport({0, 0, 100, 10}, left);
    leftReport.bands.detail.height = 5;
    leftReport.bands.detail.text({0, 0, 50, 5}, "NOME");
    Subreport& rightReport = title.subreport({150, 0, 100, 10}, right);
    rightReport.bands.detail.height = 5;
    rightReport.bands.detail.text({2, 0, 50, 5}, "NOME");
    // The heading starts right under the 10 mm boxes, so it moves as soon as the taller subreport
    // needs more or less than 10 mm.
    title.label({0, 10, 100, 5}, "DESPESAS");
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");

    const Page page = paginate(report).pages.at(0);

    EXPECT_DOUBLE_EQ(Find(page, "DESPESAS")->box.y, kMargin + c.expectedHeadingTop);
    // The main row follows the title band, which ends with the 5 mm heading, so it shifts by the
    // same amount.
    EXPECT_DOUBLE_EQ(Find(page, "linha")->box.y, kMargin + c.expectedHeadingTop + 5);
    const std::string lastRight = "R" + std::to_string(c.rightRows);
    // Rows keep their own 5 mm step whatever the other side does: with six rows the last starts at
    // 25 mm.
    EXPECT_DOUBLE_EQ(Find(page, lastRight)->box.y, kMargin + 5.0 * (c.rightRows - 1));
    // The text's 2 mm count from the subreport's left edge at 150 mm.
    EXPECT_DOUBLE_EQ(Find(page, lastRight)->box.x, kMargin + 152);
}

// Six rows take 30 mm, 20 more than the box, so the heading goes from 10 to 30 mm whichever side
// is taller. One row on each side takes only 5 mm, and the heading moves up to 5 mm: the boxes
// shrink as well as grow.
INSTANTIATE_TEST_SUITE_P(Cases, SideBySide,
                         ::testing::Values(SideBySideCase{3, 6, 30}, SideBySideCase{6, 3, 30},
                                           SideBySideCase{1, 1, 5}));

TEST_F(Elements, SubreportTextBoundToTheMainDatasetPrintsTheRowTheMainReportStandsOn) {
    DataSet main, itens;
    Fill(main, {{"QUADRO", FieldType::Integer}}, {{1}, {2}});
    Fill(itens, {{"NOME", FieldType::String, 10}}, {{"x"}});
    ReportLayout report(main);
    // The two main rows differ in QUADRO, so each opens a group and prints a header of its own.
    Group& quadro = report.body.addGroup("QUADRO");
    quadro.header.height = 5;
    Subreport& sub = quadro.header.subreport({0, 0, 100, 5}, itens);
    sub.bands.detail.height = 5;
    sub.bands.detail.text({0, 0, 20, 5}, "NOME");
    // Naming the dataset binds this text to main; the text above, given only a field name, reads
    // the subreport's own rows.
    sub.bands.detail.text({20, 0, 20, 5}, main, "QUADRO");

    // The subreport runs through its rows afresh in each header, hence x twice, and doing so does
    // not move main off the row whose number is printed.
    EXPECT_THAT(Texts(paginate(report).pages.at(0)), ElementsAre("x", "1", "x", "2"));
}

TEST_F(Elements, BlockTallerThanAPageIsCutBetweenRowsAndLosesNone) {
    std::vector<std::vector<Variant>> values;
    // Fifty rows of 5 mm need 250 mm, more than the 210 mm height of the landscape page, so the
    // summary cannot be kept whole by moving it to a new page.
    for (int i = 1; i <= 50; ++i) values.push_back({"n" + std::to_string(i)});
    DataSet many, main;
    Fill(many, {{"NOME", FieldType::String, 10}}, values);
    Fill(main, {{"TITULO", FieldType::String, 10}}, {{"linha"}});
    ReportLayout report(main);
    report.pageFooter.height = 5;
    report.pageFooter.pageNumber({0, 0, 50, 5});
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");
    report.body.summary.height = 5;
    Subreport& sub = report.body.summary.subreport({0, 0, 100, 5}, many);
    sub.bands.detail.height = 5;
    sub.bands.detail.text({0, 0, 50, 4}, "NOME");

    const Document document = paginate(report);

    ASSERT_EQ(document.pages.size(), 2u);
    int printed = 0;
    for (const Page& page : document.pages)
        for (const TextItem* text : ItemsOf<TextItem>(page)) {
            // Only the rows of the subreport start with n; this leaves out the main row and the
            // page number.
            if (text->lines.at(0).front() != 'n') continue;
            ++printed;
            // No row may reach into the 5 mm footer above the bottom margin. The tiny allowance is
            // for floating-point sums.
            EXPECT_LE(text->box.bottom(), 210 - kMargin - 5 + 1e-9) << text->lines[0];
        }
    // A row dropped or printed twice at the page break would change this count.
    EXPECT_EQ(printed, 50);
    EXPECT_DOUBLE_EQ(Find(document.pages[1], "Página 2 de 2")->box.y, 210 - kMargin - 5);
}

TEST_F(Elements, RowFunctionsSetBoldPerRowAndAlternateTheGreyBand) {
    DataSet rows;
    Fill(rows, {{"TITULO", FieldType::String, 60}},
         {{"RECEITAS CORRENTES"}, {"           IPTU"}, {"           ISS"}, {"TOTAL DE RECEITAS"}});
    ReportLayout report(rows);
    Band& detail = report.body.detail;
    detail.height = 5;
    // Indices start at 0, so the odd ones are the second and fourth rows, whose tops lie at 5 and
    // 15 mm.
    detail.rect({0, 0, 280, 5}, {233, 233, 233}).printWhen = [](const Row& row) { return row.index() % 2 == 1; };
    detail.text({0, 0, 100, 5}, "TITULO").styleOf = [](const Row& row) {
        // A title is bold when something other than a blank stands in its first ten characters.
        // RECEITAS CORRENTES qualifies at once, while IPTU lies behind at least ten blanks and
        // stays plain. Taking ten characters of a shorter title is harmless: substr returns what
        // there is.
        return TextStyle{.bold = row.text("TITULO").substr(0, 10).find_first_not_of(' ') != std::string::npos};
    };

    const Page page = paginate(report).pages.at(0);

    std::vector<bool> bold;
    for (const TextItem* text : ItemsOf<TextItem>(page)) bold.push_back(text->style.bold);
    EXPECT_THAT(bold, ElementsAre(true, false, false, true));
    const auto bands = ItemsOf<RectItem>(page);
    ASSERT_THAT(bands, SizeIs(2));
    EXPECT_DOUBLE_EQ(bands[0]->box.y, kMargin + 5);
    EXPECT_DOUBLE_EQ(bands[1]->box.y, kMargin + 15);
    EXPECT_EQ(bands[0]->fill->red, 233);
}

TEST_F(Elements, RegionsShowOrHideTheirElementsTogetherPlacedFromTheRegionCorner) {
    DataSet rows, assinatura;
    Fill(rows, {{"TITULO", FieldType::String, 10}}, {{"x"}});
    Fill(assinatura, {{"NOME_ESQUERDA", FieldType::String, 40}, {"NOME_DIREITA", FieldType::String, 40},
                      {"FAZ_ESQUERDA", FieldType::Boolean}, {"FAZ_DIREITA", FieldType::Boolean}},
         {{"Fulano", "Beltrano", true, false}});
    ReportLayout report(rows);
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");
    report.body.summary.height = 20;
    // Children are placed from the region's corner: a text at 6 mm in a region at 5 mm prints 11
    // mm below the top of the summary.
    Region& esquerda = report.body.summary.region({10, 5, 80, 15});
    esquerda.hline(0, 5, 80);
    esquerda.text({0, 6, 80, 4}, assinatura, "NOME_ESQUERDA", {.align = Align::Center});
    Region& direita = report.body.summary.region({190, 5, 80, 15});
    direita.text({0, 6, 80, 4}, assinatura, "NOME_DIREITA", {.align = Align::Center});
    // What the report module reads before the layout runs.
    assinatura.first();
    // Copied into locals, so the hooks below do not depend on where the dataset stands during
    // pagination. The hooks hold references, so the locals must live until paginate returns.
    const bool fazEsquerda = assinatura.fieldByName("FAZ_ESQUERDA").asBoolean();
    const bool fazDireita = assinatura.fieldByName("FAZ_DIREITA").asBoolean();
    esquerda.printWhen = [&](const Row&) { return fazEsquerda; };
    direita.printWhen = [&](const Row&) { return fazDireita; };

    const Page page = paginate(report).pages.at(0);

    // Beltrano is absent although its own element carries no condition: the region's hook decides
    // for all it contains.
    EXPECT_THAT(Texts(page), ElementsAre("x", "Fulano"));
    EXPECT_DOUBLE_EQ(Find(page, "Fulano")->box.x, kMargin + 10);
    // The 5 mm detail row, the region's 5 mm and the text's 6 mm add up.
    EXPECT_DOUBLE_EQ(Find(page, "Fulano")->box.y, kMargin + 5 + 5 + 6);
    EXPECT_DOUBLE_EQ(ItemsOf<LineItem>(page).at(0)->y1, kMargin + 5 + 5 + 5);
}

// Encodes a plain picture in memory, giving the same kind of bytes a blob field holds. The
// conversion to a string goes by size, so zero bytes inside the PNG survive.
std::string PngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

TEST_F(Elements, ImageFromABlobKeepsItsProportionsCentredInItsBox) {
    DataSet rows, logo;
    Fill(rows, {{"TITULO", FieldType::String, 10}}, {{"x"}});
    Fill(logo, {{"LOGO", FieldType::Blob}}, {{Bytes{PngBytes(200, 100)}}});
    ReportLayout report(rows);
    report.pageHeader.height = 20;
    report.pageHeader.image({0, 0, 18.5, 18.5}, logo, "LOGO");

    const Page page = paginate(report).pages.at(0);
    const auto images = ItemsOf<ImageItem>(page);
    ASSERT_THAT(images, SizeIs(1));
    // A 200 by 100 picture in an 18.5 mm square is limited by its width: 18.5 wide and 9.25 high.
    // The 9.25 mm left over is split in two, which puts the top at 4.625.
    EXPECT_DOUBLE_EQ(images[0]->box.width, 18.5);
    EXPECT_DOUBLE_EQ(images[0]->box.height, 9.25);
    EXPECT_DOUBLE_EQ(images[0]->box.y, kMargin + 4.625);
    // Only the box is scaled; the picture keeps its own pixels for the output to draw.
    EXPECT_EQ(images[0]->image.width(), 200);
}

TEST_F(Elements, MissingOrUnreadableImagePrintsNothing) {
    // A null blob and bytes that cannot be decoded end alike: the report is still laid out,
    // without an image and without an error.
    for (const Variant& stored : {Variant(), Variant(Bytes{"not a picture"})}) {
        DataSet rows, logo;
        Fill(rows, {{"TITULO", FieldType::String, 10}}, {{"x"}});
        Fill(logo, {{"LOGO", FieldType::Blob}}, {{stored}});
        ReportLayout report(rows);
        report.pageHeader.height = 20;
        report.pageHeader.image({0, 0, 18.5, 18.5}, logo, "LOGO");
        EXPECT_THAT(ItemsOf<ImageItem>(paginate(report).pages.at(0)), SizeIs(0)) << stored.asString();
    }
}

}  // namespace
}  // namespace vestrana::report
