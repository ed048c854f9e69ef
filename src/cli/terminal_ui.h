#pragma once
// The user interface of the command line: messages and the wait window go to
// the terminal (standard error); the steps of a long task too, but only
// when it is a terminal (a file or a pipe gets nothing extra); questions
// take their default answer, since there is nobody to ask.
#include <ostream>

#include "base/ui.h"

namespace vestrana::cli {

class TerminalUi : public Ui {
public:
    // `terminal`: whether `saida` is a terminal someone watches.
    TerminalUi(std::ostream& saida, bool terminal);
    void message(const std::string& text, const std::string& title, DialogType type) override;
    // The markup is shown as it stands: a terminal renders no HTML.
    void showHtml(const std::string& html, DialogType type) override;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) override;
    void showWait(const std::string& text) override;
    void hideWait() override;
    void progress(const std::string& step) override;

private:
    std::ostream& saida_;
    bool terminal_;
};

}  // namespace vestrana::cli
