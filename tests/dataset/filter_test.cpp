// The filter language, as tables of expressions against small datasets: the
// selections the generators use, quoted as they write them, and the
// language's own rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "dataset/filter_parser.h"
#include "dataset/like_pattern.h"
#include "dataset_test_support.h"

namespace vestrana {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using test::Fill;
using test::Labels;

// Runs filter expressions against small in-memory datasets and checks which rows stay visible,
// then exercises the parser cache and the LIKE matcher directly. A case pairs an expression with
// the IDs it should leave, and a shared helper sets the expressions in turn and compares the IDs
// from a full cursor walk, so row order counts as well as membership. The dataset must already
// hold its fields and rows when that helper is called. Later tests drive the dataset themselves to
// cover rejected texts, switching filtering on and off, and filters set before the fields exist.
struct FilterCase {
    const char* expression;
    std::vector<int> selected;  // ID of the rows that pass, in order
};

// The cases share one dataset, so each filter replaces the one before it. A wrong selection is a
// non-fatal failure and the remaining cases still run, but an expression that makes setFilter
// throw ends the test there. On return the dataset is still filtered by the last case.
void ExpectSelections(DataSet& ds, const std::vector<FilterCase>& cases) {
    // Switched on once, before the loop, so each setFilter below has to take effect at once.
    ds.setFiltered(true);
    for (const FilterCase& c : cases) {
        // Failures from the whole table come from the same assertion, so the expression in the
        // trace is what tells them apart.
        SCOPED_TRACE(c.expression);
        ds.setFilter(c.expression);
        // Labels restarts at first(), so the cursor position left by the previous case does not
        // matter. The matcher compares length and order too, and an empty list demands that no row
        // passes.
        EXPECT_THAT(Labels(ds), ElementsAreArray(c.selected));
    }
}

// Rows shaped like Quadro 2's (and Quadro 4's, SEQ 7): revenue code and binding.
void FillRevenueRows(DataSet& ds) {
    // A default-constructed Variant is null and marks the empty cells below.
    const Variant n;
    // Many rows differ from a neighbour in one column: 2 and 3 share code 17155101 and group 263
    // and differ only in VINCODIGO. Check a new row against every expression that uses this data,
    // above all the last one, which tests neither QUADRO nor SEQ.
    Fill(ds,
         {{"ID", FieldType::Integer}, {"QUADRO", FieldType::Integer}, {"SEQ", FieldType::Integer},
          {"CODRE", FieldType::String, 20}, {"VINGRUPO", FieldType::String, 3}, {"VINCODIGO", FieldType::String, 3},
          {"FONGRUPO", FieldType::String, 3}},
         {
             {1, 2, 3, "17515001", "261", "005", "02"},  {2, 2, 3, "17155101", "263", "001", "02"},
             {3, 2, 3, "17155101", "263", "002", "02"},  {4, 2, 3, "17155001", "263", "002", "02"},
             {5, 2, 3, "17155001", "263", "001", "02"},  {6, 2, 3, "17155301", "261", "004", "02"},
             {7, 2, 3, "11120000", "261", "001", "02"},  {8, 2, 3, n, n, n, n},  // a title row
             {9, 2, 4, "17150000", "263", "001", "02"},  {10, 2, 4, "17150000", "263", "005", "02"},
             {11, 2, 4, n, n, n, n},                     {12, 2, 3, "17155201", "263", "003", "02"},
             {13, 1, 3, "17515001", "261", "005", "02"}, {14, 1, 2, "13210000", "253", "001", "01"},
             {15, 1, 2, "13210000", "252", "001", "01"}, {16, 1, 2, "13210000", "211", "001", "01"},
             {17, 1, 2, "13219999", "241", "002", "04"}, {18, 1, 2, "13210000", "211", "001", "02"},
             {19, 2, 2, "13210000", "241", "001", "03"}, {20, 1, 2, "13215000", "221", "001", "03"},
             {21, 1, 2, "17000000", "221", "001", "03"}, {22, 1, 1, "17180000", "200", "001", "02"},
             {23, 1, 1, "13210000", "299", "001", "05"}, {24, 1, 1, "17000000", "208", "001", "02"},
             {25, 1, 1, n, "286", "001", "05"},          {26, 1, 1, "17000000", "286", "001", "03"},
             {27, 1, 1, "13200000", "280", "001", "02"}, {28, 1, 1, "17000000", "213", "001", "05"},
             {29, 2, 1, "17000000", "200", "001", "02"}, {30, 2, 7, n, "251", n, n},
             {31, 2, 7, n, "262", n, n},                 {32, 2, 7, n, "270", n, n},
             {33, 2, 7, n, "210", n, n},                 {34, 2, 7, n, "110", n, n},
             {35, 1, 7, n, "251", n, n},                 {36, 2, 7, n, "200", n, n},
             {37, 2, 6, n, "200", n, n},                 {38, 2, 7, n, "211", n, n},
             {39, 2, 7, n, n, n, n},
         });
}

// Prefixes are written in two ways here, as LIKE with '%' and as '=' or '<>' with a trailing '*',
// and both have to work within long chains of AND, OR and NOT.
TEST(GeneratorFilters, RevenueAndBalanceSelections) {
    DataSet ds("Q2");
    FillRevenueRows(ds);
    // In the first case, NOT (code AND NOT binding) lets a code through only with its own binding:
    // row 2 (17155101, 263/001) passes and row 3 (263/002) does not. In the second, row 11 passes
    // because its null cells make each comparison fail and NOT reverses that. The long
    // consolidation case drops row 25, whose null CODRE fails '<>', row 23, whose code starts with
    // 1321, and row 24, whose group 208 is not listed.
    ExpectSelections(
        ds,
        {
            // FUNDEB principal, yield and received (Quadro 5)
            {"QUADRO = 2 AND SEQ = 0003 AND (CODRE LIKE '175150%' OR CODRE LIKE '1715%') AND NOT (CODRE LIKE "
             "'17155101%' AND NOT (VINGRUPO = '263' AND VINCODIGO='001')) AND NOT (CODRE LIKE '17155001%' AND NOT "
             "(VINGRUPO = '263' AND VINCODIGO='002')) AND NOT (CODRE LIKE '17155201%' AND NOT (VINGRUPO = '263' AND "
             "VINCODIGO='003')) AND NOT (CODRE LIKE '17155301%' AND NOT (VINGRUPO = '263' AND VINCODIGO='004'))",
             {1, 2, 4, 12}},
            {"QUADRO = 2 AND SEQ = 0004 AND NOT (VINGRUPO = '263' AND VINCODIGO='001') AND NOT (VINGRUPO = '263' "
             "AND VINCODIGO='002') AND NOT (VINGRUPO = '263' AND VINCODIGO='003') AND NOT (VINGRUPO = '263' AND "
             "VINCODIGO='004')",
             {10, 11}},
            {"QUADRO = 2 AND SEQ = 0003 AND NOT (CODRE = '17155201*' AND NOT (VINGRUPO = '263' AND VINCODIGO = "
             "'003')) AND NOT (CODRE = '17155101*' AND NOT (VINGRUPO = '263' AND VINCODIGO = '001')) AND NOT (CODRE "
             "= '17155001*' AND NOT (VINGRUPO = '263' AND VINCODIGO = '001'))",
             {1, 2, 5, 6, 7, 8, 12}},
            // applications of binding group 253 (Quadro 5.1)
            {"QUADRO = 1 AND SEQ = 0002 AND VINGRUPO = '253*'", {14}},
            // financial gains of own resources (Quadro 6)
            {" (SEQ = 0002) AND ((FONGRUPO = '01') or (FONGRUPO = '03') or (FONGRUPO = '04')) AND ((VINGRUPO = "
             "'211') OR (VINGRUPO = '241')) AND (CODRE LIKE '1321%')",
             {16, 17, 19}},
            {" (SEQ = 0002) AND ((FONGRUPO = '01')  or (FONGRUPO = '03') or (FONGRUPO = '04')) AND (VINGRUPO = "
             "'221') AND (CODRE LIKE '1321%')",
             {20}},
            // linked resources: receipts and balances (consolidation)
            {" (QUADRO = 1) AND (SEQ = 0001)  AND ((VINGRUPO = '200') or (VINGRUPO = '201') or (VINGRUPO = '202') "
             "or (VINGRUPO = '203') or (VINGRUPO = '204')  OR (VINGRUPO = '205') or (VINGRUPO = '206') OR (VINGRUPO "
             "= '207') or (VINGRUPO = '210')  or (VINGRUPO = '212')  OR (VINGRUPO = '213') or (VINGRUPO = '220') OR "
             "(VINGRUPO = '230') OR (VINGRUPO = '232') OR (VINGRUPO = '233') or (VINGRUPO = '240')  or (VINGRUPO = "
             "'242')  OR (VINGRUPO = '243') or (VINGRUPO = '280') OR (VINGRUPO = '281') or (VINGRUPO = '282')  or "
             "(VINGRUPO = '283')  OR (VINGRUPO = '284') or (VINGRUPO = '285') OR (VINGRUPO = '286') or (VINGRUPO = "
             "'287')  or (VINGRUPO = '288')  OR (VINGRUPO = '291') or (VINGRUPO = '292') OR (VINGRUPO = '293') or "
             "(VINGRUPO = '294')  or (VINGRUPO = '295')  OR (VINGRUPO = '296') or (VINGRUPO = '297') OR (VINGRUPO = "
             "'298') or (VINGRUPO = '299'))  AND (CODRE <> '1321*') AND ((FONGRUPO = '02' ) or (FONGRUPO = '05'))",
             {22, 27, 28}},
            {" (QUADRO = 2) AND (SEQ = 0007) AND  (VINGRUPO = '2*') AND  (VINGRUPO = '200' OR VINGRUPO = '210' OR "
             "VINGRUPO = '220' OR   VINGRUPO = '230' OR VINGRUPO = '240' OR VINGRUPO = '25*' OR VINGRUPO = '26*')",
             {30, 31, 33, 36}},
            {"(CODRE <> '1321*')", {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 21, 22, 24, 26, 27, 28, 29}},
        });
}

TEST(GeneratorFilters, LineSelectionsByQuadroAndSeq) {
    DataSet ds("Q1");
    // SEQ 22 appears under three QUADRO values, in rows 6, 14 and 18, so the combined conditions
    // must use both fields to find row 14 alone.
    Fill(ds, {{"ID", FieldType::Integer}, {"QUADRO", FieldType::Integer}, {"SEQ", FieldType::Integer}},
         {{1, 1, 1},   {2, 1, 2},   {3, 1, 2},   {4, 1, 3},   {5, 1, 21},  {6, 1, 22},
          {7, 1, 30},  {8, 1, 31},  {9, 1, 40},  {10, 1, 50}, {11, 2, 61}, {12, 2, 61},
          {13, 1, 21}, {14, 3, 22}, {15, 3, 23}, {16, 3, 24}, {17, 3, 25}, {18, 2, 22}});
    // Leading zeros do not change a number or make it octal: 0061 means 61 and finds rows 11 and
    // 12. The last two cases split the rows at 21, with rows 5 and 13, which hold exactly 21, on
    // the '<=' side.
    ExpectSelections(ds, {
                             {"QUADRO = 3 AND SEQ = 0022", {14}},
                             {"QUADRO = 3 AND SEQ = 0023", {15}},
                             {"QUADRO = 3 AND SEQ = 0024", {16}},
                             {"QUADRO = 3 AND SEQ = 0025", {17}},
                             {"SEQ = 0061", {11, 12}},
                             {" SEQ = 0002 ", {2, 3}},
                             {"SEQ = 0031", {8}},
                             {"SEQ = 0040", {9}},
                             {" (SEQ = 0002) ", {2, 3}},
                             {" (SEQ = 0030) ", {7}},
                             {" (SEQ = 0050) ", {10}},
                             {" SEQ = 1 ", {1}},
                             {"SEQ = 3", {4}},
                             {" (SEQ  <= 21) ", {1, 2, 3, 4, 5, 13}},
                             {" (SEQ  > 21) ", {6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}},
                         });
}

TEST(GeneratorFilters, RowSelectionsByOrdem) {
    DataSet ds("Q5");
    // 9 and 10 occur twice, so equality has to return both rows: 9 is in rows 9 and 11, 10 in rows
    // 10 and 12.
    const int ordens[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 11, 30, 31, 32, 40, 41, 42, 43};
    std::vector<std::vector<Variant>> rows;
    // ID is the position counted from 1, and the bound of 20 must stay equal to the number of
    // entries in ordens.
    for (int i = 0; i < 20; ++i) rows.push_back({i + 1, ordens[i]});
    Fill(ds, {{"ID", FieldType::Integer}, {"ORDEM", FieldType::Integer}}, rows);
    // Several conditions come back with different blanks or parentheses and must select the same
    // rows. The OR chain has no outer parentheses and gathers rows 14, 15 and 16.
    ExpectSelections(ds, {
                             {"ORDEM = 9", {9, 11}},
                             {" (ORDEM = 1) ", {1}},
                             {" (ORDEM = 2) ", {2}},
                             {" (ORDEM = 3) ", {3}},
                             {" (ORDEM = 4)", {4}},
                             {" (ORDEM = 5)", {5}},
                             {" (ORDEM = 6)", {6}},
                             {" (ORDEM = 7)", {7}},
                             {" (ORDEM = 8)", {8}},
                             {" (ORDEM = 9)", {9, 11}},
                             {" (ORDEM = 10)", {10, 12}},
                             {" (ORDEM = 1)", {1}},
                             {" (ORDEM = 2)", {2}},
                             {" (ORDEM = 3)", {3}},
                             {" (ORDEM = 30) OR  (ORDEM = 31) OR  (ORDEM = 32) ", {14, 15, 16}},
                             {" ORDEM = 41 ", {18}},
                             {" ORDEM = 42 ", {19}},
                             {" ORDEM = 43 ", {20}},
                             {" ORDEM = 40 ", {17}},
                             {" ORDEM = 11 ", {13}},
                             {" ORDEM = 10 ", {10, 12}},
                         });
}

// --- the language itself

class FilterLanguage : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a filter set in one test does not reach
    // the next.
    DataSet ds{"cds"};
    void SetUp() override {
        const Variant n;
        // Currency is built from ten-thousandths, so 105000 is 10.5 and -20000 is -2. Row 3 is
        // null in all fields but ID, to show how null behaves in each kind of comparison.
        // COD_EMPRESA holds both "1" and "10", so an equality that matched prefixes without a '*'
        // would be caught.
        Fill(ds,
             {{"ID", FieldType::Integer}, {"SEQ", FieldType::Integer}, {"CODRE", FieldType::String, 20},
              {"NOME", FieldType::String, 40}, {"VALOR", FieldType::Currency}, {"TAXA", FieldType::Double},
              {"ATIVO", FieldType::Boolean}, {"DATA", FieldType::Date}, {"conta", FieldType::String, 10},
              {"conta_xml", FieldType::String, 10}, {"dv_conta_xml", FieldType::String, 2},
              {"COD_EMPRESA", FieldType::String, 6}, {"FOTO", FieldType::Blob}},
             {{1, 61, "0061", "D'ÁVILA", Currency{105000}, 0.25, true, Date{2026, 3, 1}, "12345", "1234", "5", "1", n},
              {2, 7, "13210000", "JOSÉ", Currency{-20000}, 1.5, false, Date{2025, 12, 31}, "99", "1234", "6", "0", n},
              {3, n, n, n, n, n, n, n, n, n, n, n, n},
              {4, 21, "ABC", "ana", Currency{0}, n, false, Date{2026, 6, 15}, "123999", n, n, "10", n}});
    }
};

