// "Evolução do Exercício": opened from the main window, computed behind the
// wait window, the chart above the table, the unit, and saving the chart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <filesystem>

#include "app/PrincipalEnsino.h"
#include "app/app_test_support.h"
#include "app/janela_evolucao.h"
#include "app/janela_origem.h"
#include "app/quando_modal.h"
#include "app/janelas_fixture.h"
#include "base/environment.h"
#include "base/output_target.h"
#include "data/BaseDados.h"
#include "support/journal_fixture.h"
#include "support/pdf_text.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;

// The entity's journal runs to 02/03/2026: January, February and March up to that day.
class JanelaEvolucaoTest : public test::JanelasTest {
protected:
    void SetUp() override {
        JanelasTest::SetUp();
        // Opened here because the tests use dm directly, and one of them changes the journal
        // through it before any window exists.
        abreTdm();
    }

    // Rows and columns count from 0, and column 0 is the month. The cell must exist, since its
    // item is used without a test.
    static QString celula(const JanelaEvolucao& janela, int linha, int coluna) {
        return janela.tabela()->item(linha, coluna)->text();
    }
};

TEST_F(JanelaEvolucaoTest, TheMainWindowOpensItComputedWithTheChartAboveTheTable) {
    TFrmPrincipalEnsino principal(contexto(), {"vestrana", "ok", "ADMIN", "Administrador"});
    principal.show();
    principal.btnEvolucao()->click();

    QMdiSubWindow* sub = principal.mdi()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* janela = qobject_cast<JanelaEvolucao*>(sub->widget());
    ASSERT_NE(janela, nullptr);
    // Nothing in this test calls calcula(): opening the window from the button is enough to start
    // the computation, which is still to be waited for.
    test::EsperaAte([&] { return !janela->calculando(); });
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    EXPECT_EQ(ui.waitTexts(), std::vector<std::string>{"Aguarde..."});
    EXPECT_FALSE(ui.waitVisible());

    ASSERT_EQ(janela->tabela()->rowCount(), 3);
    EXPECT_EQ(celula(*janela, 0, 0), "Janeiro");
    // The journal stops on 02/03, so March is a partial month and its label says up to which day
    // it counts.
    EXPECT_EQ(celula(*janela, 2, 0), "Março (até 02/03)");
    EXPECT_EQ(janela->tabela()->horizontalHeaderItem(1)->text(), "Receita de\nimpostos");
    EXPECT_EQ(celula(*janela, 2, 1), "1.250,75");
    // Three percentages, their three minimums, their three dotted projections
    // and the projection's legend entry, above the table.
    auto* grafico = janela->findChild<QChartView*>();
    ASSERT_NE(grafico, nullptr);
    EXPECT_EQ(grafico->chart()->series().size(), 10);
    EXPECT_LT(grafico->geometry().bottom(), janela->tabela()->geometry().top());
    // The projection under the table: one row per minimum, what it assumes below.
    QTableWidget* projecao = janela->tabelaProjecao();
    ASSERT_EQ(projecao->rowCount(), 3);
    EXPECT_LT(janela->tabela()->geometry().bottom(), projecao->geometry().top());
    EXPECT_EQ(projecao->item(0, 0)->text(), "Ensino - art. 212 CF (mín. 25 %)");
    // Column 7 holds the amount still to be liquidated, the cell whose origin the next test opens.
    EXPECT_EQ(projecao->horizontalHeaderItem(7)->text(), "Falta liquidar\naté 31/12");
    EXPECT_THAT(projecao->item(0, 9)->text().toStdString(), HasSubstr("Para atingir 25 % até 31/12 "));
    EXPECT_THAT(janela->premissa()->text().toStdString(),
                HasSubstr("Supõe que a receita prevista seja arrecadada como orçada"));
}

// A double click on a projected amount opens its origin, down to the journal.
TEST_F(JanelaEvolucaoTest, ADoubleClickOnAProjectedAmountOpensItsOrigin) {
    JanelaEvolucao janela(contexto());
    janela.calcula();
    test::EsperaAte([&] { return !janela.calculando(); });
    ASSERT_TRUE(janela.projecao());
    // Taken from the result, not from the table's text: the origin must carry the same unrounded
    // value, and the comparison below is exact.
    const double falta = janela.projecao()->minimos[0].falta.valor;
    bool aberta = false;
    // Set before mostraOrigem(), which stays inside the dialog until the callback rejects it.
    QuandoModal("JanelaOrigem", [&](QWidget* dialogo) {
        aberta = true;
        const ArvoreOrigem& arvore = qobject_cast<JanelaOrigem*>(dialogo)->arvore();
        EXPECT_EQ(arvore.valorImpresso, Variant(falta));
        EXPECT_THAT(arvore.celula, HasSubstr("FALTA"));
        EXPECT_TRUE(arvore.divergencias.empty());
        qobject_cast<QDialog*>(dialogo)->reject();
    });
    janela.mostraOrigem(0, 7);  // FALTA of the 25 %
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    janela.mostraOrigem(0, 0);  // the minimum's name: no amount, nothing opens
}

