/*
 * Posts revenue entries to a test journal, runs TEnsinoQ1::GeraQuadro over them and checks the
 * rows it leaves in a dataset. Title rows have a null RECEITA and carry group totals, while detail
 * rows carry one revenue code each, with its initial forecast, updated forecast and collected
 * amount. Most tests follow one path: receita() posts, gera() builds the table, linha() picks a
 * row by SEQ and code. Postings must be in place before gera() runs, since the dataset is filled
 * at that moment.
 */
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/calcula_quadro.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/plano_contas.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using namespace test::contas;
using test::JournalFixture;
using test::Row;
using test::TestDatabase;

// The journal fixture writes to `db`, so `db` has to be declared, and thus built, before `diario`.
class TEnsinoQ1Test : public ::testing::Test {
protected:
    // The period always opens on 1 January 2026; a test can move only its end. Amounts are divided
    // by `divisor`, so 1000 gives figures in thousands.
    void gera(int divisor = 1, Date fim = test::kDataFimPadrao) {
        const RunParameters parametros{"2026", Date{2026, 1, 1}, fim, divisor};
        TEnsinoQ1::GeraQuadro(Calculo(db.connection()), parametros, cds);
    }

    // The row of a line (the title row, or the detail row of a code).
    Row linha(int seq, const char* receita = nullptr) {
        // Without a code the search asks for a null RECEITA, which is what marks a title row.
        return test::RowWith(test::RowsOf(cds), {{"SEQ", seq}, {"RECEITA", receita ? Variant(receita) : Variant()}});
    }

    // Debit and credit are separate because the account decides which side counts: forecasts are
    // posted as debits, collections as credits. The default IE of 10 lies within the accepted
    // range, which ends at 32.
    void receita(const std::string& balco, const std::string& codre, double debito, double credito, int ie = 10,
                 Date data = test::kDataPadrao) {
        diario.lanca({{"BALCO", balco}, {"CODRE", codre}, {"DEBIT", debito}, {"CREDI", credito}, {"IE", ie},
                      {"DATAE", data}});
    }

    TestDatabase db;
    JournalFixture diario{db};
    DataSet cds{"cdsQ1"};
};

TEST_F(TEnsinoQ1Test, EmptyJournalGivesEveryTitleAndZeroGroupTotals) {
    gera();
    // Two blank titles plus eleven with totals; without postings there are no detail rows.
    EXPECT_EQ(cds.recordCount(), 13);
    // Block titles no formula targets stay blank; group totals print zeros.
    for (int seq : {1, 60}) EXPECT_TRUE(linha(seq).at("ACUMULADO").isNull()) << seq;
    for (int seq : {2, 3, 10, 20, 30, 31, 40, 50, 61, 62, 70}) {
        EXPECT_EQ(linha(seq).at("ACUMULADO"), Variant(0.0)) << seq;
        EXPECT_EQ(linha(seq).at("PREV_INICIAL"), Variant(0.0)) << seq;
    }
    EXPECT_EQ(linha(1).at("TITULO"), "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS");
    EXPECT_EQ(linha(20).at("TITULO"), "       JUROS E MULTAS DE IMPOSTOS E DE DÍVIDA ATIVA DE IMPOSTOS");
}

TEST_F(TEnsinoQ1Test, ForecastsCollectionsAndTotalsOfATaxAndATransfer) {
    // The posting below uses the six digits 171151, which this revenue row holds as 1711.51
    // followed by zeros.
    db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO, NOMRE) VALUES (1, '1711.51.00.00', '1711510000', "
            "'Cota-Parte do FPM')");
    receita(kPrevisaoInicial, "11125001", 1000.00, 0);   // initial forecast of IPTU
    receita(kPrevisaoAdicional, "11125001", 200.00, 0);  // additional forecast: updated only
    receita(kArrecadado, "11125001", 0, 900.50);         // collected
    receita(kArrecadado, "11125001", 0.40, 0);           // a reversal lowers it
    receita(kPrevisaoInicial, "171151", 5000.00, 0);     // FPM
    receita(kArrecadado, "171151", 0, 4800.00);
    receita(kArrecadado, "11130343", 0, 77.00);          // tax debt collected with no forecast
    gera();

    const Row iptu = linha(4, "11125001");
    ASSERT_FALSE(iptu.empty());
    // No revenue name: the line says so.
    EXPECT_EQ(iptu.at("TITULO"), "           11125001 - (código sem nome na tabela de receitas)");
    EXPECT_EQ(iptu.at("PREV_INICIAL"), Variant(1000.00));
    // 1000.00 + 200.00: the additional forecast raises the updated figure and leaves the initial
    // one alone.
    EXPECT_EQ(iptu.at("PREV_ATUAL"), Variant(1200.00));
    // 900.50 credited less 0.40 debited.
    EXPECT_EQ(iptu.at("ACUMULADO"), Variant(900.10));

    const Row divida = linha(11, "11130343");
    // A code with a collection but no forecast still gets its row, with zeros and not nulls in the
    // forecast columns.
    EXPECT_EQ(divida.at("PREV_INICIAL"), Variant(0.0));
    EXPECT_EQ(divida.at("PREV_ATUAL"), Variant(0.0));
    EXPECT_EQ(divida.at("ACUMULADO"), Variant(77.00));

    EXPECT_EQ(linha(32, "171151").at("TITULO"), "           171151 - Cota-Parte do FPM");
    EXPECT_EQ(linha(3).at("ACUMULADO"), Variant(900.10));
    EXPECT_EQ(linha(2).at("ACUMULADO"), Variant(977.10));
    EXPECT_EQ(linha(31).at("ACUMULADO"), Variant(4800.00));
    EXPECT_EQ(linha(50).at("ACUMULADO"), Variant(5777.10));
    EXPECT_EQ(linha(50).at("PREV_INICIAL"), Variant(6000.00));
    // 1200.00 + 5000.00; the transfer has no additional forecast, so its updated figure equals its
    // initial one.
    EXPECT_EQ(linha(50).at("PREV_ATUAL"), Variant(6200.00));
}