TEST_F(FilterLanguage, ComparisonsByFieldType) {
    // The field's type decides how a literal is read: SEQ = '0061' compares as a number and finds
    // 61. A text field against a number also compares by value, so "0061" equals 61, while "ABC"
    // has no value and fails CODRE > 100. Between texts case matters, and '=' without '*' needs
    // the whole text, so '1321' does not find "13210000".
    ExpectSelections(ds, {
                             // numbers, with the literal on either side and leading zeros
                             {"SEQ = 61", {1}},
                             {"seq=0061", {1}},
                             {"SEQ = '0061'", {1}},
                             {"61 = SEQ", {1}},
                             {"7 < SEQ", {1, 4}},
                             {"SEQ >= 21", {1, 4}},
                             {"SEQ > -1", {1, 2, 4}},
                             {"VALOR > 10", {1}},
                             {"VALOR = -2", {2}},
                             {"VALOR = 10.5", {1}},
                             {"TAXA <= 0.25", {1}},
                             // texts: exact, prefix with "*", ordering by bytes, against numbers
                             {"CODRE = '1321'", {}},
                             {"CODRE = '1321*'", {2}},
                             {"CODRE <> '1321*'", {1, 4}},
                             {"CODRE > 'A'", {4}},
                             {"CODRE = 61", {1}},
                             {"CODRE > 100", {2}},
                             {"NOME = 'D''ÁVILA'", {1}},
                             {"NOME = 'ANA'", {}},
                             // patterns
                             {"CODRE LIKE '13_1%'", {2}},
                             {"CODRE NOT LIKE '13%'", {1, 4}},
                             {"CODRE LIKE '%'", {1, 2, 4}},
                             {"NOME LIKE 'D''_VILA'", {1}},
                             {"NOME like 'a%'", {4}},
                             // Booleans and dates
                             {"ATIVO = TRUE", {1}},
                             {"ATIVO = 'FALSE'", {2, 4}},
                             {"DATA >= '01/01/2026'", {1, 4}},
                             // texts other modules build
                             {"conta_xml='1234' and dv_conta_xml='5'", {1}},
                             {"conta_xml='1234'", {1, 2}},
                             {"conta like '123%'", {1, 4}},
                             {" COD_EMPRESA = '1'", {1}},
                         });
}

