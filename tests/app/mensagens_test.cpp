/*
 * Checks the HTML message dialog, the wait window driven from worker tasks, and the hook run when
 * a form is shown. The dialog tests follow its stages: markup gives a line estimate, the estimate
 * a size, and the wrapped text ends up in a QTextBrowser. The wait-window tests read one shared
 * window through TfrmAguardeVista::atual(), so a test that shows it must also hide it. A worker's
 * request reaches that window at its own time, so those tests wait with EsperaAte before they
 * look.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <memory>

#include "app/Intercept.TForm.h"
#include "app/TAVO.MessageDlgHTML.Util.h"
#include "app/UAguardeVista.h"
#include "app/app_test_support.h"
#include "app/qt_ui.h"
#include "app/thread_interface.h"
#include "app/ui_segundo_plano.h"
#include "support/scripted_ui.h"

namespace vestrana {
namespace {

TEST(MensagemHtmlTest, LineEstimateWeighsEachMarkup) {
    struct Caso {
        const char* corpo;
        int linhas;
    };
    // Weights are added up before rounding: three </li> make 1.5 and give 2, where rounding each
    // half alone would give 0.
    const Caso casos[] = {
        {"texto simples", 0},
        {"a<br>b<br/>c</tr>", 3},
        {"<p>a</p><hr><ul><li>x</li></ul>", 6},       // one </li> is half a line: rounds to 0
        {"<li>a</li><li>b</li><li>c</li>", 2},        // 1.5 rounds to the even 2
        {"<li>a</li><li>b</li><li>c</li><li>d</li><li>e</li>", 2},  // 2.5 rounds to the even 2
        {"<h1>T</h1>", 5}, {"<h2>T</h2>", 3}, {"<h3>T</h3>", 3}, {"<h4>T</h4>", 2}, {"<h5>T</h5>", 2},
        {"<div style=\"padding: 10px\">a</div>", 1},
        {"<div style=\"padding: 5px\">a</div><div style=\"padding-top: 2px\">b</div>", 0},  // halves round to 0
        {"<i style=\"padding: 5px\"></i><i style=\"padding: 5px\"></i><i style=\"padding: 5px\"></i>", 2},
        {"<BR><P>a</P>", 0},  // tokens are case-sensitive
    };
    for (const Caso& caso : casos) EXPECT_EQ(EstimaLinhasHtml(caso.corpo), caso.linhas) << caso.corpo;
}

TEST(MensagemHtmlTest, DialogSizeFollowsTheEstimate) {
    struct Caso {
        int linhas;
        int largura;
        int altura;
    };
    // The rows sit on both sides of each width step: 3 to 4, 5 to 6 and 9 to 10 lines. From 4 to
    // 10 lines the height is 50 plus 25 a line, so 5 gives 175 and 10 gives 300. Fewer lines stay
    // at 150, and 40 lines, which would need 1050, stop at 700.
    for (const Caso& caso : {Caso{0, 470, 150}, Caso{3, 470, 150}, Caso{4, 520, 150}, Caso{5, 520, 175},
                             Caso{6, 570, 200}, Caso{9, 570, 275}, Caso{10, 700, 300}, Caso{40, 900, 700}}) {
        const TamanhoDialogoHtml tamanho = TamanhoDialogo(caso.linhas, 750);
        EXPECT_EQ(tamanho.largura, caso.largura) << caso.linhas;
        EXPECT_EQ(tamanho.altura, caso.altura) << caso.linhas;
    }
}

TEST(MensagemHtmlTest, AFragmentIsWrappedAndAWholeDocumentIsNot) {
    const std::string documento = DocumentoHtml("<b>Olá</b>");
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(documento.rfind("<!DOCTYPE html>\r\n<html lang=\"pt-br\">\r\n<head>\r\n", 0), 0u);
    EXPECT_NE(documento.find("    <title>Mensagem</title>\r\n"), std::string::npos);
    EXPECT_NE(documento.find("<body>\r\n<b>Olá</b></body>\r\n</html>"), std::string::npos);
    const std::string inteiro = "<html><body><p>x</p></body></html>";
    // Text that brings its own <html> comes back unchanged; wrapping it would nest one document in
    // another.
    EXPECT_EQ(DocumentoHtml(inteiro), inteiro);
}

TEST(MensagemHtmlTest, TheDialogRendersTheMarkupUnderTheTypesTitle) {
    std::unique_ptr<QDialog> dialogo(TTAVOMsgDlgHTMLUtil::Cria("<p>Linha <b>um</b></p><p>dois</p>", DialogType::Warning));
    EXPECT_EQ(dialogo->windowTitle(), "Atenção");
    auto* navegador = dialogo->findChild<QTextBrowser*>("navegador");
    ASSERT_NE(navegador, nullptr);
    EXPECT_EQ(navegador->toPlainText().trimmed(), "Linha um\ndois");
    EXPECT_EQ(dialogo->width(), 520);  // four estimated lines
}

TEST(AguardeVistaTest, TheWaitWindowShowsTheBusyCursorWhileUpEvenFromAWorkerThread) {
    QtUi ui;
    // Declared outside the tasks, which capture it by reference, so it outlives each of them.
    QObject contexto;
    TfrmAguardeVista* vista = nullptr;
    bool ocupado = false;
    QFuture<std::exception_ptr> tarefa = ExecutaEmSegundoPlano([&] {
        UiSegundoPlano daTarefa(&contexto, ui);
        daTarefa.showWait("Gerando o quadro");
    });
    // Both conditions are needed: the task's end and the window's appearance are separate events.
    test::EsperaAte([&] { return tarefa.isFinished() && TfrmAguardeVista::atual() != nullptr; });
    // A null exception_ptr means that the task ended without throwing.
    EXPECT_FALSE(tarefa.result());
    vista = TfrmAguardeVista::atual();
    ocupado = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    EXPECT_EQ(vista->size(), QSize(400, 100));
    // "Aguarde..." once, and the task under it.
    QStringList textos;
    for (const QLabel* rotulo : vista->findChildren<QLabel*>()) textos << rotulo->text();
    EXPECT_EQ(textos.count("Aguarde..."), 1);
    EXPECT_TRUE(textos.contains("Gerando o quadro"));
    EXPECT_TRUE(vista->isVisible());
    EXPECT_TRUE(ocupado);

    // The task's steps replace the text under "Aguarde...".
    tarefa = ExecutaEmSegundoPlano([&] { UiSegundoPlano(&contexto, ui).progress("Mês 2 de 12: até 28/02/2026"); });
    // The labels are read again on each pass, and the wait ends only when one shows the new text
    // and the task has finished.
    test::EsperaAte([&] {
        for (const QLabel* rotulo : vista->findChildren<QLabel*>())
            if (rotulo->text() == "Mês 2 de 12: até 28/02/2026") return tarefa.isFinished();
        return false;
    });
    // A progress step reuses the window already up instead of opening another.
    EXPECT_EQ(TfrmAguardeVista::atual(), vista);

    tarefa = ExecutaEmSegundoPlano([&] { UiSegundoPlano(&contexto, ui).hideWait(); });
    test::EsperaAte([&] { return tarefa.isFinished() && TfrmAguardeVista::atual() == nullptr; });
    // Qt stacks override cursors, so null here proves that each one set was also restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(AguardeVistaTest, TheWaitWindowOffersCancelWhileATaskAllowsItAndCancelsOnce) {
    QtUi ui;
    int cancelamentos = 0;
    // The offer is made before the window exists, and showWait must still show the button for it.
    ui.offerCancel([&] { ++cancelamentos; });
    ui.showWait("Conferindo os quadros e o diário...");
    TfrmAguardeVista* vista = TfrmAguardeVista::atual();
    ASSERT_NE(vista, nullptr);
    auto* cancelar = vista->findChild<QPushButton*>("btnCancelar");
    ASSERT_NE(cancelar, nullptr);
    EXPECT_EQ(cancelar->text(), "Cancelar");
    EXPECT_TRUE(cancelar->isVisible());
    cancelar->click();
    cancelar->click();  // disabled after the first: one cancellation
    EXPECT_EQ(cancelamentos, 1);
    QStringList textos;
    for (const QLabel* rotulo : vista->findChildren<QLabel*>()) textos << rotulo->text();
    EXPECT_TRUE(textos.contains("Cancelando..."));
    // What the stopping task still reports does not hide that it stops.
    ui.progress("Mês 2 de 12: até 28/02/2026");
    // Without clearing, the "Cancelando..." collected earlier would satisfy the next check by
    // itself.
    textos.clear();
    for (const QLabel* rotulo : vista->findChildren<QLabel*>()) textos << rotulo->text();
    EXPECT_TRUE(textos.contains("Cancelando..."));
    ui.hideWait();

    // Once the task ends the offer goes: the next wait window has no button.
    ui.offerCancel({});
    ui.showWait("Gerando o quadro");
    // The button is found even with no offer and is merely hidden, so visibility is what tells
    // whether cancelling is possible.
    EXPECT_FALSE(TfrmAguardeVista::atual()->findChild<QPushButton*>("btnCancelar")->isVisible());
    ui.hideWait();
}

TEST(AguardeVistaTest, AFailureOnTheWorkerIsTheFuturesResultAndStopsTheChain) {
    const QFuture<std::exception_ptr> tarefa = ExecutaEmSegundoPlano([] { throw std::runtime_error("falhou"); });
    test::EsperaAte([&] { return tarefa.isFinished(); });
    bool seguiu = false;
    // Given an error, DepoisDe skips the next step and hands the same error back, so a chain can
    // pass it along to its end.
    const std::exception_ptr erro = DepoisDe(tarefa.result(), [&] { seguiu = true; });
    EXPECT_FALSE(seguiu);
    EXPECT_THROW(std::rethrow_exception(erro), std::runtime_error);
}

TEST(AguardeVistaTest, AQuestionFromAComputationIsAFault) {
    test::ScriptedUi ui;
    QObject contexto;
    // The call throws before anything is forwarded, which is why the scripted UI has no question
    // recorded.
    EXPECT_THROW(UiSegundoPlano(&contexto, ui).ask("Continuar?", "", Buttons::YesNo, Answer::Yes), std::logic_error);
    EXPECT_TRUE(ui.questions().empty());
}

TEST(FormularioBaseTest, ShowingReportsAPageViewUnlessExcludedAndLimitsTheCodeEdit) {
    std::vector<std::string> paginas;
    const RegistroVisualizacao visualizacoes = [&](const std::string& pagina, const std::string& titulo) {
        EXPECT_EQ(pagina, titulo);
        paginas.push_back(pagina);
    };
    QWidget formulario;
    auto* outro = new QLineEdit(&formulario);
    // This edit is created first, yet EDTVC is the one limited below: the order of the names
    // searched decides, not the order of the children.
    outro->setObjectName("EDVINCOD");
    auto* primeiro = new QLineEdit(&formulario);
    primeiro->setObjectName("EDTVC");
    DoShow(formulario, "TFDefineAssina", visualizacoes);
    DoShow(formulario, "TfrmAguardeVista", visualizacoes);
    DoShow(formulario, "tfrmaguardevista", visualizacoes);  // the comparison is case-sensitive
    EXPECT_EQ(paginas, (std::vector<std::string>{"TFDefineAssina", "tfrmaguardevista"}));
    EXPECT_EQ(primeiro->maxLength(), 4);
    // 32767 is QLineEdit's default maximum, so this edit was left untouched.
    EXPECT_EQ(outro->maxLength(), 32767);  // only the first name found is limited
}

}  // namespace
}  // namespace vestrana
