// The demo database: a complete municipality from the schema, the same
// database for the same request, yearly totals kept to the cent however
// many postings they are spread over, and bad requests refused untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "demo/demo_database.h"
#include "demo/posting_split.h"
#include "data/firebird/connection.h"
#include "support/test_database.h"

namespace vestrana::demo {
namespace {

using test::TemporaryFolder;

// Builds demo databases with CreateDemoDatabase, reopens them over a Firebird connection and
// checks the stored rows by SQL; the tests at the end exercise the posting split, the random
// streams and the count format without a database. Build empties progressOf before it starts, so
// the texts there belong to the last build alone. Tests outside the fixture build into a folder of
// their own. DemoJournalShape instead builds two journals once for its whole suite, and its tests
// only read them.
std::vector<std::string> progressOf;  // progress texts of the last build

// The result is what CreateDemoDatabase returns, which the first test compares with the rows in
// the journal. Mind the order: here the posting count comes before the year, while the request's
// braces take file, year, count, seed.
long long Build(const std::string& file, long long lancamentos, std::uint64_t semente, int exercicio = 2026) {
    progressOf.clear();
    return CreateDemoDatabase({file, exercicio, lancamentos, semente},
                              [](const std::string& text) { progressOf.push_back(text); });
}

// Each call makes a connection of its own and no password is set, so the parameters keep their
// default one. The connection belongs to the caller and goes when the pointer does.
std::unique_ptr<fb::Connection> Open(const std::string& file) {
    fb::ConnectionParams params;
    params.database = file;
    params.user = "SYSDBA";
    auto connection = std::make_unique<fb::Connection>();
    connection->open(params);
    return connection;
}

// The table name is pasted into the SQL, since a parameter cannot stand for a table; pass plain
// identifiers.
long long Count(fb::Connection& c, const std::string& table) {
    return c.query("SELECT COUNT(*) FROM " + table).rows[0][0].asInt64();
}

// The year 2025 differs from Build's default of 2026, so a year that was not passed through would
// show in the checks on MEXER and on the journal's dates.
TEST(DemoDatabase, FillsEveryTableOfOneMunicipalityAndExercise) {
    TemporaryFolder folder("vestrana-demo");
    const long long written = Build(folder.file("DEMO.FDB"), 1500, 7, 2025);
    auto c = Open(folder.file("DEMO.FDB"));

    // The postings asked for, and the single postings the check before signing reports.
    const long long esperados = 1500 + static_cast<long long>(PostingsToReview().size());
    // The returned count includes the review postings, not just the 1500 asked for; the next check
    // holds it against the rows stored.
    EXPECT_EQ(written, esperados);
    EXPECT_EQ(Count(*c, "CONDIA_TCE"), written);
    for (const char* table : {"CADCLI", "LOGO", "VERSAO", "TABEMPRESA", "RECTAB", "FONGRUPO", "VINCODIGO", "TABCATEC",
                              "TABSUBFUNCAO", "DESCON", "DESDIS", "DESPES"})
        EXPECT_GT(Count(*c, table), 0) << table;
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'ASSINATURA_RELATORIO_ENSINO.XML'")
                  .rows[0][0]
                  .asInt(),
              1);

    const auto entity = c->query("SELECT MEXER, CLNT1, CGC, EST, TRANSP_WEB FROM CADCLI").rows;
    ASSERT_EQ(entity.size(), 1u);
    EXPECT_EQ(entity[0][0].asString(), "2025");
    EXPECT_EQ(entity[0][1].asString(), "PREFEITURA MUNICIPAL DE VALE DAS ARAUCÁRIAS");
    EXPECT_EQ(entity[0][2].asString(), "46.523.171/0001-04");

    // A BMP opens with a 14-byte file header and a 40-byte information header, 54 bytes in all, so
    // a larger size means something follows them. The ASSERT also protects the byte reads below.
    const std::string logo = c->query("SELECT LOGO FROM LOGO").rows[0][0].asBytes().data;
    ASSERT_GT(logo.size(), 54u);
    EXPECT_EQ(logo.substr(0, 2), "BM");
    // The file size in a BMP header is little-endian from byte 2: bytes 36 10 00 (hex) give 0x1036
    // = 4150. Three of its four bytes are enough below 16 MB. The casts matter where char is
    // signed, as a byte of 0x80 or more would otherwise turn negative and spoil the sum.
    const auto declaredSize = static_cast<unsigned char>(logo[2]) | static_cast<unsigned char>(logo[3]) << 8 |
                              static_cast<unsigned char>(logo[4]) << 16;
    EXPECT_EQ(declaredSize, logo.size());

