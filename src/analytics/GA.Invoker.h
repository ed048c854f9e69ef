#pragma once
// Runs queued commands, each on a new background thread of its own.
#include <memory>
#include <vector>

namespace vestrana {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

class TGoogleAnalyticsInvoker {
public:
    TGoogleAnalyticsInvoker& Add(std::shared_ptr<ICommand> comando);
    // Starts one detached thread per queued command; the queue empties.
    void Execute();

private:
    std::vector<std::shared_ptr<ICommand>> comandos_;
};

}  // namespace vestrana
