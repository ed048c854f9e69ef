// The check before signing in its window, opened from the catalogue.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <memory>
#include <vector>

#include "app/UAnexoimprime.h"
#include "app/app_test_support.h"
#include "app/contexto_janelas.h"
#include "app/janela_conferencia.h"
#include "app/quando_modal.h"
#include "data/BaseDados.h"
#include "quadros/motor/calculo.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

class JanelaConferenciaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // IPTU collected in March, under a code the revenue table does not
        // name, and nothing applied in education.
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        db.connection().close();
        // Tdm opens its own connection from the same parameters, and the context is built on top
        // of it, so the order of these two lines matters.
        dm = std::make_unique<Tdm>(db.params(), db.folder() + "/", ui);
        contexto = std::make_unique<ContextoJanelas>(*dm, Motor::Memoria);
    }

    // The rows under the group `grupo`: state, title and what was found (the
    // first line under the row).
    static std::vector<std::array<QString, 3>> linhas(QTreeWidget* lista, const QString& grupo) {
        // Gives an empty list when no group has that title. Each row of the group must have at
        // least one line beneath it, because the first one is read directly.
        std::vector<std::array<QString, 3>> resultado;
        for (int g = 0; g < lista->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* topo = lista->topLevelItem(g);
            if (topo->text(0) != grupo) continue;
            for (int i = 0; i < topo->childCount(); ++i)
                resultado.push_back(
                    {topo->child(i)->text(0), topo->child(i)->text(1), topo->child(i)->child(0)->text(0)});
        }
        return resultado;
    }

    // The order of these fields counts: they are destroyed from last to first, so the context goes
    // before the Tdm it refers to, and the Tdm before the interface and the database.
    test::TestDatabase db;
    test::ScriptedUi ui;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<ContextoJanelas> contexto;
};

