#pragma once
// SIGINT and SIGTERM handled by the program, never by their default action
// nor by a library: the watcher blocks them in every thread (construct it
// first thing in main, before any thread starts) and hands each one that
// arrives to `onSignal`, run in a thread of the watcher's own, where any
// function may be called. A handler that is installed (and never runs, the
// signals being blocked) keeps the database client library from installing
// its own, whose shutdown thread would race the program's exit.
#include <atomic>
#include <functional>
#include <thread>

namespace vestrana {

class SignalWatcher {
public:
    explicit SignalWatcher(std::function<void(int)> onSignal);
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    // The first signal received, or 0.
    int received() const { return received_.load(); }

private:
    void watch();

    std::function<void(int)> onSignal_;
    std::atomic<int> received_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace vestrana
