#pragma once
// The one way a window runs a computation in the background: the work on a
// worker thread, given a Ui that posts the wait window to the window's
// thread (thread_interface.h); then, back on that thread, the step that
// shows the result when the work ended well, the error handler when the
// work or that step failed, the window freed (the button enabled again) and
// its closing step, always, in that order. One at a time: a start while one
// runs does nothing. The wait window offers to cancel it ("Cancelar"):
// the database work of the task's connections stops (fb::Canceller) and
// rolls back, the show step is skipped and the chain ends without an error
// message. Declared after everything the work uses, so that it goes first:
// it waits for the worker and closes a wait window the chain left open.
#include <QFuture>

#include <exception>
#include <functional>
#include <memory>

#include "base/ui.h"

class QAbstractButton;
class QObject;

namespace vestrana {

namespace fb {
class Canceller;
}

class Tdm;

class TarefaJanela {
public:
    // `janela` receives the steps on its thread.
    TarefaJanela(QObject& janela, Tdm& dm) : janela_(janela), dm_(dm) {}
    ~TarefaJanela();
    TarefaJanela(const TarefaJanela&) = delete;
    TarefaJanela& operator=(const TarefaJanela&) = delete;

    bool ativa() const { return ativa_; }
    // Waits for the worker (not for the steps after it).
    void aguarda() { calculo_.waitForFinished(); }
    // Cancels the running task, from the window's thread; nothing when none runs.
    void cancela();

    // False, doing nothing, while another runs. `botao`, when given, waits
    // disabled until the chain ends.
    bool inicia(std::function<void(Ui&)> trabalho, std::function<void()> mostra,
                std::function<void()> aoTerminar = {}, QAbstractButton* botao = nullptr);

private:
    QObject& janela_;
    Tdm& dm_;
    QAbstractButton* botao_ = nullptr;
    bool ativa_ = false;
    std::shared_ptr<fb::Canceller> cancelador_;
    // The worker alone: the steps after it run on the window's thread, which
    // must not wait for them.
    QFuture<std::exception_ptr> calculo_;
};

}  // namespace vestrana
