#pragma once
// What the module asks of the machine it runs on. Tests replace it.
#include <map>
#include <optional>
#include <string>

#include "base/dates.h"

namespace vestrana {

class Environment {
public:
    virtual ~Environment() = default;
    // Full path of the running executable.
    virtual std::string executablePath() const = 0;
    // Folder of the running executable, ending with "/".
    std::string executableFolder() const;
    virtual std::optional<std::string> variable(const std::string& name) const = 0;
    virtual std::string computerName() const = 0;
    virtual std::string userName() const = 0;
    virtual Date today() const = 0;

    // The process-wide environment (the real one unless a test installed another).
    static Environment& current();
    static void install(Environment* environment);  // nullptr restores the real one
};

class SystemEnvironment : public Environment {
public:
    std::string executablePath() const override;
    std::optional<std::string> variable(const std::string& name) const override;
    std::string computerName() const override;
    std::string userName() const override;
    Date today() const override;
};

// A fixed environment for tests: every answer is a field.
class FakeEnvironment : public Environment {
public:
    std::string exePath = "/opt/vestrana/vestrana";
    std::map<std::string, std::string> variables;
    std::string computer = "ESTACAO01";
    std::string user = "usuario";
    Date date{2026, 12, 15};

    std::string executablePath() const override { return exePath; }
    std::optional<std::string> variable(const std::string& name) const override;
    std::string computerName() const override { return computer; }
    std::string userName() const override { return user; }
    Date today() const override { return date; }
};

}  // namespace vestrana