TEST_F(JanelaConferenciaTest, TheCataloguesButtonOpensTheCheckOfTheChosenQuarter) {
    TFrmImprime catalogo(*contexto);
    auto* botao = catalogo.findChild<QPushButton*>("btnConferir");
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), "Conferir antes de assinar");

    bool aberta = false;
    // Registered before the click, which does not return while the window is open. Everything
    // inside runs during botao->click().
    QuandoModal("JanelaConferencia", [&](QWidget* janela) {
        aberta = true;
        auto* conferencia = qobject_cast<JanelaConferencia*>(janela);
        conferencia->trimestre()->setCurrentIndex(0);
        EXPECT_EQ(conferencia->dataIni()->text(), "01/01/2026");
        EXPECT_EQ(conferencia->dataFim()->text(), "31/03/2026");
        conferencia->Confere();
        // Confere() only starts the work; the list is complete once conferindo() turns false, so
        // the events are handled until then.
        test::EsperaAte([&] { return !conferencia->conferindo(); });
        QTreeWidget* lista = conferencia->lista();
        ASSERT_EQ(lista->topLevelItemCount(), 3);
        EXPECT_EQ(lista->topLevelItem(0)->text(0), "Aplicações mínimas");
        const auto minimos = linhas(lista, "Aplicações mínimas");
        ASSERT_EQ(minimos.size(), 4u);
        EXPECT_EQ(minimos[0][0], "ATENÇÃO");
        // With nothing applied, the whole minimum is missing: 312,69 is 25 % of a revenue of about
        // 1.250,75 (312,6875, rounded).
        EXPECT_EQ(minimos[0][2], "Aplicado (liquidado) 0,00 %: faltam R$ 312,69 para o mínimo de 25,00 %.");
        EXPECT_EQ(minimos[1][0], "OK");
        // What each minimum still needs by 31/12 goes under it; what that assumes, last.
        EXPECT_EQ(minimos[3][1], "Projeção até 31/12");
        EXPECT_TRUE(minimos[3][2].startsWith("Supõe que a receita prevista seja arrecadada como orçada"));
        const auto lancamentos = linhas(lista, "Lançamentos a examinar");
        ASSERT_EQ(lancamentos.size(), 6u);
        EXPECT_EQ(lancamentos[3][0], "ATENÇÃO");
        EXPECT_TRUE(lancamentos[3][1].startsWith("Receita contada sob um código")) << lancamentos[3][1].toStdString();
        // The two are the ones seen above, the education minimum and the revenue under an unnamed
        // code.
        EXPECT_EQ(conferencia->resultado()->text(), "2 de 17 itens pedem atenção antes da assinatura.");
        janela->close();
    });
    botao->click();
    // Without this flag a button that opened nothing would pass, because the checks inside the
    // callback would not have run.
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(JanelaConferenciaTest, ACheckCancelledWhileItWaitsOnARowEndsSilentlyAndTheNextOneRuns) {
    // Another workstation holds the row the check must rewrite first: the
    // check waits on it until cancelled.
    fb::Connection outra;
    outra.open(db.params());
    outra.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '9999.99.99.00', 'OUTRA')");
    // The row is inserted before the transaction begins, so only the UPDATE stays uncommitted; it
    // holds the row until outra.commit() below.
    outra.startTransaction();
    outra.execute("UPDATE RECTAB SET NOMRE = 'OUTRA RECEITA'");

    JanelaConferencia janela(*dm);
    janela.trimestre()->setCurrentIndex(0);
    auto* conferir = janela.findChild<QPushButton*>("btnConferir");
    ASSERT_NE(conferir, nullptr);
    EXPECT_FALSE(ui.offeredCancel());
    janela.Confere();
    // Waits until the database shows the rewrite blocked. Cancelling sooner could stop the check
    // before it reached the row, and the case in the test's name would not be covered.
    test::EsperaAte([&] { return test::ReescritaEmEspera(db.params()); });
    ASSERT_TRUE(janela.conferindo());
    EXPECT_FALSE(conferir->isEnabled());
    ASSERT_TRUE(ui.offeredCancel());
    ui.offeredCancel()();  // the wait window's "Cancelar"
    test::EsperaAte([&] { return !janela.conferindo(); });

    // The text after << is evaluated only when the expectation fails, so at(0) does not touch an
    // empty list.
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().at(0).text;
    EXPECT_EQ(janela.lista()->topLevelItemCount(), 0);
    EXPECT_TRUE(conferir->isEnabled());
    EXPECT_FALSE(ui.waitVisible());
    EXPECT_FALSE(ui.offeredCancel());
    // Only the task's connection was cancelled: the other one goes on and
    // finds the rewrite rolled back.
    outra.commit();
    // CODRENUMERO shows whether the check's rewrite was kept: null here, after the cancelled run,
    // and filled at the end, after the one that completes.
    EXPECT_TRUE(outra.query("SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).isNull());

    // The lock is gone since the commit, and the same window runs again on the connection that was
    // cancelled.
    janela.Confere();
    test::EsperaAte([&] { return !janela.conferindo(); });
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().at(0).text;
    EXPECT_EQ(janela.lista()->topLevelItemCount(), 3);
    EXPECT_EQ(janela.resultado()->text(), "2 de 17 itens pedem atenção antes da assinatura.");
    EXPECT_FALSE(outra.query("SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).isNull());
}

TEST_F(JanelaConferenciaTest, AnIntervalThatIsNotOneIsRefused) {
    JanelaConferencia janela(*dm);
    janela.dataIni()->setText("31/03/2026");
    janela.dataFim()->setText("01/01/2026");
    // The interval is refused before any work starts, so the message is already there when
    // Confere() returns and there is nothing to wait for.
    janela.Confere();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "É Necessário Informar um intervalo Válido!");
    EXPECT_EQ(janela.lista()->topLevelItemCount(), 0);
}

}  // namespace
}  // namespace vestrana
