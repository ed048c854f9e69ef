/*
 * Carries failures as values from worker to window, so that a chain of steps can pass them on.
 */
#include "app/thread_interface.h"

#include <QtConcurrent/QtConcurrentRun>

namespace vestrana {

QFuture<std::exception_ptr> ExecutaEmSegundoPlano(std::function<void()> tarefa) {
    // The failure travels as the result: QtConcurrent would wrap it.
    return QtConcurrent::run([tarefa = std::move(tarefa)]() -> std::exception_ptr {
        try {
            tarefa();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    });
}

std::exception_ptr DepoisDe(std::exception_ptr anterior, const std::function<void()>& passo) {
    // An earlier failure skips the step and is returned unchanged, so the end of the chain reports
    // the first one.
    if (anterior) return anterior;
    try {
        passo();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace vestrana
