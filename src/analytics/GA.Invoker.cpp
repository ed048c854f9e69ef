/*
 * Starts one detached thread for each queued command and then empties the queue.
 */
#include "analytics/GA.Invoker.h"

#include <thread>

namespace vestrana {

TGoogleAnalyticsInvoker& TGoogleAnalyticsInvoker::Add(std::shared_ptr<ICommand> comando) {
    comandos_.push_back(std::move(comando));
    return *this;
}

void TGoogleAnalyticsInvoker::Execute() {
    // The lambda copies the shared pointer, so a command outlives both the queue and the invoker.
    for (auto& comando : comandos_) std::thread([comando] { comando->Execute(); }).detach();
    comandos_.clear();
}

}  // namespace vestrana