    // The year runs from its opening entries to December, as the journal
    // check before every print expects.
    const auto dates = c->query("SELECT MIN(DATAE), MAX(DATAE) FROM CONDIA_TCE").rows[0];
    // The first day must be exactly 1 January, while the last posting may fall on any day of
    // December.
    EXPECT_EQ(dates[0].asDate(), (Date{2025, 1, 1}));
    EXPECT_EQ(dates[1].asDate().year, 2025);
    EXPECT_EQ(dates[1].asDate().month, 12);

    // The revenue codes' digit form is the module's rewrite of the masked code.
    const auto codes = c->query(
        "SELECT COUNT(*) FROM RECTAB WHERE CODRENUMERO = SUBSTRING(CODRE FROM 1 FOR 4)||SUBSTRING(CODRE FROM 6 FOR 2)||"
        "SUBSTRING(CODRE FROM 9 FOR 2)||SUBSTRING(CODRE FROM 12 FOR 2)");
    // The substrings skip positions 5, 8 and 11, so a code shaped 1234.56.78.90 must be stored as
    // 1234567890. Comparing with the full count makes a single wrong row fail, and so does a null,
    // which equals nothing in SQL.
    EXPECT_EQ(codes.rows[0][0].asInt64(), Count(*c, "RECTAB"));

    // New postings continue the numbering.
    c->execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE) VALUES ('2025-12-31', '621200000', 10)");
    // The INSERT names no PK_CONDIA_TCE, so the database has to supply it. The result is written +
    // 1 only if numbering resumes right after the loaded rows.
    EXPECT_EQ(c->query("SELECT MAX(PK_CONDIA_TCE) FROM CONDIA_TCE").rows[0][0].asInt64(), written + 1);

    // The last progress text must show the full count on both sides, review postings included and
    // with dots between thousands.
    const std::string gravados = FormatCount(esperados);
    EXPECT_NE(std::find(progressOf.begin(), progressOf.end(), "Lançamentos gravados: " + gravados + " de " + gravados),
              progressOf.end());
    // The journal's indexes, off during the load, are back on.
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CONDIA_TCE' "
                       "AND RDB$INDEX_INACTIVE = 1")
                  .rows[0][0]
                  .asInt(),
              0);
    // The check above would also pass on a table with no index at all; the count of four rules
    // that out.
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CONDIA_TCE'").rows[0][0].asInt(), 4);
}

// Count and seed both differ between the two files, so equal sums cannot come from equal postings.
TEST(DemoDatabase, KeepsEachMovementsTotalWhateverTheCount) {
    TemporaryFolder folder("vestrana-demo");
    const std::string sql =
        "SELECT SUM(CREDI), SUM(DEBIT), COUNT(*) FROM CONDIA_TCE WHERE BALCO = '621200000' AND CODRE = '11145111' "
        "AND IE = 10";
    Build(folder.file("POUCOS.FDB"), 700, 1);
    Build(folder.file("MUITOS.FDB"), 20000, 99);
    // The connection from Open lives until the end of this statement. Declaring the row with auto
    // copies it in time; a reference into the result would dangle.
    const auto few = Open(folder.file("POUCOS.FDB"))->query(sql).rows[0];
    const auto many = Open(folder.file("MUITOS.FDB"))->query(sql).rows[0];
    // Currency is built here from an integer in ten-thousandths: 523000000000 / 10000 =
    // 52,300,000.
    EXPECT_EQ(few[0].asCurrency(), Currency{523000000000});  // 52,300,000.00
    EXPECT_EQ(many[0].asCurrency(), few[0].asCurrency());
    // Shows that the larger request really did put more postings on this movement; without it the
    // equal sums would prove little.
    EXPECT_LT(few[2].asInt64(), many[2].asInt64());

    // Takes in the whole journal, all accounts and kinds, so a cent lost in some other movement
    // shows here unless another offsets it. The two files must agree; the difference itself is not
    // required to be zero.
    const std::string balance = "SELECT SUM(DEBIT) - SUM(CREDI) FROM CONDIA_TCE";
    EXPECT_EQ(Open(folder.file("POUCOS.FDB"))->query(balance).rows[0][0].asCurrency(),
              Open(folder.file("MUITOS.FDB"))->query(balance).rows[0][0].asCurrency());
}

