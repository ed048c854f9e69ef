/*
 * Prints the first education statement to a real PDF from a handful of journal entries and reads
 * the text back. The fixture fills a test database with one entity and five entries; Tdm and
 * TdmQuadroEnsino1 compute the statement from it, and the destinoImpressao callback exports the
 * PDF or just notes that printing was reached. Tests of a single print go through the imprime()
 * helper, while those about state, cancelling or missing data build the module themselves. The
 * callback has to be set before modulo.imprime() runs. The expected amounts all follow from the
 * entries in SetUp, so a changed entry changes several tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/errors.h"
#include "data/BaseDados.h"
#include "reports/engine/paginator.h"
#include "reports/leiautes/uDm_QuadroEnsino1.h"
#include "support/fixtures.h"
#include "support/journal_fixture.h"
#include "support/pdf_text.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using test::JournalFixture;
using test::ScriptedUi;
using test::TestDatabase;

// One page of the text pdftotext gives, pages split at form feeds.
std::vector<std::string> paginas(const std::string& texto) {
    std::vector<std::string> resultado;
    std::stringstream fluxo(texto);
    std::string pagina;
    // A piece with no characters between two form feeds is dropped, so the result counts pages
    // that yield text.
    while (std::getline(fluxo, pagina, '\f'))
        if (!pagina.empty()) resultado.push_back(pagina);
    return resultado;
}

class Quadro1RelatorioTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureQtApp();
        db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, ENDERE, CGC, MEXER) VALUES (1, 1, "
                "'PREFEITURA MUNICIPAL DE SÃO JOÃO', 'Rua das Acácias, 10 - Centro', '12.345.678/0001-90', '2026')");
        JournalFixture diario(db);
        // The first three entries make up the 11125001 row: 1,234,567.89 is its forecast,
        // 654,321.10 its collection and 1,000.00 the deduction from that collection. The last two
        // share code 172150 but differ in BALCO, which sends 2,500.50 to block B and 12,502.50 to
        // the total of block A.
        diario.lanca({{"BALCO", "521110100"}, {"CODRE", "11125001"}, {"DEBIT", 1234567.89}});
        diario.lanca({{"BALCO", "621200000"}, {"CODRE", "11125001"}, {"CREDI", 654321.10}});
        diario.lanca({{"BALCO", "621320000"}, {"CODRE", "11125001"}, {"DEBIT", 1000.00}});
        diario.lanca({{"BALCO", "621310100"}, {"CODRE", "172150"}, {"CREDI", 2500.50}});
        // Dated inside the first quarter but after 28 February, where the shorter periods used
        // below end.
        diario.lanca({{"BALCO", "621200000"}, {"CODRE", "172150"}, {"CREDI", 12502.50}, {"DATAE", Date{2026, 3, 20}}});
        pasta = fs::path(db.folder()) / "documentos";
        // The folder must exist before guardaAssinaturas() copies into it, as copy_file creates no
        // directories.
        fs::create_directories(pasta);
    }

    // Prints the quarter (or the dates) to a PDF and returns its text.
    std::string imprime(int unidade = 0) {
        // A new Tdm and module for each call, so a print made here carries over only what the
        // database and the folder hold.
        Tdm dm(db.params(), pasta.string() + "/", ui);
        TdmQuadroEnsino1 modulo(dm, db.path());
        // Kept in a member because the tests read the PDF's properties after this method returns.
        // A second call in the same test writes to the same path.
        pdf = (fs::path(db.folder()) / "Q1.pdf").string();
        modulo.destinoImpressao = [this](TdmQuadroEnsino& m) { m.ExportaPDF(pdf); };
        modulo.imprime(PeriodoQuadro::DoTrimestre("2026", Trimestre(1), unidade), true);
        return test::PdfText(pdf);
    }

    void guardaAssinaturas() {
        // copy_file without options throws when the target exists, so this can't be called twice
        // while the first copy is still in the folder.
        fs::copy_file(test::FixturePath("ASSINATURA_RELATORIO_ENSINO.XML"),
                      pasta / "ASSINATURA_RELATORIO_ENSINO.XML");
    }

    TestDatabase db;
    ScriptedUi ui;
    fs::path pasta;
    std::string pdf;
};

TEST_F(Quadro1RelatorioTest, PrintsTheLandscapeStatementWithHeaderRowsAndFooter) {
    const std::string texto = imprime();
    const auto info = test::PdfInfo(pdf);
    // A4 on its side, in points: 297 mm / 25.4 * 72 = 841.89 and 210 mm / 25.4 * 72 = 595.28.
    EXPECT_THAT(info.at("Page size"), HasSubstr("841.89 x 595.28 pts"));
    EXPECT_EQ(info.at("Title"), "TAVO");
    EXPECT_EQ(info.at("Author"), "Vorantis");

    const auto pags = paginas(texto);
    // ASSERT rather than EXPECT, because pags[0] and pags[1] are indexed below.
    ASSERT_EQ(pags.size(), 2u);
    const std::string& a = pags[0];
    EXPECT_THAT(test::LineWith(a, "PREFEITURA"), HasSubstr("PREFEITURA MUNICIPAL DE SÃO JOÃO"));
    EXPECT_THAT(test::LineWith(a, "PREFEITURA"), HasSubstr("Anexo I"));
    // pdftotext folds the caption's double blanks around "até" (the caption itself is checked below).
    EXPECT_THAT(test::LineWith(a, "Rua das Acácias"), HasSubstr("Período: 01/01/2026 até 31/03/2026"));
    EXPECT_THAT(a, HasSubstr("12.345.678/0001-90"));
    EXPECT_THAT(a, HasSubstr("Ensino Exercício: 2026"));
    EXPECT_THAT(a, HasSubstr("Receitas de Impostos"));
    EXPECT_THAT(test::LineWith(a, "Base de Cálculo para Aplicação no Ensino"), HasSubstr("R$ 1"));
    EXPECT_THAT(test::LineWith(a, "Previsão Inicial"), HasSubstr("Previsão Atualizada"));
    EXPECT_THAT(test::LineWith(a, "Previsão Inicial"), HasSubstr("Arrecadação"));
    EXPECT_THAT(test::LineWith(a, "Discriminação"), Not(HasSubstr("Previsão")));

    // The IPTU row: forecasts and the collection less the deduction.
    const std::string iptu = test::LineWith(a, "11125001 -");
    EXPECT_THAT(iptu, HasSubstr("1.234.567,89"));
    // 654,321.10 collected less the 1,000.00 deduction.
    EXPECT_THAT(iptu, HasSubstr("653.321,10"));
    // 653,321.10 of row 11125001 plus 12,502.50 of code 172150. The 2,500.50 of block B is not
    // part of it.
    EXPECT_THAT(test::LineWith(a, "TOTAL DE RECEITAS"), HasSubstr("665.823,60"));
    EXPECT_THAT(a, HasSubstr("A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"));
    EXPECT_THAT(a, Not(HasSubstr("B) DEDUÇÕES")));
    EXPECT_THAT(a, HasSubstr("Receitas de Impostos - Base de Cálculo para Aplicação no Ensino - (Layout de acordo "
                             "com Quadro 1 - AUDESP)"));
    EXPECT_THAT(a, HasSubstr("Página 1 de 2"));

    // Block B starts a page of its own.
    const std::string& b = pags[1];
    EXPECT_THAT(b, HasSubstr("B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"));
    EXPECT_THAT(test::LineWith(b, "172150 -"), HasSubstr("2.500,50"));
    EXPECT_THAT(b, HasSubstr("Página 2 de 2"));
    EXPECT_THAT(b, HasSubstr("PREFEITURA MUNICIPAL DE SÃO JOÃO"));
}

// Amounts are divided by 1000 and rounded to two decimals: 1,234,567.89 gives 1.234,57 and
// 653,321.10 gives 653,32.
TEST_F(Quadro1RelatorioTest, ThousandsUnitDividesEveryAmount) {
    const std::string texto = imprime(1);
    EXPECT_THAT(test::LineWith(texto, "Base de Cálculo para Aplicação no Ensino"), HasSubstr("R$ 1000"));
    const std::string iptu = test::LineWith(texto, "11125001 -");
    EXPECT_THAT(iptu, HasSubstr("1.234,57"));
    EXPECT_THAT(iptu, HasSubstr("653,32"));
    EXPECT_THAT(iptu, Not(HasSubstr("1.234.567,89")));
}

TEST_F(Quadro1RelatorioTest, SignatureBlocksFollowTheStoredDocument) {
    // Without a document, no signature prints.
    EXPECT_THAT(imprime(), Not(HasSubstr("MARIA APARECIDA DOS SANTOS")));

    // Entity 1 signs left and right; its centre flag is off.
    guardaAssinaturas();
    const std::string texto = imprime();
    EXPECT_THAT(texto, HasSubstr("MARIA APARECIDA DOS SANTOS"));
    EXPECT_THAT(texto, HasSubstr("LÚCIA HELENA D'ÁVILA"));
    EXPECT_THAT(texto, HasSubstr("TESOUREIRA"));
    EXPECT_THAT(texto, Not(HasSubstr("JOSÉ ROBERTO CONCEIÇÃO")));
    // The print took the document in: the folder now holds it under the _IMPORTADO_ prefix.
    EXPECT_TRUE(fs::exists(pasta / "_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML"));

    // Entity 0 signs left and centre.
    db.exec("UPDATE CADCLI SET EMPRESA = 0");
    const std::string consolidado = imprime();
    EXPECT_THAT(consolidado, HasSubstr("JOSÉ ROBERTO CONCEIÇÃO"));
    EXPECT_THAT(consolidado, Not(HasSubstr("LÚCIA HELENA")));
}

// The period, the unit and the signatures are read at each print: a second
// print of the same module shows the new ones, nothing of the first.
TEST_F(Quadro1RelatorioTest, EachPrintOfOneModuleShowsItsOwnPeriodUnitAndSignatures) {
    // Built here instead of through imprime(), whose new module per call would hide values left
    // over from an earlier print.
    Tdm dm(db.params(), pasta.string() + "/", ui);
    TdmQuadroEnsino1 modulo(dm, db.path());
    pdf = (fs::path(db.folder()) / "Q1.pdf").string();
    modulo.destinoImpressao = [this](TdmQuadroEnsino& m) { m.ExportaPDF(pdf); };

    // Start, end, unit, exercise and quarter; the empty last value ties the dates to no quarter.
    modulo.imprime({{2026, 1, 1}, {2026, 3, 31}, 0, "2026", {}}, true);
    const std::string primeiro = test::PdfText(pdf);
    EXPECT_THAT(primeiro, HasSubstr("Período: 01/01/2026 até 31/03/2026"));  // the PDF text joins the blanks
    EXPECT_THAT(primeiro, Not(HasSubstr("R$ 1000")));
    EXPECT_THAT(primeiro, Not(HasSubstr("MARIA APARECIDA DOS SANTOS")));

    guardaAssinaturas();
    modulo.imprime({{2026, 1, 1}, {2026, 2, 28}, 1, "2026", {}}, true);
    const std::string segundo = test::PdfText(pdf);
    EXPECT_THAT(segundo, HasSubstr("Período: 01/01/2026 até 28/02/2026"));
    // The first period's end date must be gone from the header as well as from the module's
    // caption.
    EXPECT_THAT(segundo, Not(HasSubstr("31/03/2026")));
    EXPECT_THAT(test::LineWith(segundo, "Base de Cálculo para Aplicação no Ensino"), HasSubstr("R$ 1000"));
    EXPECT_THAT(segundo, HasSubstr("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(modulo.periodo(), "Período: 01/01/2026  até  28/02/2026");
    EXPECT_EQ(modulo.unidade(), "R$ 1000");
}

TEST_F(Quadro1RelatorioTest, DatesOutsideTheQuarterAreToldAndCancelAfterPrinting) {
    Tdm dm(db.params(), pasta.string() + "/", ui);
    TdmQuadroEnsino1 modulo(dm, db.path());
    int impressoes = 0;
    modulo.destinoImpressao = [&](TdmQuadroEnsino&) { ++impressoes; };
    // The dates stop at 28 February while the quarter given is the first, which ends on 31 March.
    // The count of 1 below shows that the destination ran before SilentAbort was thrown.
    EXPECT_THROW(modulo.imprime({{2026, 1, 1}, {2026, 2, 28}, 0, "2026", Trimestre(1)}, true), SilentAbort);
    EXPECT_EQ(impressoes, 1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_THAT(ui.messages()[0].text, HasSubstr("não será publicado"));

    // A free date range prints and asks nothing more.
    EXPECT_TRUE(modulo.imprime({{2026, 1, 1}, {2026, 2, 28}, 0, "2026"}, true));
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(modulo.periodo(), "Período: 01/01/2026  até  28/02/2026");

    // Computing only prints nothing.
    EXPECT_TRUE(modulo.imprime(PeriodoQuadro::DoTrimestre("2026", Trimestre(1)), false));
    EXPECT_EQ(impressoes, 2);
}

TEST_F(Quadro1RelatorioTest, EmptyJournalStopsBeforeGenerating) {
    // Removes the entries SetUp made; the entity row stays, so the journal alone is what stops the
    // print.
    db.exec("DELETE FROM CONDIA_TCE");
    Tdm dm(db.params(), pasta.string() + "/", ui);
    TdmQuadroEnsino1 modulo(dm, db.path());
    bool imprimiu = false;
    modulo.destinoImpressao = [&](TdmQuadroEnsino&) { imprimiu = true; };
    // A try block instead of EXPECT_THROW, since the exact message is compared. FAIL() covers a
    // call that returns normally, and another exception type would escape the catch and fail the
    // test.
    try {
        modulo.imprime(PeriodoQuadro::DoTrimestre("2026", Trimestre(1)), true);
        FAIL() << "an empty journal must stop the print";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "O diário não tem lançamentos no exercício: não há o que calcular. Lance o diário ou escolha o banco de dados da entidade.");
    }
    EXPECT_FALSE(imprimiu);
    // The wait notice must not stay on screen when the calculation stops with an error.
    EXPECT_FALSE(ui.waitVisible());
}

TEST_F(Quadro1RelatorioTest, ReportWithoutRowsPrintsTheNoDataPage) {
    Tdm dm(db.params(), pasta.string() + "/", ui);
    TdmQuadroEnsino1 modulo(dm, db.path());
    const std::string arquivo = (fs::path(db.folder()) / "vazio.pdf").string();
    // Exported without calling imprime() first, so nothing has been computed and the datasets have
    // no rows although the journal has entries.
    modulo.ExportaPDF(arquivo);
    const std::string texto = test::PdfText(arquivo);
    EXPECT_THAT(texto, HasSubstr("Nenhum dado para imprimir"));
    EXPECT_THAT(texto, HasSubstr("Página 1 de 1"));
}

}  // namespace
}  // namespace vestrana