TEST_F(TEnsinoQ1Test, DeductionsLowerTheCollectionWhicheverSignTheyHave) {
    for (int divisor : {1, 1000}) {
        // Each divisor gets its own database, or the second round would add its postings to those
        // of the first.
        TestDatabase local;
        JournalFixture lancamentos(local);
        for (const char* codigo : {"11145111", "11145121"}) {
            lancamentos.lanca({{"BALCO", kArrecadado}, {"CODRE", codigo}, {"CREDI", 10000.00}});
        }
        // The same deduction is posted once as a debit and once as a credit. Both must lower the
        // collection: 10000.00 - 150.00 = 9850.00, or 9.85 in thousands.
        lancamentos.lanca({{"BALCO", "621320000"}, {"CODRE", "11145111"}, {"DEBIT", 150.00}});
        lancamentos.lanca({{"BALCO", "621320000"}, {"CODRE", "11145121"}, {"CREDI", 150.00}});
        // Were this amount taken off block A as well, the first code would show 8851.00.
        lancamentos.lanca({{"BALCO", kDeducaoFundeb}, {"CODRE", "11145111"}, {"CREDI", 999.00}});  // FUNDEB: block B only
        DataSet q1("cdsQ1");
        const RunParameters parametros{"2026", Date{2026, 1, 1}, Date{2026, 12, 31}, divisor};
        TEnsinoQ1::GeraQuadro(Calculo(local.connection()), parametros, q1);
        const double esperado = divisor == 1 ? 9850.00 : 9.85;
        const std::vector<Row> vistas = test::RowsWith(test::RowsOf(q1), {{"SEQ", 4}});
        for (const Row& r : vistas)
            EXPECT_EQ(r.at("ACUMULADO"), Variant(esperado)) << r.at("RECEITA").asString() << " / " << divisor;
        // The loop above passes on an empty list, so the count proves that both codes were found.
        EXPECT_EQ(vistas.size(), 2u);
    }
}

TEST_F(TEnsinoQ1Test, DeductionWithoutCollectionAppearsNegative) {
    // A deduction alone is enough to create the detail row: 0 - 150.00, divided by 1000, gives
    // -0.15.
    receita("621320000", "11120111", 150.00, 0);
    gera(1000);
    EXPECT_EQ(linha(4, "11120111").at("ACUMULADO"), Variant(-0.15));
}

TEST_F(TEnsinoQ1Test, FundebForecastAccountsCountOnlyInBlockB) {
    receita(kPrevisaoInicial, "172150", 800.00, 0);        // ICMS initial forecast
    receita(kPrevisaoAdicional, "172150", 100.00, 0);      // additional forecast
    receita(kPrevisaoDeducaoFundeb, "172150", 160.00, 0);  // FUNDEB deduction forecast
    receita("521210301", "172150", 20.00, 0);              // its additional forecast
    receita(kDeducaoFundeb, "172150", 0, 150.00);          // FUNDEB deduction collected
    receita(kArrecadado, "172150", 0, 750.00);
    gera();

    const Row icms = linha(41, "172150");
    EXPECT_EQ(icms.at("PREV_INICIAL"), Variant(800.00));
    EXPECT_EQ(icms.at("PREV_ATUAL"), Variant(900.00));
    EXPECT_EQ(icms.at("ACUMULADO"), Variant(750.00));  // 6213101 collections do not lower block A

    // The same revenue code has a second detail row in block B, fed by the FUNDEB accounts: 160.00
    // initial, 160.00 + 20.00 = 180.00 updated. The deduction is shown there as a positive amount.
    const Row deducao = linha(71, "172150");
    EXPECT_EQ(deducao.at("PREV_INICIAL"), Variant(160.00));
    EXPECT_EQ(deducao.at("PREV_ATUAL"), Variant(180.00));
    EXPECT_EQ(deducao.at("ACUMULADO"), Variant(150.00));
    EXPECT_EQ(linha(61).at("ACUMULADO"), Variant(150.00));
    // Subtracting block B would give 600.00.
    EXPECT_EQ(linha(50).at("ACUMULADO"), Variant(750.00));  // block B is never subtracted from the total
}

