// Laying out reports: groups and page breaks, kept-together groups, sums
// computed ahead of a group's rows, page numbers and the no-data page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "base/errors.h"
#include "engine_test_support.h"
#include "support/qt_app.h"
#include "reports/engine/paginator.h"
#include "reports/engine/report_layout.h"

namespace vestrana::report {
namespace {

using ::testing::ElementsAre;
using testing::Fill;
using testing::kMargin;
using testing::kMoney;
using testing::Find;
using testing::PageOf;
using testing::Texts;


// Base of the other fixtures here, so that EnsureQtApp runs before a test lays anything out. A
// derived fixture with its own SetUp must call this one, as GroupSums does.
class Pagination : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureQtApp(); }
};

// Three blocks, each starting a page; header and footer on every page.
TEST_F(Pagination, GroupThatStartsANewPageGivesOnePagePerGroupWithPageOfPages) {
    DataSet rows("cdsQ1");
    Fill(rows, {{"QUADRO", FieldType::Integer}, {"TITULO", FieldType::String, 40}},
         {{1, "a"}, {1, "b"}, {1, "c"}, {2, "d"}, {2, "e"}, {3, "f"}});
    ReportLayout report(rows);
    report.pageHeader.height = 10;
    report.pageHeader.label({0, 0, 100, 5}, "CABEÇALHO");
    report.pageFooter.height = 5;
    report.pageFooter.pageNumber({200, 0, 80, 5}, {.align = Align::Right});
    Group& quadro = report.body.addGroup("QUADRO");
    quadro.newPage = true;
    quadro.header.height = 5;
    quadro.header.text({0, 0, 20, 5}, "QUADRO");
    report.body.detail.height = 5;
    report.body.detail.text({10, 0, 50, 5}, "TITULO");

    const Document document = paginate(report);

    ASSERT_EQ(document.pages.size(), 3u);
    // Texts lists items in the order they were laid out, not by their place on the paper: the page
    // footer comes right after the page header, before the group header and the rows.
    EXPECT_THAT(Texts(document.pages[0]), ElementsAre("CABEÇALHO", "Página 1 de 3", "1", "a", "b", "c"));
    EXPECT_THAT(Texts(document.pages[1]), ElementsAre("CABEÇALHO", "Página 2 de 3", "2", "d", "e"));
    EXPECT_THAT(Texts(document.pages[2]), ElementsAre("CABEÇALHO", "Página 3 de 3", "3", "f"));
    // The 10 mm page header pushes the group header down from the margin. The footer stands on the
    // lower margin of a page 210 mm high: 210 - 6.35 - 5 puts its top at 198.65 mm.
    EXPECT_DOUBLE_EQ(Find(document.pages[1], "2")->box.y, kMargin + 10);
    EXPECT_DOUBLE_EQ(Find(document.pages[1], "Página 2 de 3")->box.y, 210 - kMargin - 5);
}

struct KeepCase {
    bool keepTogether;
    int secondGroupRows;
    int expectedPageOfSecondGroup;
};

class KeepTogether : public Pagination, public ::testing::WithParamInterface<KeepCase> {};

