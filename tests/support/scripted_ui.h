#pragma once
// A Ui for tests: records every message, HTML message, question and wait
// window the code under test shows, and answers questions from a script.
//
//   ScriptedUi ui({Answer::No});
//   RunSomething(ui);
//   EXPECT_EQ(ui.messages().at(0).text, "...");
//   EXPECT_TRUE(ui.scriptDone());
//
// A question asked after the script has run out fails the running test and
// gets the question's default answer.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/ui.h"

namespace vestrana::test {

struct ShownMessage {
    std::string text;
    std::string title;  // empty for HTML messages, which carry no title of their own
    DialogType type = DialogType::Information;
    bool html = false;
};

struct AskedQuestion {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

class ScriptedUi : public Ui {
public:
    explicit ScriptedUi(std::vector<Answer> answers = {});

    // Adds an answer to the end of the script.
    void willAnswer(Answer answer);

    void message(const std::string& text, const std::string& title, DialogType type) override;
    void showHtml(const std::string& html, DialogType type) override;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons,
               Answer defaultAnswer) override;
    void showWait(const std::string& text) override;
    void progress(const std::string& step) override { progressTexts_.push_back(step); }
    void hideWait() override;
    void offerCancel(std::function<void()> cancel) override { cancel_ = std::move(cancel); }

    // Plain and HTML messages, in the order shown.
    const std::vector<ShownMessage>& messages() const { return messages_; }
    const std::vector<AskedQuestion>& questions() const { return questions_; }
    // The text of every wait window shown, in order.
    const std::vector<std::string>& waitTexts() const { return waitTexts_; }
    const std::vector<std::string>& progressTexts() const { return progressTexts_; }
    bool waitVisible() const { return waitDepth_ > 0; }
    // The cancellation the code offers now (empty when none): what pressing
    // the wait window's "Cancelar" does.
    const std::function<void()>& offeredCancel() const { return cancel_; }
    // True when every scripted answer was used.
    bool scriptDone() const { return answers_.empty(); }

private:
    std::deque<Answer> answers_;
    std::vector<ShownMessage> messages_;
    std::vector<AskedQuestion> questions_;
    std::vector<std::string> waitTexts_;
    std::vector<std::string> progressTexts_;
    int waitDepth_ = 0;
    std::function<void()> cancel_;
};

}  // namespace vestrana::test