TEST_F(TEnsinoQ1Test, PostingsOutsideKindPeriodOrListAreIgnored) {
    // The only collection that may count. The amounts differ so that a wrong total names the
    // culprit: 5100.00 means the IE filter let one through, 7100.00 the end date, 3100.00 the code
    // list.
    receita(kArrecadado, "11125001", 0, 100.00);
    receita(kArrecadado, "11125001", 0, 5000.00, 33);                    // IE above 32
    receita(kArrecadado, "11125001", 0, 7000.00, 10, Date{2026, 4, 1});  // after the end date
    receita(kArrecadado, "11125009", 0, 3000.00);                        // code outside every list
    receita(kPrevisao, "11125001", 400.00, 0);                           // initial forecast
    // The last accepted day is 31 March, so the posting of 1 April misses it by a single day.
    gera(1, Date{2026, 3, 31});
    const Row iptu = linha(4, "11125001");
    EXPECT_EQ(iptu.at("ACUMULADO"), Variant(100.00));
    EXPECT_EQ(iptu.at("PREV_INICIAL"), Variant(400.00));
    EXPECT_EQ(linha(50).at("ACUMULADO"), Variant(100.00));
}

TEST_F(TEnsinoQ1Test, ReusedDatasetKeepsDefinitionsAndPrintOrder) {
    // Posted in the reverse of print order, so the sorted result cannot come from the order of
    // insertion.
    receita(kArrecadado, "172151", 0, 10.00);
    receita(kArrecadado, "11125001", 0, 20.00);
    gera();
    // Clears the rows and keeps the field and index definitions, which the second run then uses
    // again.
    cds.emptyDataSet();
    gera();
    std::vector<int> ordem;
    // SEQ stays below 1000, so the two fields fold into one sortable number: QUADRO 1 with SEQ 41
    // gives 1041.
    cds.forEach([&](DataSet& r) { ordem.push_back(r.value("QUADRO").asInt() * 1000 + r.value("SEQ").asInt()); });
    EXPECT_TRUE(std::is_sorted(ordem.begin(), ordem.end()));
    // Thirteen titles and two detail rows. Rows surviving from the first run would make it 30.
    EXPECT_EQ(cds.recordCount(), 15);
    EXPECT_EQ(cds.indexFieldNames(), "QUADRO;SEQ;RECEITA");
}

// The designed join finds the name of a 6-digit code; an 8-digit code finds
// it by its code padded to ten digits; a code with no revenue row, or too
// long to be padded, has the marker that says so.
TEST_F(TEnsinoQ1Test, RevenueNamesOfSixAndEightDigitCodes) {
    db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1721.50.00.00', 'Cota-Parte do ICMS')");
    db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (2, '1112.50.01.00', 'IPTU - Principal')");
    // The inserts above leave CODRENUMERO out, so this has to run after them and before gera()
    // looks up the names.
    ReescreveCodigosReceita(db.connection());
    receita(kArrecadado, "172150", 0, 30.00);
    // Padded to ten digits it becomes 1112500100, the same digits as 1112.50.01.00.
    receita(kArrecadado, "11125001", 0, 20.00);
    receita(kArrecadado, "11125301", 0, 10.00);
    // Eleven digits, already longer than the ten that padding aims for, so no name is found
    // although it begins with 11125001.
    receita(kArrecadado, "11125001011", 0, 5.00);
    gera();
    // The rows are copied once into the lambda. The search goes by code alone, which works because
    // each of these codes has a single detail row.
    const auto titulo = [linhas = test::RowsOf(cds)](const char* receita) {
        return test::OnlyRowWith(linhas, {{"RECEITA", receita}}).at("TITULO").asString();
    };
    EXPECT_TRUE(titulo("172150").ends_with("172150 - Cota-Parte do ICMS")) << titulo("172150");
    EXPECT_TRUE(titulo("11125001").ends_with("11125001 - IPTU - Principal")) << titulo("11125001");
    EXPECT_TRUE(titulo("11125301").ends_with("11125301 - (código sem nome na tabela de receitas)"))
        << titulo("11125301");
    EXPECT_TRUE(titulo("11125001011").ends_with("11125001011 - (código sem nome na tabela de receitas)"))
        << titulo("11125001011");
    // Only the names change: the figures stay where they were.
    EXPECT_EQ(linha(4, "11125001").at("ACUMULADO"), Variant(20.00));
    EXPECT_EQ(linha(4, "11125301").at("ACUMULADO"), Variant(10.00));
    // The long code keeps a row of its own: its 5.00 is not added to the 20.00 of 11125001.
    EXPECT_EQ(linha(4, "11125001011").at("ACUMULADO"), Variant(5.00));
}

}  // namespace
}  // namespace vestrana