TEST_F(FilterLanguage, NullNeverPassesAComparisonButNotTurnsThatAround) {
    // Row 3 has a null SEQ: SEQ <> 61 leaves it out, yet NOT (SEQ = 61) lets it in, because the
    // failed comparison counts as plain false and NOT makes it true. The two forms are therefore
    // not interchangeable.
    ExpectSelections(ds, {
                             {"SEQ <> 61", {2, 4}},
                             {"NOT (SEQ = 61)", {2, 3, 4}},
                             {"NOT SEQ = 61", {2, 3, 4}},
                             {"CODRE <> 'X'", {1, 2, 4}},
                             {"NOT CODRE LIKE 'X%'", {1, 2, 3, 4}},
                         });
}

TEST_F(FilterLanguage, PrecedenceParenthesesAndBlanks) {
    // NOT covers the comparison after it and binds tighter than AND. In NOT SEQ = 7 AND SEQ > 20,
    // row 3 passes the first half but its null fails the second, leaving rows 1 and 4.
    ExpectSelections(ds, {
                             {"SEQ = 7 OR SEQ = 61 AND ATIVO = FALSE", {2}},
                             {"(SEQ = 7 OR SEQ = 61) AND ATIVO = FALSE", {2}},
                             {"(SEQ = 7 OR SEQ = 61) AND NOT ATIVO = FALSE", {1}},
                             {"NOT SEQ = 7 AND SEQ > 20", {1, 4}},
                             {"NOT NOT SEQ = 7", {2}},
                             {"  ( SEQ   =   61 )  ", {1}},
                             {"((((SEQ=61))))", {1}},
                         });
}

