/*
 * Checks which dialog MostraMensagem opens for a text and a set of buttons. ScriptedUi records
 * messages and questions and takes its answers from a script, so each case can see what was
 * opened. A text with closed markup and just the OK button goes to the HTML dialog; other texts
 * become a plain message, or a question when there are more buttons.
 */
#include "data/mostra_mensagem.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace vestrana {
namespace {

using test::ScriptedUi;

// Html and Mensagem both arrive in ui.messages() and differ by the html flag; Pergunta arrives in
// ui.questions().
enum class Destino { Html, Mensagem, Pergunta };

struct CasoMensagem {
    const char* texto;
    Buttons botoes;
    Destino destino;
};

void PrintTo(const CasoMensagem& caso, std::ostream* os) { *os << caso.texto; }

class MostraMensagemTest : public ::testing::TestWithParam<CasoMensagem> {};

TEST_P(MostraMensagemTest, SendsMarkupWithOnlyOkToTheHtmlDialog) {
    const CasoMensagem& caso = GetParam();
    // The scripted answer serves the Pergunta cases; the others do not ask anything.
    ScriptedUi ui({Answer::No});
    MostraMensagem(ui, caso.texto, DialogType::Warning, caso.botoes);

    switch (caso.destino) {
        case Destino::Html:
            // The size is asserted before the first entry is read, since indexing an empty list is
            // undefined.
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_TRUE(ui.messages()[0].html);
            EXPECT_EQ(ui.messages()[0].text, caso.texto);
            EXPECT_EQ(ui.messages()[0].type, DialogType::Warning);
            break;
        case Destino::Mensagem:
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_FALSE(ui.messages()[0].html);
            EXPECT_EQ(ui.messages()[0].text, caso.texto);
            EXPECT_EQ(ui.messages()[0].title, "Atenção");
            break;
        case Destino::Pergunta:
            EXPECT_TRUE(ui.messages().empty());
            ASSERT_EQ(ui.questions().size(), 1u);
            EXPECT_EQ(ui.questions()[0].text, caso.texto);
            EXPECT_EQ(ui.questions()[0].buttons, caso.botoes);
            EXPECT_EQ(ui.questions()[0].title, "Atenção");
            break;
    }
    // Runs for each case, so a message that also opens a question fails as well.
    EXPECT_EQ(ui.questions().empty(), caso.destino != Destino::Pergunta);
}

// A self-closing tag counts as closed: "<br/>" sends the text to the HTML dialog, while "<br>" on
// its own leaves it plain. The question cases have markup too, so there the buttons decide before
// the text does.
INSTANTIATE_TEST_SUITE_P(
    Casos, MostraMensagemTest,
    ::testing::Values(CasoMensagem{"<b>Falha</b> ao gravar", Buttons::Ok, Destino::Html},
                      CasoMensagem{"Linha 1<br/>Linha 2", Buttons::Ok, Destino::Html},
                      CasoMensagem{"<html><body><p>Erro</p></body></html>", Buttons::Ok, Destino::Html},
                      // "<" without a closing tag is plain text.
                      CasoMensagem{"Valor < 0 e <br> sem fechamento", Buttons::Ok, Destino::Mensagem},
                      CasoMensagem{"Texto simples", Buttons::Ok, Destino::Mensagem},
                      // Markup with other buttons goes to the standard dialog as it is.
                      CasoMensagem{"<b>Continuar?</b>", Buttons::YesNo, Destino::Pergunta},
                      CasoMensagem{"<p>Confirma</p>", Buttons::OkCancel, Destino::Pergunta},
                      // A closing mark without "<" is plain text.
                      CasoMensagem{"Fim />", Buttons::Ok, Destino::Mensagem}));

// The Warning title is the same one the message and question cases above expect.
TEST(TituloDialogoTest, NamesEachDialogType) {
    EXPECT_EQ(TituloDialogo(DialogType::Warning), "Atenção");
    EXPECT_EQ(TituloDialogo(DialogType::Error), "Erro");
    EXPECT_EQ(TituloDialogo(DialogType::Information), "Informação");
    EXPECT_EQ(TituloDialogo(DialogType::Confirmation), "Confirme");
    EXPECT_EQ(TituloDialogo(DialogType::Custom), "Mensagem");
}

}  // namespace
}  // namespace vestrana