// 15 rows of 10 mm leave 47.3 mm of the 197.3 mm page body.
TEST_P(KeepTogether, GroupMovesToTheNextPageOnlyWhenKeptAndFittingAnEmptyPage) {
    const KeepCase& c = GetParam();
    std::vector<std::vector<Variant>> values;
    for (int i = 1; i <= 15; ++i) values.push_back({"A", "A" + std::to_string(i)});
    for (int i = 1; i <= c.secondGroupRows; ++i) values.push_back({"B", "B" + std::to_string(i)});
    DataSet rows;
    Fill(rows, {{"GRUPO", FieldType::String, 5}, {"TITULO", FieldType::String, 5}}, values);
    ReportLayout report(rows);
    report.body.addGroup("GRUPO").keepTogether = c.keepTogether;
    report.body.detail.height = 10;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");

    const Document document = paginate(report);

    EXPECT_EQ(PageOf(document, "A15"), 0);
    EXPECT_EQ(PageOf(document, "B1"), c.expectedPageOfSecondGroup);
    // A group that moved starts at the very top: this layout has no page header, so its first row
    // stands on the margin.
    if (c.expectedPageOfSecondGroup == 1) {
        EXPECT_DOUBLE_EQ(Find(document.pages[1], "B1")->box.y, kMargin);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepTogether,
                         ::testing::Values(KeepCase{false, 8, 0},   // flows on: B1 to B4 fit page 1
                                           KeepCase{true, 8, 1},    // 80 mm do not fit 47.3 mm
                                           KeepCase{true, 4, 0},    // 40 mm fit
                                           KeepCase{true, 25, 0}))  // taller than a page: no use moving
;

// Blocks that mean nothing alone at the foot or the head of a page. The page
// body is 197.3 mm; rows are 10 mm, heads and totals 5 mm.
class Stranding : public Pagination {
protected:
    DataSet rows;
    // Null until Build has run, so AddSignatures and AddGroup may only be called after it. A
    // second Build would replace the layout and lose what was added to it.
    std::unique_ptr<ReportLayout> report;

    // `perGroup` rows in each of the groups named.
    void Build(const std::vector<std::pair<std::string, int>>& groups) {
        // Titles are the group's name and a number from 1, so {"A", 18} gives A1 to A18. Group
        // names must differ, as PageOf stops at the first match.
        std::vector<std::vector<Variant>> values;
        for (const auto& [group, count] : groups)
            for (int i = 1; i <= count; ++i) values.push_back({group, group + std::to_string(i)});
        Fill(rows, {{"GRUPO", FieldType::String, 5}, {"TITULO", FieldType::String, 5}}, values);
        report = std::make_unique<ReportLayout>(rows);
        report->body.detail.height = 10;
        report->body.detail.text({0, 0, 50, 5}, "TITULO");
    }

    void AddSignatures(double height) {
        report->body.summary.height = height;
        // The label's top is 10 mm above the end of the band, so height must be at least 10: a
        // summary of 30 mm has it at 20, one of 60 mm at 50.
        report->body.summary.label({0, height - 10, 50, 5}, "Assinatura");
    }

    Group& AddGroup() {
        Group& group = report->body.addGroup("GRUPO");
        group.header.height = 5;
        // The prefix keeps the caption apart from the row titles, because Find compares the whole
        // text: G:B is the header, B1 a row.
        group.header.label({0, 0, 50, 5}, "").captionOf = [](const Row& row) { return "G:" + row.text("GRUPO"); };
        return group;
    }
};

// One layout and the zero-based pages its texts must land on. keptTogether and total have an
// effect only when grouped is set, since the test reads them inside that branch.
struct TieCase {
    const char* what;
    std::vector<std::pair<std::string, int>> groups;
    bool grouped;
    bool keptTogether;
    bool total;
    double signatures;  // height of the summary, 0 for none
    std::vector<std::pair<std::string, int>> pageOf;
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TieCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const TieCase& c, std::ostream* os) { *os << c.what; }

class Ties : public Stranding, public ::testing::WithParamInterface<TieCase> {};

TEST_P(Ties, NothingIsLeftAloneAtAPageBreak) {
    const TieCase& c = GetParam();
    Build(c.groups);
    if (c.grouped) {
        Group& group = AddGroup();
        group.keepTogether = c.keptTogether;
        if (c.total) {
            group.footer.height = 5;
            group.footer.label({0, 0, 50, 5}, "TOTAL:");
        }
    }
    if (c.signatures > 0) AddSignatures(c.signatures);
    const Document document = paginate(*report);
    for (const auto& [text, page] : c.pageOf) EXPECT_EQ(PageOf(document, text), page) << text;
}

// The breaks follow from the 197.3 mm. Group header: 185 mm leave 12.3, and after B's head of 5
// only 7.3, too little for a row of 10. Total: 195 mm leave 2.3, less than the 5 of the footer, so
// A19 goes along with it. Signatures: 180 + 30 = 210 mm do not fit, so A18 goes along. Kept group:
// 140 + 60 = 200 mm exceed the body by 2.7, and a kept group cannot give up just its last row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ties,
    ::testing::Values(
        // A ends at 185 mm: B's head fits, its first row does not.
        TieCase{"group header", {{"A", 18}, {"B", 3}}, true, false, false, 0, {{"A18", 0}, {"G:B", 1}, {"B1", 1}}},
        // 195 mm of rows: the total would be alone on page 2.
        TieCase{"total", {{"A", 19}}, true, false, true, 30,
                {{"A18", 0}, {"A19", 1}, {"TOTAL:", 1}, {"Assinatura", 1}}},
        // 180 mm of rows, 30 mm of signatures.
        TieCase{"signatures", {{"A", 18}}, false, false, false, 30, {{"A17", 0}, {"A18", 1}, {"Assinatura", 1}}},
        // 105 + 35 mm, then 60 mm of signatures: B goes whole, not its last row.
        TieCase{"kept group", {{"A", 10}, {"B", 3}}, true, true, false, 60,
                {{"A10", 0}, {"G:B", 1}, {"B1", 1}, {"Assinatura", 1}}}));