TEST_F(FilterLanguage, TextsThatCannotBeUsedAreErrorsNamingTheExpression) {
    // Besides broken syntax, the list has well-formed texts that do not fit the fields: an unknown
    // name, a word against an integer, an impossible date, a Blob, and a comparison with no field
    // in it.
    const char* bad[] = {
        "SEQ = ",          "(SEQ = 1",           "SEQ = 1)",      "SEQ 1",          "SEQ = 'abc'",
        "NADA = 1",        "CODRE = 'abc",       "SEQ = 1 AND",   "SEQ # 1",        "1 = 1",
        "CODRE LIKE 5",    "SEQ = 1 OR OR SEQ = 2", "SEQ = 12abc", "CODRE = TRUE",   "DATA = '31/02/2026'",
        "'a' LIKE CODRE",  "FOTO = 'x'",         "SEQ NOT = 1",   "AND = 1",        "SEQ = -'1'",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        try {
            // Filtering is never switched on in this test, so the error has to come from setFilter
            // itself on an open dataset.
            ds.setFilter(text);
            // FAIL returns from the test, so the first text accepted by mistake also stops the
            // loop.
            FAIL() << "accepted";
        } catch (const DataSetError& e) {
            // The message must quote the whole expression exactly as it was given.
            EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + text + "\""));
        }
    }
}

