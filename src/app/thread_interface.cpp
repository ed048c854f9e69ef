#include "app/thread_interface.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>

namespace vestrana {

void NaThreadDaInterface(const std::function<void()>& tarefa) {
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (!aplicacao || QThread::currentThread() == aplicacao->thread()) {
        tarefa();
        return;
    }
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        aplicacao,
        [&] {
            try {
                tarefa();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro) std::rethrow_exception(erro);
}

void ExecutaForaDaInterface(const std::function<void()>& tarefa) {
    std::exception_ptr erro;
    QThread* trabalho = QThread::create([&] {
        try {
            tarefa();
        } catch (...) {
            erro = std::current_exception();
        }
    });
    QEventLoop espera;
    QObject::connect(trabalho, &QThread::finished, &espera, &QEventLoop::quit);
    trabalho->start();
    // The loop also serves the calls the task queues here (messages, preview).
    espera.exec();
    trabalho->wait();
    delete trabalho;
    if (erro) std::rethrow_exception(erro);
}

}  // namespace vestrana