// A and B share count and seed and must match row for row. C changes the seed alone and must
// differ, which shows that the seed reaches the postings.
TEST(DemoDatabase, SameRequestSameDatabase) {
    TemporaryFolder folder("vestrana-demo");
    Build(folder.file("A.FDB"), 2000, 42);
    Build(folder.file("B.FDB"), 2000, 42);
    Build(folder.file("C.FDB"), 2000, 43);
    // The ORDER BY is needed because the row vectors are compared position by position and SQL
    // promises no order without it.
    const std::string journal =
        "SELECT PK_CONDIA_TCE, DATAE, BALCO, IE, DEBIT, CREDI, CODRE, FONGRUPO, VINGRUPO, VINCODIGO, UG, CONTA, "
        "CONTA_XML, CDCATEC, CDFUNCAO, CDSUBFUNCAO, FICHA_DES, PKEMP FROM CONDIA_TCE ORDER BY PK_CONDIA_TCE";
    const auto a = Open(folder.file("A.FDB"))->query(journal).rows;
    const auto b = Open(folder.file("B.FDB"))->query(journal).rows;
    const auto c = Open(folder.file("C.FDB"))->query(journal).rows;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// Two journals of the same seed, one small and one large enough that the
// larger expense lines spread over several budget lines.
class DemoJournalShape : public ::testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test, so the two large builds are paid
    // for once. Both use seed 3, which leaves the posting count as the one difference between
    // them. Tests share these files and must not write to them, or the outcome would depend on
    // test order.
    static void SetUpTestSuite() {
        folder = new TemporaryFolder("vestrana-demo-forma");
        Build(folder->file("PEQUENO.FDB"), 20000, 3);
        Build(folder->file("GRANDE.FDB"), 60000, 3);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // Opens a new connection at each call, so a test should keep the pointer rather than call
    // again for each query.
    static std::unique_ptr<fb::Connection> Small() { return Open(folder->file("PEQUENO.FDB")); }
    static std::unique_ptr<fb::Connection> Large() { return Open(folder->file("GRANDE.FDB")); }

    // A pointer, so that the folder is created in SetUpTestSuite and not during static
    // initialisation.
    static TemporaryFolder* folder;
};

TemporaryFolder* DemoJournalShape::folder = nullptr;

// The query folds the kinds 4 to 32 into 10 before grouping, so kinds that only the larger journal
// uses do not split a group. Function, subfunction and category come from the posting first and
// from its budget line or commitment when it has none. FICHA_DES and PKEMP stay out of the output:
// they are what the spread changes.
TEST_F(DemoJournalShape, MonthEndFiguresDependNeitherOnTheSizeNorOnTheSpread) {
    // Every value a quadro can test, resolved through the budget line and the
    // commitment as the quadros resolve them, with its sums up to a date (the
    // ordinary kinds, which a larger journal posts under more of, as one).
    const std::string figures =
        "SELECT P.BALCO, IIF(P.IE BETWEEN 4 AND 32, 10, P.IE), P.UG, P.CODRE, P.FONGRUPO, P.VINGRUPO, P.VINCODIGO, P.CONTA, P.CONTA_XML, "
        "COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)), "
        "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)), "
        "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT), D.MODALIDADE, E.CFPRO_ANT, "
        "SUM(P.DEBIT), SUM(P.CREDI) FROM CONDIA_TCE P LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES "
        "LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP WHERE P.DATAE <= ? "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14";
    auto small = Small();
    auto large = Large();
    // The query takes postings up to the date, so each pass compares running totals since the
    // year's start, not one month's movement.
    for (const Date& end : {Date{2026, 1, 31}, Date{2026, 3, 31}, Date{2026, 9, 30}, Date{2026, 12, 31}}) {
        const auto a = small->query(figures, {end}).rows;
        // Two empty results would be equal; this makes sure there is something to compare.
        ASSERT_GT(a.size(), 100u);
        EXPECT_EQ(a, large->query(figures, {end}).rows) << end.month;
    }
    // The larger journal names more commitments for the same figures (budget
    // lines split only at a couple of thousand commitments: ExpenseSpread's test).
    EXPECT_GT(Count(*large, "DESPES"), Count(*small, "DESPES"));
    EXPECT_GE(Count(*large, "DESDIS"), Count(*small, "DESDIS"));
}

TEST_F(DemoJournalShape, LooksLikeAMunicipalitysJournal) {
    auto c = Large();
    // Every key names a row, and a commitment's postings its budget line.
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM CONDIA_TCE P WHERE (P.PKEMP IS NOT NULL AND NOT EXISTS "
                       "(SELECT 1 FROM DESPES E WHERE E.PKEMP = P.PKEMP)) OR (P.FICHA_DES IS NOT NULL AND NOT EXISTS "
                       "(SELECT 1 FROM DESDIS D WHERE D.FICHA = P.FICHA_DES))")
                  .rows[0][0]
                  .asInt64(),
              0);
    // IS DISTINCT FROM also counts a pair where one side is null and the other is not. A plain <>
    // yields unknown there and would let the mismatch through.
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM CONDIA_TCE P JOIN DESPES E ON E.PKEMP = P.PKEMP "
                       "WHERE E.FICHA IS DISTINCT FROM P.FICHA_DES")
                  .rows[0][0]
                  .asInt64(),
              0);
    // About five execution postings to a commitment, each used.
    const auto execution =
        c->query("SELECT COUNT(*), COUNT(DISTINCT PKEMP) FROM CONDIA_TCE WHERE PKEMP IS NOT NULL").rows[0];
    // COUNT(DISTINCT) gives the commitments that postings name. As the first query found no key
    // without a row, equality here means that no commitment is left without postings.
    EXPECT_EQ(execution[1].asInt64(), Count(*c, "DESPES"));
    // The cast comes before the division, as whole-number division would drop the fraction that
    // the limits of 4.5 and 5.5 test.
    const double perCommitment = static_cast<double>(execution[0].asInt64()) / execution[1].asDouble();
    EXPECT_GT(perCommitment, 4.5);
    EXPECT_LT(perCommitment, 5.5);
    // Most postings in the accounts the quadros read.
    const auto quadros = c->query(
        "SELECT COUNT(*) FROM CONDIA_TCE WHERE BALCO STARTING '52' OR BALCO STARTING '62' OR BALCO STARTING '853' "
        "OR BALCO STARTING '1111' OR BALCO STARTING '821' OR BALCO STARTING '8991' OR BALCO STARTING '892'");
    // STARTING matches on a prefix, so '52' takes in all accounts below it. The share has an upper
    // limit too: some postings must lie outside these accounts.
    const double share = quadros.rows[0][0].asDouble() / static_cast<double>(Count(*c, "CONDIA_TCE"));
    EXPECT_GT(share, 0.70);
    EXPECT_LT(share, 0.85);
}

