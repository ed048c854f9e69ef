/*
 * Drives the module's windows as a user would, setting fields and calling click handlers, then
 * checks what they show, store, ask and print. The context, the data module and the scripted
 * answers come from the JanelasTest fixture, whose own database connection starts closed; tests
 * that need extra rows reopen it first. A modal window holds up the call that opens it, so the
 * code that inspects and closes it is handed to QuandoModal before the click. Printing is followed
 * through imprimindo(), and results are compared once it turns false.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "app/PrincipalEnsino.h"
#include "app/UAnexoimprime.h"
#include "app/UDefineAssina.h"
#include "app/UParametros.h"
#include "app/UQuadroGeral.h"
#include "app/listas_periodo.h"
#include "app/app_test_support.h"
#include "app/janelas_fixture.h"
#include "app/quando_modal.h"
#include "app/visualizacao_relatorio.h"
#include "base/environment.h"
#include "base/errors.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/config/opcao_quadro2.h"
#include "reports/frame/TdmQuadroEnsino.h"
#include "reports/modulos_relatorio.h"
#include "signatures/pergunta_assinatura.h"
#include "support/fixtures.h"
#include "support/journal_fixture.h"
#include "support/pdf_text.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using test::JanelasTest;

// Opens the catalogue's dialog for `linha` (-1: a click on the empty area)
// and hands the dialog to `olha` while it is up.
void clicaNoCatalogo(TFrmImprime& catalogo, int linha, std::function<void(TFrmQuadroGeral&)> olha) {
    // Starts from no selection, so -1 leaves the list with nothing selected even when an earlier
    // call had picked a row.
    QTreeWidget* lista = catalogo.ListView1();
    lista->clearSelection();
    if (linha >= 0) {
        lista->setCurrentItem(lista->topLevelItem(linha));
    }
    // Registered before the click because ListView1Click stays inside the dialog until it closes;
    // the close() after `olha` is what lets it return. `olha` is captured by copy, so the callback
    // holds its own function.
    QuandoModal("FrmQuadroGeral", [olha](QWidget* janela) {
        olha(*qobject_cast<TFrmQuadroGeral*>(janela));
        janela->close();
    });
    catalogo.ListView1Click();
}

TEST_F(JanelasTest, CatalogueClickOpensTheDialogOfItsRowAndUnticksAfterwards) {
    TFrmImprime catalogo(contexto());
    // An ASSERT, since the lines below dereference items by index up to 8 and topLevelItem gives
    // null past the end.
    ASSERT_EQ(catalogo.ListView1()->topLevelItemCount(), 9);
    EXPECT_EQ(catalogo.ListView1()->topLevelItem(5)->text(0), "05.1");
    EXPECT_EQ(catalogo.ListView1()->topLevelItem(7)->text(2), "CÁLCULO ESTIMADO DO REPASSE DECENDIAL");
    EXPECT_EQ(catalogo.ListView1()->font().family(), "Bookman Old Style");

    struct Caso {
        int linha;
        const char* caption;
        const char* titulo;
        const char* ajuda;
    };
    // A click that hits no row behaves like one on row 0. The row index is not the quadro's
    // number: row 1 is Quadro 2, row 5 is the extra 5.1, and so rows 7 and 8 are Quadros 7 and 8.
    const Caso casos[] = {
        {-1, "QUADRO 1", "Receitas de Impostos\nBase de Cálculo para Aplicação no Ensino", "::/IDH_Topic2130.htm"},
        {0, "QUADRO 1", "Receitas de Impostos\nBase de Cálculo para Aplicação no Ensino", "::/IDH_Topic2130.htm"},
        {1, "QUADRO 2", "Relatório das Receitas Vinculadas de Educação", "::/IDH_Topic10.htm"},
        {5, "QUADRO 5.1", "Aplicações com Recursos do FUNDEF\nSaldo de Exercícios Anteriores", "::/IDH_Topic50.htm"},
        {7, "QUADRO 7", "Cálculo Estimado do Repasse Decendial no Trimestre", ""},
        {8, "QUADRO 8", "Quadro Resumo da Aplicação em Educação \nReceitas e Aplicações Mínimas", "::/IDH_Topic80.htm"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caption);
        // The checks run inside the callback; without this flag a dialog that never opened would
        // pass unnoticed.
        bool aberto = false;
        clicaNoCatalogo(catalogo, caso.linha, [&](TFrmQuadroGeral& dialogo) {
            aberto = true;
            EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8(caso.caption));
            EXPECT_EQ(dialogo.lbTitulo()->text(), QString::fromUtf8(caso.titulo));
            EXPECT_EQ(dialogo.HelpTopic(), caso.ajuda);
            EXPECT_EQ(dialogo.ClienteExercicio(), 2026);
            // With -1 there is no item to look at: topLevelItem(-1) is null.
            if (caso.linha >= 0) {
                EXPECT_EQ(catalogo.ListView1()->topLevelItem(caso.linha)->checkState(0), Qt::Checked);
            }
        });
        EXPECT_TRUE(aberto);
        // All nine rows are looked at, not just the clicked one, so a tick left on another row
        // would show too.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(catalogo.ListView1()->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
}

TEST_F(JanelasTest, TheQuarterListFillsTheDatesOfTheExerciseAndTheUnitsReadAsPrinted) {
    // The second argument counts quadros from zero: 0 is Quadro 1 here, and the option test
    // further down passes 1 for Quadro 2.
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    // No quarter is preselected, so choosing index 0 below is a real change; a combo box sends no
    // change signal when its index stays the same.
    EXPECT_EQ(dialogo.cbMesRef()->currentIndex(), -1);
    // The units as the prints show them.
    EXPECT_EQ(dialogo.grUnid()->button(0)->text(), "R$ 1");
    EXPECT_EQ(dialogo.grUnid()->button(1)->text(), "R$ 1000");
    const char* const esperadas[4][2] = {
        {"01/01/2026", "31/03/2026"}, {"01/04/2026", "30/06/2026"},
        {"01/07/2026", "30/09/2026"}, {"01/10/2026", "31/12/2026"}};
    for (int i = 0; i < 4; ++i) {
        dialogo.cbMesRef()->setCurrentIndex(i);
        // The list counts from 0 and Trimestre from 1: index 2 is Trimestre(3), which fills
        // 01/07/2026 to 30/09/2026.
        EXPECT_EQ(dialogo.cbMesRef()->currentText(), QString::fromStdString(Trimestre(i + 1).item()));
        EXPECT_EQ(dialogo.evDataIni()->text(), esperadas[i][0]);
        EXPECT_EQ(dialogo.evDataFim()->text(), esperadas[i][1]);
    }
}

// A month runs to its last day; choosing a month clears the quarter and
// choosing a quarter clears the month, so one choice is what is printed.
TEST_F(JanelasTest, TheMonthListFillsTheMonthsDatesAndTheTwoListsExcludeEachOther) {
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    ASSERT_EQ(dialogo.cbMes()->count(), 12);
    EXPECT_EQ(dialogo.cbMes()->currentIndex(), -1);
    // A quarter is chosen first so that there is something for the month to clear; the check for
    // -1 below would otherwise hold from the start.
    dialogo.cbMesRef()->setCurrentIndex(0);
    dialogo.cbMes()->setCurrentIndex(1);
    EXPECT_EQ(dialogo.cbMes()->currentText(), "Fevereiro");
    EXPECT_EQ(dialogo.evDataIni()->text(), "01/02/2026");
    // The last day follows the exercise's calendar: 2026 is not a leap year, so February ends on
    // the 28th.
    EXPECT_EQ(dialogo.evDataFim()->text(), "28/02/2026");
    EXPECT_EQ(dialogo.cbMesRef()->currentIndex(), -1);
    // The choice carries the month's number, not the list's index: index 1 is month 2.
    EXPECT_EQ(EscolhaDaLista(*dialogo.cbMes()), PeriodoEscolhido::DoMes(2));

    dialogo.cbMesRef()->setCurrentIndex(3);
    EXPECT_EQ(dialogo.cbMes()->currentIndex(), -1);
    EXPECT_EQ(dialogo.evDataIni()->text(), "01/10/2026");
    EXPECT_EQ(EscolhaDaLista(*dialogo.cbMesRef()).trimestre(), Trimestre(4));
}

TEST_F(JanelasTest, AnEmptyOrImpossibleDateGivesTheValidationMessageAndRunsNothing) {
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    // Three ways to have no valid end date: nothing typed, a day the month lacks, and a date
    // without its year. The start date is valid throughout, so the end date alone causes the
    // refusal.
    for (const char* fim : {"", "31/02/2026", "12/3"}) {
        // Assigns over the fixture's object instead of making another, because the data module was
        // built with this one. It also drops the previous pass's messages, so the count of one
        // below belongs to this date.
        ui = test::ScriptedUi();
        dialogo.evDataIni()->setText("01/01/2026");
        dialogo.evDataFim()->setText(fim);
        dialogo.BtnImprimirClick();
        ASSERT_EQ(ui.messages().size(), 1u) << fim;
        EXPECT_EQ(ui.messages()[0].text, "É Necessário Informar um intervalo Válido!");
        // No waiting notice was shown, which is how the test sees that the printing did not begin.
        EXPECT_TRUE(ui.waitTexts().empty());
    }
}

TEST_F(JanelasTest, PrintingQuadro1ForTheFirstQuarterPreviewsWhatTheCommandLinePrints) {
    const std::string pdfCli = db.folder() + "/cli.pdf";
    // The tool runs before the first contexto() call, so the data module has not yet opened the
    // same database.
    test::RunTool(VESTRANA_CLI_PATH, {"imprimir", "1", "--db", db.path(), "--trimestre", "1", "--saida", pdfCli});

    contexto().versaoLeiaute = kVersaoLeiauteEnsino;  // as the main window sets it; the command line prints it too
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    dialogo.cbMesRef()->setCurrentIndex(0);
    const std::string pdfPrevia = db.folder() + "/previa.pdf";
    const std::string planilha = db.folder() + "/previa.xlsx";
    ui.willAnswer(Answer::No);  // the entity has no signatures: print without them
    // Kept outside the callback because the page count is compared with the command line's after
    // the preview has been closed.
    int paginas = 0;
    QuandoModal("VisualizacaoRelatorio", [&](QWidget* janela) {
        auto* previa = qobject_cast<VisualizacaoRelatorio*>(janela);
        // It opens at the page's width, where the figures can be read.
        EXPECT_GT(previa->imagemAtual().width(), previa->width() * 0.9);
        ASSERT_TRUE(previa->exportaPlanilhas());
        previa->exportaPlanilha(QString::fromStdString(planilha));
        paginas = previa->paginas();
        // Pages are numbered from 0 here, so the last of `paginas` is paginas - 1.
        previa->vaiParaPagina(paginas - 1);
        EXPECT_EQ(previa->paginaAtual(), paginas - 1);
        previa->findChild<QComboBox*>()->setCurrentText("100 %");
        // 297 mm / 25.4 is about 11.69 inches, times 96 dots per inch gives about 1122.5 pixels;
        // the tolerance of 2 absorbs rounding.
        EXPECT_NEAR(previa->imagemAtual().width(), 297 / 25.4 * 96, 2);  // A4 landscape at screen resolution
        previa->exportaPDF(QString::fromStdString(pdfPrevia));
        previa->accept();
    });
    dialogo.BtnImprimirClick();
    // The files, questions and notices are complete only once the printing has ended, so nothing
    // is compared before this.
    test::EsperaAte([&] { return !dialogo.imprimindo(); });

    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.questions()[0].title, "Definir Assinaturas?");
    EXPECT_EQ(ui.questions()[0].text, TextoPerguntaAssinatura("1"));
    // One waiting notice was shown in the whole run, and it was taken down again at the end.
    EXPECT_EQ(ui.waitTexts().size(), 1u);
    EXPECT_FALSE(ui.waitVisible());
    EXPECT_EQ(std::to_string(paginas), test::PdfInfo(pdfCli).at("Pages"));
    // Text is compared rather than bytes, since two PDF files can differ in their metadata and
    // still print the same.
    EXPECT_EQ(test::PdfText(pdfPrevia), test::PdfText(pdfCli));
    EXPECT_EQ(test::Conteudo(planilha).substr(0, 2), "PK");  // a zip package: the workbook
    // The next preview opens at the zoom chosen in this one.
    QString zoomDaProxima;
    QuandoModal("VisualizacaoRelatorio", [&](QWidget* janela) {
        zoomDaProxima = janela->findChild<QComboBox*>()->currentText();
        qobject_cast<QDialog*>(janela)->accept();
    });
    // Answering "Não" stored no signature, so the second print asks again and needs an answer of
    // its own.
    ui.willAnswer(Answer::No);
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    EXPECT_EQ(zoomDaProxima, "100 %");
}

TEST_F(JanelasTest, TheDialogAddsTheLayoutVersionToTheReportsVersionLabel) {
    // Set before the dialog is built, and worded so that no other text of the report could match
    // it.
    contexto().versaoLeiaute = " - VERSAO-DO-LEIAUTE";
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    ASSERT_NE(dialogo.DMQuadroReferencia(), nullptr);
    // The document is read from the dialog's data module without printing; an exact count of 1
    // below also catches a label that receives the suffix twice.
    const report::Document documento = dialogo.DMQuadroReferencia()->Documento();
    int encontrados = 0;
    for (const report::PageItem& item : documento.pages.at(0).items)
        if (const auto* texto = std::get_if<report::TextItem>(&item))
            for (const std::string& linha : texto->lines) encontrados += linha.find("VERSAO-DO-LEIAUTE") != std::string::npos;
    EXPECT_EQ(encontrados, 1);
}

TEST_F(JanelasTest, TheQuadro2OptionIsReadAndStoredAsTheConfigurationHasIt) {
    Tdm& modulo = abreTdm();
    // One round trip: the value in the file, what opening Quadro 2's dialog puts in TIPOQ2, the
    // button the parameters window checks, and the value read back after Sair.
    struct Caso {
        const char* guardado;  // nullptr: no key
        const char* tipoQ2;
        int item;
        const char* gravado;
    };
    // A missing key reads as "O". An unknown "X" reaches TIPOQ2 unchanged but checks the second
    // button, so Sair turns it into "C"; that row shows that leaving the window writes the
    // button's value, not the one read.
    for (const Caso& caso : {Caso{nullptr, "O", 0, "O"}, Caso{"O", "O", 0, "O"}, Caso{"C", "C", 1, "C"},
                             Caso{"X", "X", 1, "C"}}) {
        SCOPED_TRACE(caso.guardado ? caso.guardado : "(sem chave)");
        // Removes the key written by the previous case; without this the case with no key would
        // depend on the order. Removing a file that does not exist is not an error.
        std::filesystem::remove(instalacao.file("TAVO.INI"));
        if (caso.guardado) GravaOpcaoQuadro2(caso.guardado);
        {
            TFrmQuadroGeral dialogo(contexto(), 1);
            dialogo.show();
            EXPECT_EQ(modulo.TIPOQ2, caso.tipoQ2);
        }
        TfrmParamentros parametros;
        EXPECT_EQ(parametros.windowTitle(), "Parâmetros");
        parametros.show();
        EXPECT_EQ(parametros.opcoes()->checkedId(), caso.item);
        parametros.Sair();
        EXPECT_EQ(LeOpcaoQuadro2(), caso.gravado);
    }
}

TEST_F(JanelasTest, MainWindowShowsTheSessionAndClosesTheCatalogueBeforeItself) {
    TFrmPrincipalEnsino principal(contexto(), {"/opt/vestrana", "ok", "JOSE", "José da Silva"});
    principal.show();
    EXPECT_EQ(principal.windowTitle(), "Módulo de Ensino - {PCASP}");  // no Vestrana2026.exe beside it
    EXPECT_EQ(principal.painelStatus(1)->text(), "PREFEITURA TESTE");
    EXPECT_EQ(principal.painelStatus(2)->text(), "Usuário: José da Silva");
    EXPECT_EQ(principal.painelStatus(3)->text(), QString::fromStdString("Versão: " + VersaoArquivo()));
    // Building the main window writes this suffix into the shared context, from which the quadro
    // dialogs take it for their reports.
    EXPECT_EQ(contexto().versaoLeiaute,
              " - Planilha Ensino - Versão 2025. Versão 2026 ainda não foi disponibilizada pelo AUDESP");
    // The designed widths are minimums; each panel shows its whole text.
    const int larguras[] = {127, 300, 150, 120, 50};
    for (int i = 0; i < 5; ++i) {
        const QLabel* painel = principal.painelStatus(i);
        EXPECT_GE(painel->width(), larguras[i]) << i;
        EXPECT_GE(painel->sizeHint().width(), painel->fontMetrics().horizontalAdvance(painel->text())) << i;
    }

    principal.btnAnexosClick();
    ASSERT_EQ(principal.mdi()->subWindowList().size(), 1);
    EXPECT_TRUE(principal.mdi()->subWindowList()[0]->isMaximized());
    EXPECT_NE(qobject_cast<TFrmImprime*>(principal.janelaNaArea()), nullptr);
    principal.btnAnexosClick();  // a second catalogue replaces the first
    // Closing a window may finish in queued events, so these run before the windows are counted.
    QApplication::processEvents();
    EXPECT_EQ(principal.mdi()->subWindowList().size(), 1);

    principal.SpeedButton1Click();
    QApplication::processEvents();
    EXPECT_EQ(principal.janelaNaArea(), nullptr);
    EXPECT_TRUE(principal.isVisible());
    // The same button acts on what is open: the first click closed the catalogue, and with the
    // area empty this one closes the main window.
    principal.SpeedButton1Click();
    EXPECT_FALSE(principal.isVisible());
}

TEST_F(JanelasTest, TheCaptionNamesTheUpdateWhenTheYearsExecutableIsThere) {
    // The name carries the exercise's year and the file lies beside the fixture's exePath. It must
    // exist before the window is built; its content plays no part.
    std::ofstream(instalacao.file("Vestrana2026.exe")) << "x";
    TFrmPrincipalEnsino principal(contexto(), {"/opt/vestrana", "ok"});
    principal.show();
    // The text after "dia " is left unchecked, and the version is matched separately.
    EXPECT_THAT(principal.windowTitle().toStdString(), HasSubstr("Módulo de Ensino - {PCASP} - Atualizado dia "));
    EXPECT_THAT(principal.windowTitle().toStdString(), HasSubstr(" - Versão : " + VersaoArquivo()));
    // The session was given without a user's name, so the panel keeps its label with nothing after
    // it.
    EXPECT_EQ(principal.painelStatus(2)->text(), "Usuário: ");
}

TEST_F(JanelasTest, DemonstrativosRunsTheBankStepOnlyWhenALineLacksItsAccount) {
    TFrmPrincipalEnsino principal(contexto(), {"/opt/vestrana", "ok"});
    principal.show();
    int execucoes = 0;
    // A counter stands in for the bank step. It changes no data, so the line posted below still
    // lacks its account at the later clicks.
    contexto().extensoes.ACERTA_CONTAS_BANCARIA = [&](Tdm&) { ++execucoes; };
    principal.btnAnexosClick();
    EXPECT_EQ(execucoes, 0);
    EXPECT_EQ(principal.mdi()->subWindowList().size(), 1);

    db.connection().open(db.params());
    // Has a CONTA_XML but no CONTA, which is what makes the next click run the step.
    test::JournalFixture(db).lanca({{"BALCO", "111110100"}, {"CONTA_XML", "12345"}, {"DEBIT", 10.0}});
    principal.btnAnexosClick();
    EXPECT_EQ(execucoes, 1);

    // A failing step is reported and the catalogue stays closed.
    contexto().extensoes.ACERTA_CONTAS_BANCARIA = [](Tdm&) -> void { throw AppError("Falha ao acertar as contas"); };
    // Closes the catalogue opened by the second click, so the empty area checked below can be put
    // down to the failed step.
    principal.SpeedButton1Click();
    QApplication::processEvents();
    principal.btnAnexosClick();
    EXPECT_TRUE(principal.mdi()->subWindowList().isEmpty());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Falha ao acertar as contas");
}

TEST_F(JanelasTest, DemonstrativosGivesAnUnmappedBankLineItsAccountBeforeTheCatalogue) {
    db.connection().open(db.params());
    test::JournalFixture diario(db);
    // The step has to match the pair 45678 and 9: this row ties it to account 1001, and the
    // journal line below carries the same pair without a CONTA.
    diario.insere("DESCON", {{"CONTA", "1001"}, {"CONTA_XML", "45678"}, {"DV_CONTA_XML", "9"}});
    diario.lanca({{"BALCO", "111110100"}, {"CONTA_XML", "45678"}, {"DVCONTA_XML", "9"}, {"DEBIT", 10.0}});
    db.connection().close();

    TFrmPrincipalEnsino principal(contexto(), {"/opt/vestrana", "ok"});
    principal.show();
    principal.btnAnexosClick();
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().text;
    EXPECT_EQ(principal.mdi()->subWindowList().size(), 1);
    // Read through the data module's own connection, as the fixture's was closed before the window
    // opened.
    const fb::ResultSet linhas = dm->Conexao.query("SELECT CONTA FROM CONDIA_TCE WHERE BALCO = '111110100'");
    ASSERT_EQ(linhas.rows.size(), 1u);
    EXPECT_EQ(linhas.rows[0][0].asString(), "1001");
}

TEST_F(JanelasTest, ConfigurarAssinaturasOpensTheSignatureFormOnTheFirstEntity) {
    db.connection().open(db.params());
    db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA TESTE')");
    db.connection().close();
    TFrmPrincipalEnsino principal(contexto(), {"/opt/vestrana", "ok"});
    principal.show();
    QString entidade;
    QuandoModal("FDefineAssina", [&](QWidget* janela) {
        auto* form = qobject_cast<TFDefineAssina*>(janela);
        ASSERT_NE(form, nullptr);
        entidade = form->cboEmp->currentText();
        form->close();
    });
    principal.AcDefineAssina()->trigger();
    // Opened from the menu, the form starts on the consolidated entry even though entity 1 exists;
    // opened from a print it starts on the report's entity, as the next test checks.
    EXPECT_EQ(entidade, "0 - CONSOLIDADO");
}

// An entity without signatures is asked before the preview; "Sim" opens the
// form on the report's entity and the preview prints what was saved there,
// "Não" prints without signatures.
TEST_F(JanelasTest, ThePrintAsksForMissingSignaturesAndPrintsWhatTheFormSaved) {
    db.connection().open(db.params());
    db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA TESTE')");
    db.connection().close();
    TFrmQuadroGeral dialogo(contexto(), 0);
    dialogo.show();
    dialogo.cbMesRef()->setCurrentIndex(0);

    struct Caso {
        Answer resposta;
        bool temAssinatura;
    };
    // The order matters: "Não" stores nothing, so the second case is asked again, while "Sim"
    // saves a record that ends the questions.
    for (const Caso caso : {Caso{Answer::No, false}, Caso{Answer::Yes, true}}) {
        SCOPED_TRACE(caso.resposta == Answer::Yes ? "Sim" : "Não");
        ui = test::ScriptedUi({caso.resposta});
        QString entidadeDoFormulario;
        // Registered just for "Sim", as "Não" opens no form. Both callbacks are then pending at
        // once and are told apart by window name: the form comes first, the preview after it.
        if (caso.resposta == Answer::Yes)
            QuandoModal("FDefineAssina", [&](QWidget* janela) {
                auto* form = qobject_cast<TFDefineAssina*>(janela);
                entidadeDoFormulario = form->cboEmp->currentText();
                form->paineis[0].nome->setText("HELENA MARTINS");
                form->paineis[0].cargo->setText("PREFEITA MUNICIPAL");
                // Confirming is what saves the panel's fields; it comes before close() so that the
                // preview finds them stored.
                form->BtnConfirmaClick();
                form->close();
            });
        const std::string pdf = db.folder() + "/assinatura.pdf";
        QuandoModal("VisualizacaoRelatorio", [&](QWidget* janela) {
            auto* previa = qobject_cast<VisualizacaoRelatorio*>(janela);
            previa->exportaPDF(QString::fromStdString(pdf));
            previa->accept();
        });
        dialogo.BtnImprimirClick();
        test::EsperaAte([&] { return !dialogo.imprimindo(); });

        ASSERT_EQ(ui.questions().size(), 1u);
        EXPECT_EQ(ui.questions()[0].title, "Definir Assinaturas?");
        EXPECT_TRUE(ui.scriptDone());
        const std::string texto = test::PdfText(pdf);
        // Checked in both cases: the name must be absent after "Não" and present after "Sim". Both
        // write to the same path, so the text is read before the next pass.
        EXPECT_EQ(texto.find("HELENA MARTINS") != std::string::npos, caso.temAssinatura) << texto;
        if (caso.temAssinatura) {
            EXPECT_EQ(entidadeDoFormulario, "1 - PREFEITURA TESTE");
            EXPECT_THAT(texto, HasSubstr("PREFEITA MUNICIPAL"));
        }
    }
    // Once saved, the entity has its record and nothing is asked.
    ui = test::ScriptedUi();
    // No answer is scripted and no signature form is expected; the preview is just accepted so
    // that the print can end.
    QuandoModal("VisualizacaoRelatorio", [](QWidget* janela) { qobject_cast<QDialog*>(janela)->accept(); });
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    EXPECT_TRUE(ui.questions().empty());
}

}  // namespace
}  // namespace vestrana
