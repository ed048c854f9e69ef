#include "data/firebird/embedded_mode.h"

#include <dlfcn.h>
#include <firebird/Interface.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/private_folder.h"

namespace vestrana::fb {

namespace fs = std::filesystem;

namespace {

// The machine's Firebird 3 root: beside the client library (Debian keeps it
// in <libdir>/firebird/3.0), else the layout of Firebird's own installer.
fs::path MachineRoot() {
    std::vector<fs::path> candidates;
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&Firebird::fb_get_master_interface), &library) && library.dli_fname)
        candidates.push_back(fs::path(library.dli_fname).parent_path() / "firebird" / "3.0");
    candidates.emplace_back("/opt/firebird");
    for (const fs::path& root : candidates) {
        std::error_code ignored;
        if (fs::exists(root / "firebird.conf", ignored) && fs::is_directory(root / "intl", ignored)) return root;
    }
    return {};
}

// The engine loads a character-set module only from inside its root, the
// link resolved: the modules are linked (or, across file systems, copied)
// into a folder of the private root.
void MirrorIntl(const fs::path& machine, const fs::path& mirror) {
    std::error_code error;
    fs::create_directory(mirror, error);
    for (const auto& entry : fs::directory_iterator(machine, error)) {
        const fs::path target = mirror / entry.path().filename();
        if (entry.path().extension() != ".so") fs::create_symlink(entry.path(), target, error);
        else if (fs::create_hard_link(fs::canonical(entry.path(), error), target, error); error)
            fs::copy_file(entry.path(), target, error);
    }
}

// The private root, removed when the process ends.
class PrivateRoot {
public:
    PrivateRoot() {
        const fs::path machine = MachineRoot();
        if (machine.empty()) return;
        folder_ = MakePrivateTempFolder("vestrana-firebird-");
        if (folder_.empty()) return;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(machine, error)) {
            const fs::path name = entry.path().filename();
            if (name == "intl") MirrorIntl(entry.path(), folder_ / name);
            else if (name != "firebird.conf") fs::create_symlink(entry.path(), folder_ / name, error);
        }
        std::ofstream(folder_ / "firebird.conf") << SharedEngineConfig((machine / "firebird.conf").string());
        setenv("FIREBIRD", folder_.c_str(), 1);
        // The library settles its root and configuration now and keeps them;
        // the variable then goes, so that programs this process starts make
        // roots of their own instead of leaning on this one.
        Firebird::IConfigManager* config = Firebird::fb_get_master_interface()->getConfigManager();
        config->getRootDirectory();
        config->getFirebirdConf()->release();
        unsetenv("FIREBIRD");
    }
    ~PrivateRoot() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

private:
    fs::path folder_;
};

}  // namespace

std::string SharedEngineConfig(const std::string& rootConf) {
    return "include " + rootConf + "\nServerMode = SuperClassic\n";
}

void UseSharedEmbeddedEngine() {
    if (const char* root = std::getenv("FIREBIRD"); root && *root) return;
    static const PrivateRoot root;
}

}  // namespace vestrana::fb
