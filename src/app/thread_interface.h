#pragma once
// Long computations run off the interface thread so that the windows keep
// painting. They show nothing themselves: the window chains what follows
// (showing, asking) as continuations on its own thread, and the worker only
// posts the wait window there without waiting for it (UiSegundoPlano). A
// database connection is thus used by one thread at a time, and no event
// loop runs inside another.
#include <QFuture>

#include <exception>
#include <functional>

namespace vestrana {

// Runs `tarefa` on a worker thread; the future holds what it threw (null
// when it ended well).
QFuture<std::exception_ptr> ExecutaEmSegundoPlano(std::function<void()> tarefa);

// One step of a chain after `anterior`: `passo` runs only when nothing before
// it failed; what it threw is returned, else `anterior`.
std::exception_ptr DepoisDe(std::exception_ptr anterior, const std::function<void()>& passo);

}  // namespace vestrana