// A refusal has to come before anything is written: an existing file keeps its bytes, and a bad
// year or count leaves no file behind.
TEST(DemoDatabase, RefusesBadRequestsAndLeavesFilesAlone) {
    TemporaryFolder folder("vestrana-demo");
    const std::string existing = folder.file("EXISTE.FDB");
    // The unnamed stream is destroyed at the semicolon, so the text is flushed and the file closed
    // before Build sees it.
    std::ofstream(existing) << "conteúdo";
    EXPECT_THROW(Build(existing, 1000, 1), AppError);
    std::ifstream in(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "conteúdo");

    struct Case {
        long long lancamentos;
        int exercicio;
    };
    // Two years out of range, 1999 and 2100, then a count of zero with a good year. The file name
    // is the same each time, so a file left by one case could make the next one fail for the wrong
    // reason; the exists check catches that.
    for (const Case& bad : {Case{1000, 1999}, Case{1000, 2100}, Case{0, 2026}}) {
        const std::string file = folder.file("NOVO.FDB");
        EXPECT_THROW(Build(file, bad.lancamentos, 1, bad.exercicio), AppError) << bad.exercicio;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(PostingSplit, CountsAddUpAndEveryLineGetsOne) {
    // The amounts are equal, so only the date and the volume can set the counts apart. A has a
    // fixed date, B the default volume, C three times as much and D almost none.
    const std::vector<JournalLine> lines = {
        {.balco = "A", .side = Side::Debit, .valor = 10, .data = {1, 1}},
        {.balco = "B", .side = Side::Debit, .valor = 10},
        {.balco = "C", .side = Side::Debit, .valor = 10, .volume = 3},
        {.balco = "D", .side = Side::Debit, .valor = 10, .volume = 0.0001},
    };
    // A and D take one each, leaving 999 for B and C. At one to three that is about 250 and 749, a
    // ratio of 2.996, inside the tolerance of 0.05.
    const auto counts = PostingCounts(lines, 1001);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], 1001);
    EXPECT_NEAR(static_cast<double>(counts[2]) / counts[1], 3.0, 0.05);
    // Fewer postings than lines: one each.
    EXPECT_EQ(PostingCounts(lines, 2), (std::vector<long long>{1, 1, 1, 1}));
}

