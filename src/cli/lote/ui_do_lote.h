#pragma once
// The user interface of one database of a batch, which runs on a worker
// thread with nobody to ask: messages are kept for the summary's row (the
// reason of a failure), questions take their default answer, and the wait
// window shows nothing (the batch shows its own progress).
#include <string>
#include <vector>

#include "base/ui.h"

namespace vestrana::cli {

class UiDoLote : public Ui {
public:
    void message(const std::string& text, const std::string& title, DialogType type) override;
    void showHtml(const std::string& html, DialogType type) override;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) override;
    void showWait(const std::string& text) override;
    void hideWait() override;

    // The messages shown so far, one line each (their line breaks as blanks).
    const std::vector<std::string>& mensagens() const { return mensagens_; }

private:
    std::vector<std::string> mensagens_;
};

// `texto` on one line: its line breaks (CR, LF) as single blanks.
std::string NumaLinha(const std::string& texto);

}  // namespace vestrana::cli
