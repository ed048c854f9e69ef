#pragma once
// The module's Ui on screen: message boxes, the HTML message dialog, the
// wait window. Called on the interface thread only; a computation on a
// worker reaches it through UiSegundoPlano.
#include <memory>

#include "base/ui.h"

namespace vestrana {

class TfrmAguardeVista;

class QtUi : public Ui {
public:
    QtUi();
    ~QtUi() override;
    void message(const std::string& text, const std::string& title, DialogType type) override;
    void showHtml(const std::string& html, DialogType type) override;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) override;
    void showWait(const std::string& text) override;
    void hideWait() override;
    void progress(const std::string& step) override;
    void offerCancel(std::function<void()> cancel) override;

private:
    std::unique_ptr<TfrmAguardeVista> aguarde_;
    std::function<void()> cancela_;
};

}  // namespace vestrana
