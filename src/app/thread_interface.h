#pragma once
// Long computations run off the interface thread so that the windows keep
// painting; whatever they show the user is done back on the interface
// thread while the computation waits. A database connection is thus used by
// one thread at a time.
#include <functional>

namespace vestrana {

// Runs `tarefa` on the interface thread: at once when called from it, else
// queued there while the calling thread waits.
void NaThreadDaInterface(const std::function<void()>& tarefa);

// Runs `tarefa` on a worker thread while the interface thread keeps handling
// events, and returns when it ends; an exception it threw is thrown here.
void ExecutaForaDaInterface(const std::function<void()>& tarefa);

}  // namespace vestrana
