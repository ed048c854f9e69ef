/*
 * The constructor blocks both signals, installs the handler and only then starts the thread, which
 * inherits the mask and collects signals with sigwait until the destructor wakes it.
 */
#include "base/signal_watcher.h"

#include <pthread.h>
#include <signal.h>

namespace vestrana {

namespace {

sigset_t WatchedSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void NeverRuns(int) {}

}  // namespace

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    const sigset_t set = WatchedSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    struct sigaction action {};
    action.sa_handler = NeverRuns;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    thread_ = std::thread([this] { watch(); });
}

SignalWatcher::~SignalWatcher() {
    // Must precede the signal: the thread wakes from sigwait, sees the flag and returns without
    // calling `onSignal_`, which lets join finish.
    stopping_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
}

void SignalWatcher::watch() {
    const sigset_t set = WatchedSignals();
    for (;;) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) continue;
        if (stopping_) return;
        int none = 0;
        // Succeeds only while `received_` is 0, so a later signal does not replace the first.
        received_.compare_exchange_strong(none, signal);
        onSignal_(signal);
    }
}

}  // namespace vestrana
