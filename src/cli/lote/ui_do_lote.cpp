/*
 * Stands in for a user during a batch: messages, HTML included, are flattened to one line and
 * stored, and questions get the caller's default answer.
 */
#include "cli/lote/ui_do_lote.h"

namespace vestrana::cli {

std::string NumaLinha(const std::string& texto) {
    std::string linha;
    for (char c : texto) {
        // A break adds a blank only after text that does not already end in one, so "a\r\n\r\nb"
        // gives "a b" and leading breaks vanish.
        const bool quebra = c == '\r' || c == '\n';
        if (!quebra) linha += c;
        else if (!linha.empty() && linha.back() != ' ') linha += ' ';
    }
    while (!linha.empty() && linha.back() == ' ') linha.pop_back();
    return linha;
}

void UiDoLote::message(const std::string& text, const std::string&, DialogType) {
    mensagens_.push_back(NumaLinha(text));
}

void UiDoLote::showHtml(const std::string& html, DialogType type) { message(html, "", type); }

Answer UiDoLote::ask(const std::string&, const std::string&, Buttons, Answer defaultAnswer) { return defaultAnswer; }

void UiDoLote::showWait(const std::string&) {}

void UiDoLote::hideWait() {}

}  // namespace vestrana::cli
