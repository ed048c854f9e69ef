#pragma once
// The user interface of the command line: messages and the wait window go to
// the terminal (standard error); questions take their default answer, since
// there is nobody to ask.
#include <ostream>

#include "base/ui.h"

namespace vestrana::cli {

class TerminalUi : public Ui {
public:
    explicit TerminalUi(std::ostream& saida);
    void message(const std::string& text, const std::string& title, DialogType type) override;
    // The markup is shown as it stands: a terminal renders no HTML.
    void showHtml(const std::string& html, DialogType type) override;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) override;
    void showWait(const std::string& text) override;
    void hideWait() override;

private:
    std::ostream& saida_;
};

}  // namespace vestrana::cli
