/*
 * Forwards what a worker's computation shows to the real Ui as queued events, so the calls return
 * at once and run later in the order posted.
 */
#include "app/ui_segundo_plano.h"

#include <QObject>

#include <stdexcept>

namespace vestrana {

namespace {

template <typename Acao>
void posta(QObject* contexto, Acao acao) {
    // Queued even if the caller is already on the context's thread, so no modal box opens inside
    // the call.
    QMetaObject::invokeMethod(contexto, std::move(acao), Qt::QueuedConnection);
}

}  // namespace

void UiSegundoPlano::message(const std::string& text, const std::string& title, DialogType type) {
    // The texts are captured by copy, as the caller's strings may be gone when this runs; ui is a
    // reference and must still exist then.
    posta(contexto_, [&ui = ui_, text, title, type] { ui.message(text, title, type); });
}

void UiSegundoPlano::showHtml(const std::string& html, DialogType type) {
    posta(contexto_, [&ui = ui_, html, type] { ui.showHtml(html, type); });
}

Answer UiSegundoPlano::ask(const std::string& text, const std::string&, Buttons, Answer) {
    throw std::logic_error("pergunta feita durante um cálculo: " + text);
}

void UiSegundoPlano::showWait(const std::string& text) {
    posta(contexto_, [&ui = ui_, text] { ui.showWait(text); });
}

void UiSegundoPlano::hideWait() {
    posta(contexto_, [&ui = ui_] { ui.hideWait(); });
}

void UiSegundoPlano::progress(const std::string& step) {
    posta(contexto_, [&ui = ui_, step] { ui.progress(step); });
}

}  // namespace vestrana
