#include "data/firebird/canceller.h"

#include <ibase.h>

#include <algorithm>
#include <utility>

#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

thread_local std::shared_ptr<Canceller> current;

void signal(IAttachment* attachment, int option) {
    try {
        call([&](ThrowStatusWrapper* st) { attachment->cancelOperation(st, option); });
    } catch (const Error&) {
        // Nothing running on it to stop: the flag refuses what comes next.
    }
}

}  // namespace

void Canceller::cancel() {
    // Under the lock: an attachment either is adopted before, and is
    // cancelled here, or sees the flag and refuses its statement.
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_) return;
    cancelled_ = true;
    for (IAttachment* attachment : attachments_) signal(attachment, fb_cancel_raise);
}

bool Canceller::adopt(IAttachment* attachment) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_) return false;
    if (!finished_) attachments_.push_back(attachment);
    return true;
}

void Canceller::forget(IAttachment* attachment) {
    std::lock_guard<std::mutex> lock(mutex_);
    attachments_.erase(std::remove(attachments_.begin(), attachments_.end(), attachment), attachments_.end());
}

void Canceller::finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Disabling drops a raise no statement consumed; the next task's
    // statements on the same connections then run.
    if (cancelled_) {
        for (IAttachment* attachment : attachments_) {
            signal(attachment, fb_cancel_disable);
            signal(attachment, fb_cancel_enable);
        }
    }
    attachments_.clear();
    finished_ = true;
}

CancellationScope::CancellationScope(std::shared_ptr<Canceller> canceller)
    : previous_(std::exchange(current, std::move(canceller))) {}

CancellationScope::~CancellationScope() {
    if (current) current->finish();
    current = std::move(previous_);
}

const std::shared_ptr<Canceller>& currentCanceller() { return current; }

}  // namespace vestrana::fb
