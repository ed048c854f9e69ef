// The laid-out report on its outputs: a real PDF read back with poppler's
// tools, page images, and the printer (printing to a PDF file).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>

#include "base/errors.h"
#include "engine_test_support.h"
#include "reports/engine/image_exporter.h"
#include "reports/engine/paginator.h"
#include "reports/engine/pdf_exporter.h"
#include "reports/engine/printer_output.h"
#include "reports/engine/report_layout.h"
#include "support/pdf_text.h"
#include "support/qt_app.h"

namespace vestrana::report {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Fill;
using testing::kMoney;


// A picture twice as wide as high, encoded as PNG in memory to stand in the logo field.
std::string PngBytes() {
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

// A quadro-like report: entity block with logo, a title between rules, one
// page per block, amounts in columns, grey band on alternate rows, the page
// number in the footer and a signature in the summary.
class Output : public ::testing::Test {
protected:
    DataSet cliente{"cdsCliente"}, logo{"cdsLogo"}, rows{"cdsQ3"};
    ReportLayout report{rows};
    // The folder and what the tests write into it are removed when the fixture is destroyed.
    QTemporaryDir folder;

    void SetUp() override {
        test::EnsureQtApp();
        // A fatal failure here also keeps the test body from running, so no test writes to a
        // folder that does not exist.
        ASSERT_TRUE(folder.isValid());
        Fill(cliente, {{"CLNT1", FieldType::String, 60}, {"ENDERE", FieldType::String, 60}},
             {{"PREFEITURA MUNICIPAL DE SÃO TESTE", "Rua das Flores, 100"}});
        Fill(logo, {{"LOGO", FieldType::Blob}}, {{Bytes{PngBytes()}}});
        std::vector<std::vector<Variant>> values;
        // Each block gets two rows: the first has a negative amount and a null EMPENHADO, the
        // second has all amounts filled. Both the sign and the empty column can thus be checked on
        // page 1.
        for (int quadro = 1; quadro <= 3; ++quadro) {
            values.push_back({quadro, "RECEITAS CORRENTES", 1234.56, -1234.56, Variant()});
            values.push_back({quadro, "           Imposto Predial e Territorial Urbano", 10.0, 20.5, 30.0});
        }
        Fill(rows, {{"QUADRO", FieldType::Integer}, {"TITULO", FieldType::String, 80}, {"INICIAL", FieldType::Double},
                    {"ATUALIZADO", FieldType::Double}, {"EMPENHADO", FieldType::Double}},
             values);

        Band& header = report.pageHeader;
        header.height = 32;
        header.image({0, 0, 18.5, 18.5}, logo, "LOGO");
        header.text({21, 0, 150, 6}, cliente, "CLNT1", {.size = 12, .bold = true});
        header.text({21, 6, 150, 4}, cliente, "ENDERE");
        header.label({230, 0, 54, 5}, "Anexo III", {.size = 10, .bold = true, .align = Align::Right});
        // 284.3 mm is the full printable width: 297 mm of landscape A4 less two margins of 6.35
        // mm.
        header.hline(0, 21, 284.3);
        header.label({0, 22, 284.3, 5}, "Despesas com Educação", {.size = 11, .bold = true, .align = Align::Center});
        header.label({230, 22, 54, 5}, "R$ 1", {.align = Align::Right});
        // The one text in a serif family; the font test relies on it to find an italic serif face
        // in the PDF.
        header.label({0, 27, 284.3, 4}, "Subtítulo em Times", {.size = 9, .italic = true, .align = Align::Center,
                                                               .family = "Times New Roman"});
        header.hline(0, 31.5, 284.3);

        Group& quadro = report.body.addGroup("QUADRO");
        // Three values of QUADRO with a page each make the three pages that the tests count.
        quadro.newPage = true;
        quadro.header.height = 6;
        quadro.header.label({0, 0, 30, 5}, "Bloco", {.bold = true});
        quadro.header.text({15, 0, 10, 5}, "QUADRO", {.bold = true});

        Band& detail = report.body.detail;
        detail.height = 5;
        // The index starts at 0, so on the first page the grey lies under the second row and the
        // first stays white.
        detail.rect({0, 0, 284.3, 5}, {233, 233, 233}).printWhen = [](const Row& row) { return row.index() % 2 == 1; };
        detail.text({0, 0.5, 150, 4}, "TITULO");
        // A right-aligned amount ends at its box's left edge plus its width: 170 + 20 gives 190 mm
        // here, 212 and 233 mm in the next two columns.
        detail.text({170, 0.5, 20, 4}, "INICIAL", {.align = Align::Right}, kMoney);
        detail.text({192, 0.5, 20, 4}, "ATUALIZADO", {.align = Align::Right}, kMoney);
        detail.text({213, 0.5, 20, 4}, "EMPENHADO", {.align = Align::Right}, kMoney);

        Band& footer = report.pageFooter;
        footer.height = 6;
        footer.hline(0, 0.5, 284.3);
        footer.label({0, 1, 200, 4}, "Despesas com Educação  -  (Layout de acordo com Quadro 3 - AUDESP)", {.size = 7});
        footer.pageNumber({230, 1, 54.3, 4}, {.size = 7, .align = Align::Right});

        report.body.summary.height = 25;
        Region& assinatura = report.body.summary.region({100, 5, 80, 20});
        assinatura.hline(0, 10, 80);
        assinatura.label({0, 11, 80, 4}, "Prefeito Municipal", {.align = Align::Center});
    }

    // Only builds the name; nothing is created, which lets a test name a folder that is not there.
    std::string path(const std::string& name) const { return folder.filePath(QString::fromStdString(name)).toStdString(); }

    // Lays the report out and writes it as a PDF; returns the file's path.
    std::string writePdf(const std::string& name, const std::string& title = "TAVO",
                         const std::string& author = "Vorantis") {
        const std::string file = path(name);
        // The layout is computed at this call, so whatever a test changed in report beforehand is
        // in the file.
        PdfExporter(title, author).write(paginate(report), file);
        return file;
    }
};

TEST_F(Output, PdfCarriesTitleAuthorA4LandscapeAndPrintsPageOfPages) {
    const std::string pdf = writePdf("quadro3.pdf");

    const auto info = test::PdfInfo(pdf);
    EXPECT_EQ(info.at("Title"), "TAVO");
    EXPECT_EQ(info.at("Author"), "Vorantis");
    EXPECT_EQ(info.at("Pages"), "3");
    // 297 and 210 mm times 72 / 25.4 are 841.89 and 595.28 points. Only part of the line is
    // compared because the tool may add the paper's name.
    EXPECT_THAT(info.at("Page size"), HasSubstr("841.89 x 595.28 pts"));
    const std::string text = test::PdfText(pdf);
    for (const char* expected : {"Página 1 de 3", "Página 2 de 3", "Página 3 de 3", "PREFEITURA MUNICIPAL DE SÃO TESTE",
                                 "Despesas com Educação", "1.234,56", "-1.234,56", "Prefeito Municipal"})
        EXPECT_THAT(text, HasSubstr(expected));
}

// Right edges of the three amount columns: 6.35 mm of margin + 190, 212 and 233 mm.
TEST_F(Output, AmountsLineUpRightAlignedAndANullLeavesItsColumnEmpty) {
    const std::string pdf = writePdf("colunas.pdf");

    const auto words = test::PdfWords(pdf);
    // Looks on page 1 only, since the blocks repeat the same amounts on every page. A text not
    // found is reported by name and gives 0, so the comparison that follows fails too instead of
    // stopping the test.
    const auto rightEdgeOf = [&words](const std::string& text) {
        for (const test::PdfWord& word : words)
            if (word.page == 1 && word.text == text) return word.xMax;
        ADD_FAILURE() << text << " not printed";
        return 0.0;
    };
    // Millimetres from the margin to points from the paper's edge: 190 becomes 196.35 mm, or about
    // 556.6 points.
    const auto points = [](double mm) { return (6.35 + mm) * 72 / 25.4; };
    EXPECT_NEAR(rightEdgeOf("1.234,56"), points(190), 0.5);
    EXPECT_NEAR(rightEdgeOf("10,00"), points(190), 0.5);
    EXPECT_NEAR(rightEdgeOf("-1.234,56"), points(212), 0.5);
    EXPECT_NEAR(rightEdgeOf("20,50"), points(212), 0.5);
    EXPECT_NEAR(rightEdgeOf("30,00"), points(233), 0.5);
    const double firstRowTop = [&words] {
        for (const test::PdfWord& word : words)
            if (word.text == "RECEITAS") return word.yMin;
        return 0.0;
    }();
    // Words within a point of the first row's top share its line. None may reach 213 mm, where the
    // EMPENHADO column begins, because that row's value is null.
    for (const test::PdfWord& word : words)
        if (word.page == 1 && std::abs(word.yMin - firstRowTop) < 1) {
            EXPECT_LT(word.xMax, points(213)) << word.text;
        }
}

TEST_F(Output, PortraitPageIsA4Upright) {
    // Set before the layout is computed, since the page size comes from it. Only the paper is
    // checked: the elements still have their landscape widths.
    report.page.orientation = Orientation::Portrait;
    const std::string pdf = writePdf("retrato.pdf");

    EXPECT_THAT(test::PdfInfo(pdf).at("Page size"), HasSubstr("595.28 x 841.89 pts"));
}

TEST_F(Output, PdfUsesTheLiberationFacesForTheWindowsFamilies) {
    const std::string pdf = writePdf("fontes.pdf");

    std::vector<std::string> fonts;
    // An embedded subset has a tag and a plus sign before its name. Without a plus, npos + 1 wraps
    // round to 0 and the name is kept whole.
    for (const std::string& name : test::PdfFonts(pdf)) fonts.push_back(name.substr(name.find('+') + 1));
    EXPECT_THAT(fonts, Contains("LiberationSans"));
    EXPECT_THAT(fonts, Contains("LiberationSans-Bold"));
    EXPECT_THAT(fonts, Contains("LiberationSerif-Italic"));
    // A face from another family would mean that some text had fallen back to a font other than
    // the expected ones.
    for (const std::string& font : fonts) EXPECT_THAT(font, HasSubstr("Liberation"));
}

TEST_F(Output, AuthorWithAccentsAndParenthesesSurvives) {
    // Parentheses and the backslash have a meaning of their own inside PDF strings, and accented
    // letters need a wider encoding; reading the values back shows they were written properly. The
    // doubled backslash is a single one in the text.
    const std::string pdf = writePdf("autor.pdf", "Quadro (3)", "Ação \\ (teste)");

    const auto info = test::PdfInfo(pdf);
    EXPECT_EQ(info.at("Title"), "Quadro (3)");
    EXPECT_EQ(info.at("Author"), "Ação \\ (teste)");
}

TEST_F(Output, PdfThatCannotBeWrittenNamesTheFile) {
    const std::string pdf = path("sem-pasta/quadro.pdf");
    try {
        PdfExporter("TAVO", "Vorantis").write(paginate(report), pdf);
        // Reached only when the write succeeds. FAIL records the failure and leaves the test
        // without throwing, so the handler below does not see it.
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Não foi possível gravar o arquivo " + pdf + ": a pasta não existe. Crie a pasta ou informe outro caminho.");
    }
}

TEST_F(Output, PageImagesAt150DpiHaveTheSizeOfA4AndShowTheGreyBand) {
    const Document document = paginate(report);
    const auto files = ImageExporter(150).write(document, folder.path().toStdString(), "quadro3");

    ASSERT_EQ(files.size(), 3u);
    for (const std::string& file : files) {
        const QImage image(QString::fromStdString(file));
        // At 150 dots per inch 297 mm are 1753.9 pixels and 210 mm are 1240.2, rounded to whole
        // pixels.
        EXPECT_EQ(image.width(), 1754) << file;
        EXPECT_EQ(image.height(), 1240) << file;
    }
    // The second row of a block lies on the grey band, 6.35 + 32 + 6 + 5 mm
    // from the top; sampled where no text is.
    const QImage first(QString::fromStdString(files[0]));
    const auto pixel = [](double mm) { return static_cast<int>(mm / 25.4 * 150); };
    // The point lies 0.2 mm below the row's top, while its texts start at 0.5 mm, so only the
    // background is met. 49.55 mm falls on pixel row 292, just inside the band that starts at
    // about 291.4.
    EXPECT_EQ(first.pixelColor(pixel(6.35 + 100), pixel(6.35 + 32 + 6 + 5 + 0.2)), QColor(233, 233, 233));
    // The same spot one row higher, where the hook prints no rectangle.
    EXPECT_EQ(first.pixelColor(pixel(6.35 + 100), pixel(6.35 + 32 + 6 + 0.2)), QColor(Qt::white));
}

// A text without word wrap that is wider than its box stops at the box's edge.
TEST_F(Output, TextWiderThanItsBoxIsClippedAtItsEdge) {
    // Placed in an empty part of the header, below the address and above the rule at 21 mm, so any
    // dark pixel in the strip belongs to this text.
    report.pageHeader.label({100, 12, 20, 5}, "TEXTO LONGO QUE NÃO CABE NA CAIXA", {.size = 10, .bold = true});
    const QImage page = ImageExporter(150).render(paginate(report), 0);

    const auto pixel = [](double mm) { return static_cast<int>(mm / 25.4 * 150); };
    // Counts the dark pixels of the label's 5 mm strip between two distances from the left margin.
    const auto darkPixelsBetween = [&](double fromMm, double toMm) {
        int dark = 0;
        for (int x = pixel(6.35 + fromMm); x < pixel(6.35 + toMm); ++x)
            for (int y = pixel(6.35 + 12); y < pixel(6.35 + 17); ++y) dark += qGray(page.pixel(x, y)) < 128;
        return dark;
    };
    // Shows that the text was painted at all; otherwise the zero below would also hold on a blank
    // page.
    EXPECT_GT(darkPixelsBetween(100, 120), 100);
    // Starts 0.2 mm past the edge, about one pixel, to leave room for the rounding of the clip.
    EXPECT_EQ(darkPixelsBetween(120.2, 180), 0);
}

TEST_F(Output, PrinterGetsTheSamePagesAsThePdf) {
    const std::string pdf = path("impressora.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // Sending the printer to a PDF file needs no device and lets the result be read back with the
    // same tools.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));

    PrinterOutput(printer).print(paginate(report));

    // Qt's own printer output keeps the paper rounded to whole points.
    const auto info = test::PdfInfo(pdf);
    EXPECT_EQ(info.at("Pages"), "3");
    EXPECT_THAT(info.at("Page size"), ::testing::StartsWith("842 x 595 pts"));
    EXPECT_THAT(test::PdfText(pdf), HasSubstr("Página 3 de 3"));
}

TEST_F(Output, PrinterPrintsOnlyThePagesOfTheDialogsRange) {
    const std::string pdf = path("faixa.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    // The range counts only together with this mode, as when the user picks pages in the print
    // dialog.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));

    PrinterOutput(printer).print(paginate(report));

    EXPECT_EQ(test::PdfInfo(pdf).at("Pages"), "2");
    const std::string text = test::PdfText(pdf);
    // The pages keep the numbers and the total of the whole document; printing a part does not
    // renumber them.
    EXPECT_THAT(text, HasSubstr("Página 2 de 3"));
    EXPECT_THAT(text, HasSubstr("Página 3 de 3"));
    EXPECT_THAT(text, Not(HasSubstr("Página 1 de 3")));

    // A range past the last page prints nothing and says so.
    QPrinter alem(QPrinter::HighResolution);
    alem.setOutputFormat(QPrinter::PdfFormat);
    alem.setOutputFileName(QString::fromStdString(path("alem.pdf")));
    alem.setPrintRange(QPrinter::PageRange);
    alem.setPageRanges(QPageRanges::fromString(QStringLiteral("5-6")));
    // The report has three pages, so the range 5-6 selects none.
    EXPECT_THROW(PrinterOutput(alem).print(paginate(report)), AppError);
}

// A drawing made by other code (the charts) is painted inside its box, at the
// device's resolution, on the page images as in the PDF, where its text stays text.
TEST(DrawingOutput, IsPaintedInsideItsBoxOnEveryOutput) {
    // This test has no fixture, so it makes sure of the Qt application itself.
    test::EnsureQtApp();
    Document document;
    document.pages.emplace_back();
    // The box is in millimetres from the paper's corner, with no margin added, as the probes below
    // show. The function receives the box already converted for the device it paints on.
    document.pages[0].items.push_back(DrawingItem{{100, 50, 40, 20}, [](QPainter& painter, const QRectF& caixa) {
                                                       painter.fillRect(caixa, QColor(200, 0, 0));
                                                       painter.setPen(Qt::white);
                                                       painter.drawText(caixa, Qt::AlignCenter, "DESENHO");
                                                   }});
    const QImage page = ImageExporter(150).render(document, 0);
    const auto pixel = [](double mm) { return static_cast<int>(mm / 25.4 * 150); };
    // Two probes 1 mm inside opposite corners, clear of the centred text, show that the fill
    // covers the box. The two after them, 1 mm outside at the left and below, show that it ends
    // there.
    EXPECT_EQ(page.pixelColor(pixel(101), pixel(51)), QColor(200, 0, 0));
    EXPECT_EQ(page.pixelColor(pixel(139), pixel(69)), QColor(200, 0, 0));
    EXPECT_EQ(page.pixelColor(pixel(99), pixel(51)), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(pixel(101), pixel(71)), QColor(Qt::white));

    QTemporaryDir pasta;
    const std::string pdf = pasta.filePath("desenho.pdf").toStdString();
    PdfExporter("TAVO", "Vorantis").write(document, pdf);
    // Text can be extracted only if it was written as text, so the drawing did not reach the PDF
    // as a picture.
    EXPECT_THAT(test::PdfText(pdf), HasSubstr("DESENHO"));
}

}  // namespace
}  // namespace vestrana::report
