#pragma once
// What the module shows the user: messages, questions and the wait window.
// The Qt layer shows dialogs; the CLI and the tests use scripted versions.
#include <functional>
#include <string>

namespace vestrana {

enum class DialogType { Warning, Error, Information, Confirmation, Custom };

enum class Buttons { Ok, YesNo, OkCancel };

enum class Answer { Ok, Yes, No, Cancel };

class Ui {
public:
    virtual ~Ui() = default;

    // A modal message box.
    virtual void message(const std::string& text, const std::string& title, DialogType type) = 0;
    // A modal message whose text is HTML (a fragment or a whole document),
    // rendered rather than shown as markup; only an OK button.
    virtual void showHtml(const std::string& html, DialogType type) = 0;
    // A question; the answer the user gave.
    virtual Answer ask(const std::string& text, const std::string& title, Buttons buttons,
                       Answer defaultAnswer) = 0;
    // The wait window: shown while a long task blocks the interface.
    virtual void showWait(const std::string& text) = 0;
    virtual void hideWait() = 0;
    // A step of a long task ("Mês 3 de 12"): the wait window shows it, and
    // the command line writes it when its standard error is a terminal.
    virtual void progress(const std::string& step) { (void)step; }
    // Until called again with nothing, the wait window offers the user to
    // cancel the task it waits for, `cancel` doing it; where no one can
    // press a button the offer is ignored.
    virtual void offerCancel(std::function<void()> cancel) { (void)cancel; }
};

// Shows the wait window for the lifetime of the object, and hides it when the
// task ends or fails.
class WaitWindow {
public:
    WaitWindow(Ui& ui, const std::string& text) : ui_(ui) { ui_.showWait(text); }
    ~WaitWindow() { ui_.hideWait(); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

private:
    Ui& ui_;
};

}  // namespace vestrana
