#include "data/firebird/cancellation.h"

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

std::atomic<bool> cancelled{false};

// Held while an attachment is cancelled, and while one leaves the list
// before it is detached, so a cancellation never reaches a released handle.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<IAttachment*>& Registry() {
    static std::vector<IAttachment*> attachments;
    return attachments;
}

}  // namespace

void cancelAllOperations() {
    cancelled = true;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    for (IAttachment* attachment : Registry()) {
        try {
            call([&](ThrowStatusWrapper* st) { attachment->cancelOperation(st, fb_cancel_raise); });
        } catch (const Error&) {
            // Nothing running on it: the next statement is refused instead.
        }
    }
}

bool operationsCancelled() { return cancelled.load(); }

Error cancelledError() {
    return Error("Operação cancelada.", {isc_arg_gds, isc_cancelled, isc_arg_end}, -901);
}

void registerAttachment(IAttachment* attachment) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().push_back(attachment);
}

void unregisterAttachment(IAttachment* attachment) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto& attachments = Registry();
    attachments.erase(std::remove(attachments.begin(), attachments.end(), attachment), attachments.end());
}

}  // namespace vestrana::fb