TEST_F(FilterLanguage, ARejectedTextKeepsTheFilterThatWasThere) {
    ds.setFilter("SEQ = 61");
    ds.setFiltered(true);
    // The new text must be checked before the old filter is replaced; otherwise the text or the
    // selection checked below would already have changed.
    EXPECT_THROW(ds.setFilter("SEQ = "), DataSetError);
    EXPECT_EQ(ds.filter(), "SEQ = 61");
    EXPECT_THAT(Labels(ds), ElementsAre(1));
}

TEST_F(FilterLanguage, FilteringOnAndOff) {
    ds.setFilter("SEQ = 7");  // not applied until filtering is on
    EXPECT_EQ(ds.recordCount(), 4);
    // Parks the cursor on row 4, whose SEQ of 21 does not pass, so that switching the filter on
    // has to move it.
    ds.last();
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 2);  // moved to the first row that passes
    // With filtering already on, a new expression also moves the cursor, here from row 2 to row 1.
    ds.setFilter("SEQ = 61");
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 1);
    ds.setFilter("   ");  // blank: nothing filtered
    EXPECT_EQ(ds.recordCount(), 4);
    // Narrows the rows again, so that the final count of 4 can only come from switching filtering
    // off.
    ds.setFilter("SEQ = 61");
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 4);
}

