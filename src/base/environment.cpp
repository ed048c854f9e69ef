/*
 * Answers what the program asks about its machine, user and executable through one replaceable
 * object. current() returns the installed environment or, when there is none, a system one that
 * asks the operating system.
 */
#include "base/environment.h"

#include <unistd.h>
#include <pwd.h>

#include <cstdlib>
#include <filesystem>

namespace vestrana {

namespace {
// Not owned: an installed object must outlive its use, or be replaced through install() first.
Environment* installed = nullptr;
}

std::string Environment::executableFolder() const {
    const std::string path = executablePath();
    const auto slash = path.find_last_of('/');
    // The slash is kept, so /opt/a/b gives /opt/a/. A path without one, such as the empty path of
    // a failed lookup, gives "./".
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

Environment& Environment::current() {
    static SystemEnvironment system;
    return installed ? *installed : system;
}

void Environment::install(Environment* environment) { installed = environment; }

std::string SystemEnvironment::executablePath() const {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::optional<std::string> SystemEnvironment::variable(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    // An unset variable gives nullopt; one set to nothing gives an empty string.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string SystemEnvironment::computerName() const {
    char buffer[256] = {};
    // The last byte stays zero, so even a name that fills the buffer is terminated.
    if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
    return buffer;
}

std::string SystemEnvironment::userName() const {
    // The account entry of the real user id comes first; USER is read only when there is none.
    if (const passwd* pw = getpwuid(getuid())) return pw->pw_name;
    return variable("USER").value_or("");
}

Date SystemEnvironment::today() const { return vestrana::today(); }

std::optional<std::string> FakeEnvironment::variable(const std::string& name) const {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
}

}  // namespace vestrana
