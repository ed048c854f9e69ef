/*
 * Turns dialogs into plain lines on one stream: showHtml and ask both print through message, and
 * ask returns the default answer at once without reading any input.
 */
#include "cli/terminal_ui.h"

#include <algorithm>

namespace vestrana::cli {

namespace {
// Message texts use carriage returns as line breaks.
std::string linhas(std::string texto) {
    // "a\rb" comes out as two lines; a bare carriage return would make a terminal overwrite the
    // first part.
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    return texto;
}
}  // namespace

TerminalUi::TerminalUi(std::ostream& saida, bool terminal) : saida_(saida), terminal_(terminal) {}

void TerminalUi::message(const std::string& text, const std::string& title, DialogType) {
    if (!title.empty()) saida_ << title << ": ";
    saida_ << linhas(text) << "\n";
}

void TerminalUi::showHtml(const std::string& html, DialogType type) { message(html, "", type); }

Answer TerminalUi::ask(const std::string& text, const std::string& title, Buttons, Answer defaultAnswer) {
    message(text, title, DialogType::Confirmation);
    return defaultAnswer;
}

void TerminalUi::showWait(const std::string& text) { saida_ << text << "\n"; }

// The wait text was an ordinary line, so there is no window to close.
void TerminalUi::hideWait() {}

void TerminalUi::progress(const std::string& step) {
    // endl flushes, so the step shows while the task is still running.
    if (terminal_) saida_ << step << std::endl;
}

}  // namespace vestrana::cli
