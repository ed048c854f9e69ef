#pragma once
// Cancelling the database work of one task from another thread (a window's
// "Cancelar"), leaving every other connection of the process alone. A worker
// runs the task under a CancellationScope; each connection the task uses on
// that thread answers to the scope's Canceller until it is used outside it:
// cancel() stops the statement such a connection is running with the
// engine's "operation cancelled" error, every statement the task starts
// afterwards fails with the same error before reaching the engine, and a
// connection closed afterwards rolls its explicit transaction back instead
// of committing it.
#include <firebird/Interface.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace vestrana::fb {

class Canceller {
public:
    // From any thread, any number of times; nothing once the task finished.
    void cancel();
    bool cancelled() const { return cancelled_.load(); }

    // Kept by Connection. adopt() is false, adopting nothing, once cancelled.
    bool adopt(Firebird::IAttachment* attachment);
    void forget(Firebird::IAttachment* attachment);
    // The task ended (its scope closed): clears a cancellation an idle
    // attachment still holds for its next call, and lets go of them all.
    void finish();

private:
    std::mutex mutex_;
    std::atomic<bool> cancelled_{false};
    bool finished_ = false;
    std::vector<Firebird::IAttachment*> attachments_;
};

// The canceller the calling thread's connections answer to while it lives.
class CancellationScope {
public:
    explicit CancellationScope(std::shared_ptr<Canceller> canceller);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

private:
    std::shared_ptr<Canceller> previous_;
};

// The calling thread's canceller; null outside a scope.
const std::shared_ptr<Canceller>& currentCanceller();

}  // namespace vestrana::fb
