#pragma once
// Acting on a modal window from outside its own code: the scripted
// screenshot session and the tests use it to look at a dialog while its
// modal loop runs.
#include <QString>

#include <functional>

class QWidget;

namespace vestrana {

// Runs `acao` once with the first visible modal window whose object name is
// `nome` (any modal window when empty), polled from the event loop.
void QuandoModal(const QString& nome, std::function<void(QWidget*)> acao);

}  // namespace vestrana
