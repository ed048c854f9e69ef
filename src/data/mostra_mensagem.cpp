/*
 * Chooses which of three dialogs shows a message. HTML text with only an OK button goes to
 * showHtml(), other text with OK to message(), and the remaining button sets to ask(), even when
 * the text has markup.
 */
#include "data/mostra_mensagem.h"

namespace vestrana {

namespace {

bool Contem(const std::string& texto, const char* trecho) { return texto.find(trecho) != std::string::npos; }

// The standard dialog's default button is the first of its set.
Answer PrimeiroBotao(Buttons botoes) { return botoes == Buttons::YesNo ? Answer::Yes : Answer::Ok; }

}  // namespace

std::string TituloDialogo(DialogType tipo) {
    switch (tipo) {
        case DialogType::Warning: return "Atenção";
        case DialogType::Error: return "Erro";
        case DialogType::Information: return "Informação";
        case DialogType::Confirmation: return "Confirme";
        case DialogType::Custom: return "Mensagem";
    }
    // Covers a value that no case above names, so that each path returns a title.
    return "Mensagem";
}

bool EhMensagemHtml(const std::string& texto, Buttons botoes) {
    // A lone "<" is not enough: "a < b" stays plain text, while "<b>x</b>" and "<br/>" count as
    // HTML.
    return Contem(texto, "<") && botoes == Buttons::Ok && (Contem(texto, "</") || Contem(texto, "/>"));
}

void MostraMensagem(Ui& ui, const std::string& texto, DialogType tipo, Buttons botoes) {
    if (EhMensagemHtml(texto, botoes))
        ui.showHtml(texto, tipo);
    else if (botoes == Buttons::Ok)
        ui.message(texto, TituloDialogo(tipo), tipo);
    else
        ui.ask(texto, TituloDialogo(tipo), botoes, PrimeiroBotao(botoes));
}

}  // namespace vestrana