TEST(PostingSplit, SpreadsAYearToTheCentOverItsMonths) {
    const JournalLine line{.balco = "621200000", .side = Side::Credit, .valor = 1234567.89};
    std::vector<std::int64_t> monthsOfTwelve;  // each month's amount with one posting a month
    // The counts sit below, at and just above one posting a month, then far beyond it. 12 must
    // stay ahead of the larger ones, because its pass fills monthsOfTwelve, which they are
    // compared with.
    for (long long count : {1LL, 5LL, 12LL, 13LL, 1000LL, 4321LL}) {
        LineSplitter splitter(line, count, DemoRandom(3));
        std::int64_t total = 0;
        long long postings = 0;
        std::vector<int> months;
        std::vector<std::int64_t> monthCents(12, 0);
        for (int month = 1; month <= 12; ++month) {
            // firstOfMonth gives the index of a month's first posting, so the difference between
            // neighbours is the number in that month. December asks for month 13, which has to
            // give the total count. The splitter keeps its place between calls to next, so the
            // months must be walked in order.
            for (long long n = splitter.firstOfMonth(month + 1) - splitter.firstOfMonth(month); n > 0; --n) {
                // The argument is the last day the posting may take, as the two checks below show.
                const auto posting = splitter.next(28);
                EXPECT_GE(posting.day, 1);
                EXPECT_LE(posting.day, 28);
                // A share may round to zero cents but must not go negative.
                EXPECT_GE(posting.cents, 0);
                total += posting.cents;
                monthCents[month - 1] += posting.cents;
                ++postings;
                months.push_back(month);
            }
        }
        // 1234567.89 is 123456789 cents. Adding whole cents leaves no rounding to hide a
        // difference.
        EXPECT_EQ(total, 123456789) << count;
        EXPECT_EQ(postings, count);
        // Even a single posting falls in January. Where the last one falls is checked only from 12
        // postings on.
        EXPECT_EQ(months.front(), 1) << count;
        if (count == 12) monthsOfTwelve = monthCents;
        if (count >= 12) {
            EXPECT_EQ(months.back(), 12) << count;
            // A figure at a month's end does not depend on the journal's size.
            EXPECT_EQ(monthCents, monthsOfTwelve) << count;
        }
    }
}

// With the date 7 March, March starts at index 0 and April at 1, so the one posting is index 0 and
// belongs to March. It keeps day 7 although 31 is allowed, and the whole amount: 10.01 becomes
// 1001 cents.
TEST(PostingSplit, KeepsAFixedDateLineWhole) {
    const JournalLine line{.balco = "521110100", .side = Side::Debit, .valor = 10.01, .data = {3, 7}};
    LineSplitter splitter(line, 1, DemoRandom(3));
    EXPECT_EQ(splitter.firstOfMonth(3), 0);
    EXPECT_EQ(splitter.firstOfMonth(4), 1);
    const auto posting = splitter.next(31);
    EXPECT_EQ(posting.day, 7);
    EXPECT_EQ(posting.cents, 1001);
}

TEST(DemoRandom, IsTheSameEverywhereForTheSameSeed) {
    // mt19937_64's 10000th output for the default seed is fixed by the standard.
    std::mt19937_64 reference;
    // Skipping 9999 outputs makes the next call return the 10000th.
    reference.discard(9999);
    EXPECT_EQ(reference(), 9981545732273789042ULL);
    // The same pair of numbers must give the same stream; changing the second from 17 to 18 must
    // give another.
    DemoRandom a = DemoRandom::stream(5, 17), b = DemoRandom::stream(5, 17), c = DemoRandom::stream(5, 18);
    std::vector<std::int64_t> va, vb, vc;
    // The generators take turns, so state shared between them would make a and b drift apart.
    for (int i = 0; i < 50; ++i) {
        va.push_back(a.between(1, 6));
        vb.push_back(b.between(1, 6));
        vc.push_back(c.between(1, 6));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    for (auto v : va) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
}

// 999 and 1000 lie on either side of the first dot, and 2000000 needs two.
TEST(FormatCount, GroupsThousandsWithDots) {
    EXPECT_EQ(FormatCount(0), "0");
    EXPECT_EQ(FormatCount(999), "999");
    EXPECT_EQ(FormatCount(1000), "1.000");
    EXPECT_EQ(FormatCount(2000000), "2.000.000");
}

}  // namespace
}  // namespace vestrana::demo
