/*
 * Stands in for the user interface: each call is appended to a record the test reads afterwards,
 * and ask takes its answers from the front of a queue that the constructor and willAnswer fill.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vestrana::test {

ScriptedUi::ScriptedUi(std::vector<Answer> answers) : answers_(answers.begin(), answers.end()) {}

void ScriptedUi::willAnswer(Answer answer) { answers_.push_back(answer); }

void ScriptedUi::message(const std::string& text, const std::string& title, DialogType type) {
    messages_.push_back({text, title, type, false});
}

void ScriptedUi::showHtml(const std::string& html, DialogType type) {
    messages_.push_back({html, "", type, true});
}

Answer ScriptedUi::ask(const std::string& text, const std::string& title, Buttons buttons,
                       Answer defaultAnswer) {
    // Recorded before the script is checked, so a question without an answer also appears in
    // questions().
    questions_.push_back({text, title, buttons, defaultAnswer});
    if (answers_.empty()) {
        ADD_FAILURE() << "Question asked with no scripted answer left: " << text;
        return defaultAnswer;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedUi::showWait(const std::string& text) {
    waitTexts_.push_back(text);
    ++waitDepth_;
}

void ScriptedUi::hideWait() {
    // Waits nest: two showWait calls need two hideWait calls before waitVisible() is false. An
    // extra hide leaves the depth at zero.
    if (waitDepth_ == 0) ADD_FAILURE() << "Wait window hidden while none was shown";
    else --waitDepth_;
}

}  // namespace vestrana::test
