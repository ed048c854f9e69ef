// The application's exception handler on the event loop: an exception that
// leaves an event handler is shown translated, with the module's carriage
// returns as line breaks, and the event loop goes on.
#include "app/aplicacao_modulo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/quando_modal.h"
#include "base/errors.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The message box the handler shows, read and closed.
struct CaixaMostrada {
    QString titulo;
    QString texto;
};
// Call this before the step that raises the box: the box is modal, so that step does not return
// until the callback has closed it. The callback writes into `caixa` by reference, so the struct
// must outlive the box.
void LeEFechaCaixa(CaixaMostrada& caixa) {
    QuandoModal("", [&caixa](QWidget* janela) {
        auto* mensagem = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(mensagem, nullptr);
        caixa = {mensagem->windowTitle(), mensagem->text()};
        mensagem->close();
    });
}

TEST(AplicacaoModuloTest, AnExceptionLeavingASlotIsShownTranslatedAndTheApplicationGoesOn) {
    // The handler belongs to the application object, so the test binary must run under an
    // AplicacaoModulo; with a plain QApplication the test stops here.
    ASSERT_NE(dynamic_cast<AplicacaoModulo*>(qApp), nullptr);
    struct Caso {
        std::function<void()> lanca;
        const char* inicio;
        const char* trecho;
    };
    const Caso casos[] = {
        {[] { throw ConversionError("'abc' não é um exercício válido (CADCLI.MEXER)."); },
         "Data ou Número Inválido.\n Verifique se os dados digitados estão dentro da faixa permitida!",
         "'abc' não é um exercício válido"},
        {[] { throw AppError("Falha ao acertar as contas"); }, "Falha ao acertar as contas", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.inicio);
        QPushButton botao("Calcular");
        int cliques = 0;
        // The slot throws on its first click only. The second click must reach it without an
        // exception, so a final count of 2 shows that the button and its connection survived the
        // first.
        QObject::connect(&botao, &QPushButton::clicked, [&] {
            if (++cliques == 1) caso.lanca();
        });
        botao.show();
        CaixaMostrada caixa;
        LeEFechaCaixa(caixa);
        QTest::mouseClick(&botao, Qt::LeftButton);
        EXPECT_THAT(caixa.texto.toStdString(), StartsWith(caso.inicio));
        EXPECT_THAT(caixa.texto.toStdString(), HasSubstr(caso.trecho));
        EXPECT_FALSE(caixa.texto.contains('\r'));
        // The same button still answers.
        QTest::mouseClick(&botao, Qt::LeftButton);
        EXPECT_EQ(cliques, 2);
    }
}

TEST(AplicacaoModuloTest, TheEventLoopOutlivesAnExceptionFromATimer) {
    CaixaMostrada caixa;
    LeEFechaCaixa(caixa);
    QEventLoop laco;
    bool seguiu = false;
    // The 0 ms timer throws inside `laco`, and the one at 100 ms ends it. Had the exception broken
    // the loop, `seguiu` would stay false.
    QTimer::singleShot(0, [] { throw std::runtime_error("falha inesperada"); });
    QTimer::singleShot(100, [&] {
        seguiu = true;
        laco.quit();
    });
    laco.exec();
    EXPECT_TRUE(seguiu);
    // A plain std::runtime_error gets the general heading, with its what() text after "Erro:".
    EXPECT_EQ(caixa.texto.toStdString(), "O seguinte erro ocorreu...\nErro:falha inesperada");
}

}  // namespace
}  // namespace vestrana
