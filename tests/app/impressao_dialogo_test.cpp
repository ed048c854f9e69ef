// The period dialog's print as three steps: the computation on a worker
// behind the wait window, the preview back on the interface thread, then the
// quarter's check; the button waits for all of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/UQuadroGeral.h"
#include "app/app_test_support.h"
#include "app/janelas_fixture.h"
#include "data/firebird/connection.h"

namespace vestrana {
namespace {

// Every preview that comes up is counted and closed.
class ImpressaoDialogoTest : public test::JanelasTest {
protected:
    void SetUp() override {
        JanelasTest::SetUp();
        QObject::connect(&fechaPrevias, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->objectName() != "VisualizacaoRelatorio") return;
            ++previas;
            perguntasAntesDaPrevia = ui.questions().size();
            qobject_cast<QDialog*>(modal)->accept();
        });
        fechaPrevias.start(20);
    }

    // Events handled a little longer: a second print would have begun by then.
    static void deixaCorrer() {
        const QDeadlineTimer limite(300);
        while (!limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QTimer fechaPrevias;
    int previas = 0;
    size_t perguntasAntesDaPrevia = 0;
};

TEST_F(ImpressaoDialogoTest, TwoQuickClicksPrintOnceAndTheButtonWaitsForThePrint) {
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    dialogo.cbMesRef()->setCurrentIndex(0);
    ui.willAnswer(Answer::No);  // the entity has no signatures

    dialogo.btnImprimir()->click();
    EXPECT_TRUE(dialogo.imprimindo());
    EXPECT_FALSE(dialogo.btnImprimir()->isEnabled());
    EXPECT_EQ(previas, 0) << "the click returns before the computation ends";
    dialogo.btnImprimir()->click();
    dialogo.BtnImprimirClick();  // a click already queued when the button went grey
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    deixaCorrer();

    EXPECT_EQ(previas, 1);
    EXPECT_EQ(ui.waitTexts(), std::vector<std::string>{"Calculando o Quadro 1..."});
    EXPECT_FALSE(ui.waitVisible());
    EXPECT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(perguntasAntesDaPrevia, 1u) << "the signature question comes before the preview";
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    EXPECT_TRUE(dialogo.btnImprimir()->isEnabled());
}

TEST_F(ImpressaoDialogoTest, AFailureInTheComputationReachesTheUserAndFreesTheButton) {
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    // The journal is posted up to March only.
    dialogo.evDataIni()->setText("01/01/2026");
    dialogo.evDataFim()->setText("31/12/2026");
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });

    EXPECT_EQ(previas, 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text.rfind("O diário só foi lançado até a data de ", 0), 0u) << ui.messages()[0].text;
    EXPECT_FALSE(ui.waitVisible());
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_TRUE(dialogo.btnImprimir()->isEnabled());

    // The dialog prints again once the dates are right.
    dialogo.evDataFim()->setText("31/03/2026");
    ui.willAnswer(Answer::No);
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    EXPECT_EQ(previas, 1);
}

TEST_F(ImpressaoDialogoTest, APrintCancelledWhileItWaitsOnARowShowsNothingAndTheNextOnePrints) {
    // Another workstation holds the row the print must rewrite first.
    fb::Connection outra;
    outra.open(db.params());
    outra.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '9999.99.99.00', 'OUTRA')");
    outra.startTransaction();
    outra.execute("UPDATE RECTAB SET NOMRE = 'OUTRA RECEITA'");
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    dialogo.cbMesRef()->setCurrentIndex(0);
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return test::ReescritaEmEspera(db.params()); });
    ASSERT_TRUE(ui.offeredCancel());
    ui.offeredCancel()();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    deixaCorrer();

    EXPECT_EQ(previas, 0);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_FALSE(ui.waitVisible());
    EXPECT_TRUE(dialogo.btnImprimir()->isEnabled());
    outra.commit();
    EXPECT_TRUE(outra.query("SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).isNull());

    // The module's connection, the one cancelled, serves the next print.
    ui.willAnswer(Answer::No);  // the entity has no signatures
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    deixaCorrer();
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    EXPECT_FALSE(outra.query("SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).isNull());
}

}  // namespace
}  // namespace vestrana