TEST_F(Stranding, ContinuationHeadsPrintAtopEveryPageTheGroupContinuesOn) {
    // Page 1 takes the header and 19 rows (5 + 190 = 195 mm), page 2 the continuation head and A20
    // to A38, page 3 the head, A39 to A45 and the whole of B (5 + 70 + 5 + 20 = 100 mm).
    Build({{"A", 45}, {"B", 2}});
    Group& group = AddGroup();
    group.continuation.height = 5;
    group.continuation.label({0, 0, 50, 5}, "").captionOf = [](const Row& row) { return "Valor " + row.text("GRUPO"); };
    const Document document = paginate(*report);

    ASSERT_EQ(document.pages.size(), 3u);
    // The first page has the header itself; the others begin with the heads.
    EXPECT_EQ(Texts(document.pages[0]).front(), "G:A");
    EXPECT_THAT(Texts(document.pages[0]), ::testing::Not(::testing::Contains("Valor A")));
    for (const auto& [page, firstRow] : {std::pair{1, "A20"}, std::pair{2, "A39"}}) {
        EXPECT_EQ(Texts(document.pages[page]).front(), "Valor A") << page;
        EXPECT_DOUBLE_EQ(Find(document.pages[page], "Valor A")->box.y, kMargin) << page;
        EXPECT_DOUBLE_EQ(Find(document.pages[page], firstRow)->box.y, kMargin + 5) << page;
    }
    // B opens and ends on the last page: its heads never repeat.
    EXPECT_THAT(Texts(document.pages[2]), ::testing::Contains("G:B"));
    EXPECT_THAT(Texts(document.pages[2]), ::testing::Not(::testing::Contains("Valor B")));
}

class GroupSums : public Pagination {
protected:
    // The initializer of report uses rows, so rows must be declared first. It is still empty at
    // that moment: SetUp fills it afterwards, and the layout has to pick up the content when
    // paginate runs.
    DataSet rows{"cdsQ6C"};
    ReportLayout report{rows};

    void SetUp() override {
        Pagination::SetUp();
        // G2 mixes a value with a null, G3 has nothing but a null. This separates a sum that skips
        // nulls, 1234.5, from a sum with no value at all, which must print nothing rather than
        // 0,00.
        Fill(rows, {{"GRUPO", FieldType::String, 5}, {"SUBGRUPO", FieldType::String, 5}, {"TITULO", FieldType::String, 5},
                    {"VALOR", FieldType::Double}},
             {{"G1", "S1", "r1", 10.0},
              {"G1", "S1", "r2", 20.0},
              {"G1", "S2", "r3", 5.0},
              {"G2", "S3", "r4", 1234.5},
              {"G2", "S3", "r5", Variant()},
              {"G3", "S4", "r6", Variant()}});
        // Groups nest in the order they are added: GRUPO is the outer one and groups()[0],
        // SUBGRUPO the inner one and groups()[1].
        Group& grupo = report.body.addGroup("GRUPO");
        grupo.header.height = 5;
        grupo.header.text({0, 0, 20, 5}, "GRUPO");
        grupo.header.sum({100, 0, 30, 5}, "VALOR", kMoney, {.align = Align::Right});
        grupo.footer.height = 5;
        grupo.footer.label({0, 0, 20, 5}, "Total");
        grupo.footer.sum({100, 0, 30, 5}, "VALOR", kMoney);
        Group& subgrupo = report.body.addGroup("SUBGRUPO");
        subgrupo.header.height = 5;
        subgrupo.header.text({5, 0, 20, 5}, "SUBGRUPO");
        subgrupo.header.sum({100, 0, 30, 5}, "VALOR", kMoney);
        report.body.detail.height = 5;
        report.body.detail.text({10, 0, 20, 5}, "TITULO");
        report.body.detail.text({100, 0, 30, 5}, "VALOR", {}, kMoney);
        report.body.summary.height = 5;
        report.body.summary.sum({100, 0, 30, 5}, "VALOR", kMoney);
    }
};

TEST_F(GroupSums, HeadersPrintTheSumsOfTheirRowsAboveThemAndEveryValueNullPrintsNothing) {
    const Document document = paginate(report);

    ASSERT_EQ(document.pages.size(), 1u);
    // ElementsAre allows no extra entries, so a null must add no text item at all, not even an
    // empty one: r5 is followed directly by Total. The last figure is the summary, 10 + 20 + 5 +
    // 1234.5.
    EXPECT_THAT(Texts(document.pages[0]),
                ElementsAre("G1", "35,00", "S1", "30,00", "r1", "10,00", "r2", "20,00", "S2", "5,00", "r3", "5,00",
                            "Total", "35,00",                                              //
                            "G2", "1.234,50", "S3", "1.234,50", "r4", "1.234,50", "r5",  //
                            "Total", "1.234,50",                                           //
                            "G3", "S4", "r6", "Total",                                     //
                            "1.269,50"));
    EXPECT_LT(Find(document.pages[0], "G1")->box.y, Find(document.pages[0], "r1")->box.y);
}