TEST_F(JanelaEvolucaoTest, TheUnitRecomputesInThousands) {
    JanelaEvolucao janela(contexto());
    janela.calcula();
    test::EsperaAte([&] { return !janela.calculando(); });
    EXPECT_EQ(celula(janela, 2, 1), "1.250,75");
    // The unit's text as the period dialog and the prints show it.
    EXPECT_EQ(janela.unidade()->button(1)->text(), "R$ 1000");
    // The click alone starts the new computation. The button's id, 1, is also the unit index that
    // the result carries.
    janela.unidade()->button(1)->click();
    test::EsperaAte([&] { return !janela.calculando(); });
    ASSERT_TRUE(janela.evolucao());
    EXPECT_EQ(janela.evolucao()->grUnidIndex, 1);
    // 1.250,75 divided by 1000 is 1,25075, shown with two decimals.
    EXPECT_EQ(celula(janela, 2, 1), "1,25");
    // One wait text for each computation: the first in reais, the second in thousands. A change
    // that only reformatted the table would leave one.
    EXPECT_EQ(ui.waitTexts().size(), 2u);
}

TEST_F(JanelaEvolucaoTest, SavesTheChartAsPngOrPdfAndTellsAnyOtherName) {
    JanelaEvolucao janela(contexto());
    janela.calcula();
    test::EsperaAte([&] { return !janela.calculando(); });
    const std::string png = db.folder() + "/grafico.png";
    // The capitals are deliberate: the extension picks the format whatever its case.
    const std::string pdf = db.folder() + "/grafico.PDF";
    janela.salva(QString::fromStdString(png));
    janela.salva(QString::fromStdString(pdf));
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    // The window is not shown in this test, and the image still has these exact dimensions.
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1754, 1155));
    const std::string texto = test::PdfText(pdf);
    EXPECT_THAT(texto, HasSubstr("Evolução do Exercício"));
    EXPECT_THAT(texto, HasSubstr("02/03/2026"));
    EXPECT_THAT(texto, HasSubstr("PREFEITURA TESTE"));

    janela.salva(QString::fromStdString(db.folder() + "/grafico.jpg"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_THAT(ui.messages()[0].text, HasSubstr("O gráfico é gravado em PNG ou PDF"));
    // The name is refused before anything is written, so no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(db.folder() + "/grafico.jpg"));
}

TEST_F(JanelaEvolucaoTest, ItsOwnConnectionIsRenewedWithTheModules) {
    // The window exists before the connections are cut, which is the case at stake: one built
    // afterwards would simply start with a new connection.
    JanelaEvolucao janela(contexto());
    test::EsperaAte([&] { return !janela.calculando(); });
    // A lost connection: every attachment but the module's main one and this one goes.
    fb::Connection admin;
    admin.open(db.params());
    // The main connection gives its own id, so that the DELETE below can spare it.
    const Variant principal = dm->Conexao.query("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").rows.at(0).at(0);
    // Deleting a row of MON$ATTACHMENTS makes Firebird close that connection. The statement spares
    // the one running it, the module's main one and the system's own; more than 0 rows proves that
    // a connection was really lost.
    ASSERT_GT(admin.execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                            "MON$ATTACHMENT_ID <> ? AND MON$SYSTEM_FLAG = 0",
                            {principal}),
              0);
    dm->Reconecta();
    // Drops whatever was shown so far, so the empty list below speaks only of the computation made
    // after the reconnection.
    ui = test::ScriptedUi();
    janela.calcula();
    test::EsperaAte([&] { return !janela.calculando(); });
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    EXPECT_EQ(celula(janela, 2, 1), "1.250,75");
}

TEST_F(JanelaEvolucaoTest, TheOpenDatabaseOrAPipeIsNeverReplacedByTheChart) {
    JanelaEvolucao janela(contexto());
    janela.calcula();
    test::EsperaAte([&] { return !janela.calculando(); });
    // The name ends in .png on purpose: it passes the check of the extension, so the refusal can
    // only come from what the path is.
    const std::string fila = db.folder() + "/fila.png";
    ASSERT_EQ(mkfifo(fila.c_str(), 0600), 0);
    // The open database under another name, as a save dialog would give it.
    const std::string atalho = db.folder() + "/banco.pdf";
    std::filesystem::create_symlink(db.path(), atalho);
    // Measured before saving, to be compared at the end: even a refused attempt must not have cut
    // or extended the database.
    const auto tamanho = std::filesystem::file_size(db.path());
    janela.salva(QString::fromStdString(fila));
    // The link's name ends in .pdf and differs from the database's path, so comparing names would
    // let it through; the destination has to be followed to the file it leads to.
    janela.salva(QString::fromStdString(atalho));
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_THAT(ui.messages()[0].text, HasSubstr("O destino " + fila + " é um pipe nomeado (FIFO)"));
    EXPECT_THAT(ui.messages()[1].text, HasSubstr("O destino " + atalho + " é o banco de dados aberto"));
    // The pipe and the link must also remain what they were, as saving by replacing the name would
    // leave an ordinary file in their place and the database untouched.
    EXPECT_TRUE(std::filesystem::is_fifo(fila));
    EXPECT_TRUE(std::filesystem::is_symlink(atalho));
    EXPECT_EQ(std::filesystem::file_size(db.path()), tamanho);
    EXPECT_TRUE(IsFirebirdDatabase(db.path()));
}

TEST_F(JanelaEvolucaoTest, AFailureIsToldAndTheWindowStaysWithNothingToSave) {
    // Empties the journal before the window is built, so its first computation already finds no
    // entries for the year.
    dm->Conexao.execute("DELETE FROM CONDIA_TCE");
    JanelaEvolucao janela(contexto());
    janela.calcula();
    test::EsperaAte([&] { return !janela.calculando(); });
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_THAT(ui.messages()[0].text, HasSubstr("O diário não tem lançamentos no exercício 2026."));
    // The result stays empty after a failure, not half filled, and the table has no rows to match
    // it.
    EXPECT_FALSE(janela.evolucao());
    EXPECT_EQ(janela.tabela()->rowCount(), 0);
}

}  // namespace
}  // namespace vestrana