TEST(FilterBinding, AFilterSetBeforeTheFieldsIsCheckedWhenTheDataSetOpens) {
    DataSet early;
    // There are no fields to check the name against yet, so the text is accepted and checked
    // against them in createDataSet.
    early.setFilter("SEQ = 1");
    early.setFiltered(true);
    early.addFieldDef("SEQ", FieldType::Integer);
    early.createDataSet();
    // The new dataset has no rows, so this shows that it opens with the filter on, not that the
    // filter selects anything.
    EXPECT_TRUE(early.isEmpty());

    DataSet wrong;
    wrong.setFilter("NADA = 1");
    wrong.setFiltered(true);
    wrong.addFieldDef("SEQ", FieldType::Integer);
    // The unknown field surfaces here and not at setFilter, so callers that set filters early must
    // expect the error on opening.
    EXPECT_THROW(wrong.createDataSet(), DataSetError);
}

TEST(FilterBinding, ParsedTextsAreCached) {
    // Equal texts must give the same parsed object, not merely an equivalent one, so parsed
    // filters are shared between callers.
    EXPECT_EQ(ParseFilter("QUADRO = 3 AND SEQ = 0022"), ParseFilter("QUADRO = 3 AND SEQ = 0022"));
    // A blank text gives null rather than an error, and users of the result have to allow for
    // that.
    EXPECT_EQ(ParseFilter("  "), nullptr);
}

TEST(LikePattern, UnderscoreIsOneCharacterAndPercentAnyRun) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // "abcbd" against "a%b_" needs the matcher to go back: stopping '%' at the first b leaves "bd"
    // over, so '%' must take "bc" for '_' to match the d. "É" is two bytes in UTF-8 but counts as
    // one character for '_'. '%' may match nothing, as with the empty text, while '_' needs
    // exactly one character.
    const Case cases[] = {
        {"3.1.90.11.00", "_.1.%", true},        {"3.3.90.39.44", "_.1.%", false},
        {"3.1.91.13.00", "_._.91%", true},      {"3.3.90.39.44", "_._.91%", false},
        {"3.1.90.91.09", "_._.__.91%", true},   {"3.1.91.04.00", "_._.__.91%", false},
        {"4.4.90.52.00", "4.4.%", true},        {"aXbXc", "a%b%c", true},
        {"abcbd", "a%b_", true},                {"ab", "a_b", false},
        {"", "%", true},                        {"", "_", false},
        {"É", "_", true},                       {"ÁB", "_B", true},
        {"50%", "50%", true},                   {"abc", "ABC", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesLike(c.text, c.pattern), c.matches) << c.text << " " << c.pattern;
}

}  // namespace
}  // namespace vestrana