TEST_F(GroupSums, BandRulesSeeTheRowTheyPrintAndCanHideTheBand) {
    std::vector<std::string> seen;
    Band& footer = report.body.groups()[0]->footer;
    // Both rules push into seen, so the list holds their calls in print order and would also show
    // a rule called twice for one band. Expected are S1 with r1, S2 with r3, the footer of G1 with
    // r3, S3 with r4, the footer of G2 with r5, S4 with r6 and the footer of G3 with r6.
    footer.printWhen = [&seen](const Row& row) {
        seen.push_back(row.text("TITULO"));
        return row.text("GRUPO") == "G2";
    };
    report.body.groups()[1]->header.printWhen = [&seen](const Row& row) {
        seen.push_back(row.text("TITULO"));
        return true;
    };

    const Document document = paginate(report);

    // Subgroup headers see their first row, group footers their last one.
    EXPECT_THAT(seen, ElementsAre("r1", "r3", "r3", "r4", "r5", "r6", "r6"));
    const std::vector<std::string> texts = Texts(document.pages[0]);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Total"), 1);
}

class NoRows : public Pagination {};

TEST_F(NoRows, OnePageSaysThereIsNoDataBetweenHeaderAndFooter) {
    DataSet empty;
    Fill(empty, {{"TITULO", FieldType::String, 10}}, {});
    ReportLayout report(empty);
    report.pageHeader.height = 10;
    report.pageHeader.label({0, 0, 50, 5}, "Anexo I");
    report.pageFooter.height = 5;
    report.pageFooter.pageNumber({0, 0, 50, 5});
    // Title and summary get a height and a label so that their absence from the expected texts
    // proves the no-data page leaves them out.
    report.body.title.height = 5;
    report.body.title.label({0, 0, 50, 5}, "título");
    report.body.summary.height = 5;
    report.body.summary.label({0, 0, 50, 5}, "resumo");
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");

    const Document document = paginate(report);

    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_THAT(Texts(document.pages[0]), ElementsAre("Anexo I", "Página 1 de 1", "Nenhum dado para imprimir"));
}

TEST_F(NoRows, ClosedDatasetCountsAsEmpty) {
    DataSet closed;
    Fill(closed, {{"TITULO", FieldType::String, 10}}, {{"x"}});
    closed.close();
    ReportLayout report(closed);
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");

    EXPECT_THAT(Texts(paginate(report).pages.at(0)), ElementsAre("Nenhum dado para imprimir"));
}

TEST_F(Pagination, ACaptionReadsItsValueAtThePrintAndTheHeaderReadsTheFirstRowOfAnotherDataset) {
    DataSet cliente("cdsCliente");
    // The second client row is there to show that the page header takes the first one: OUTRA must
    // not appear among the texts.
    Fill(cliente, {{"CLNT1", FieldType::String, 40}}, {{"PREFEITURA DE TESTE"}, {"OUTRA"}});
    DataSet rows;
    Fill(rows, {{"TITULO", FieldType::String, 10}}, {{"x"}, {"y"}});
    ReportLayout report(rows);
    report.pageHeader.height = 10;
    report.pageHeader.text({0, 0, 80, 5}, cliente, "CLNT1", {.size = 12, .bold = true});
    std::string unidade = "R$ 1";
    // Captures unidade by reference, so the string has to outlive paginate; a copy would still
    // print R$ 1.
    report.pageHeader.label({250, 5, 30, 5}, "", {.align = Align::Right}).captionOf = [&unidade](const Row&) {
        return unidade;
    };
    report.body.detail.height = 5;
    report.body.detail.text({0, 0, 50, 5}, "TITULO");

    unidade = "R$ 1000";  // set after the layout was declared, before it runs
    EXPECT_THAT(Texts(paginate(report).pages.at(0)), ElementsAre("PREFEITURA DE TESTE", "R$ 1000", "x", "y"));
}

TEST_F(Pagination, UnknownFieldIsALayoutFaultNamingTheFieldAndTheDataset) {
    DataSet rows("cdsQ2");
    Fill(rows, {{"TITULO", FieldType::String, 10}}, {{"x"}});
    ReportLayout report(rows);
    // Declaring the text with an unknown field raises nothing here, outside the try; the fault has
    // to come from paginate.
    report.body.detail.text({0, 0, 50, 5}, "VALOR");

    try {
        paginate(report);
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "O relatório usa o campo VALOR, que não existe no conjunto de dados cdsQ2.");
    }
}

}  // namespace
}  // namespace vestrana::report
