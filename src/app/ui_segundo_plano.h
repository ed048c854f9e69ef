#pragma once
// The Ui a computation on a worker thread is given: what it shows is posted
// to the interface thread without waiting for it. A computation asks nothing;
// a question from one is a fault of the code and fails.
#include "base/ui.h"

class QObject;

namespace vestrana {

class UiSegundoPlano : public Ui {
public:
    // `contexto` lives on the interface thread (what is posted to it goes
    // with it); `ui` is the window's own.
    UiSegundoPlano(QObject* contexto, Ui& ui) : contexto_(contexto), ui_(ui) {}
    void message(const std::string& text, const std::string& title, DialogType type) override;
    void showHtml(const std::string& html, DialogType type) override;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) override;
    void showWait(const std::string& text) override;
    void hideWait() override;
    void progress(const std::string& step) override;

private:
    QObject* contexto_;
    Ui& ui_;
};

}  // namespace vestrana
