#pragma once
// Qt wants a runtime folder that only its user can open. $XDG_RUNTIME_DIR is
// used when set; otherwise a new folder is made for this run under the
// temporary folder by mkdtemp (a name no one can guess or create first, mode
// 0700, never through a link) and removed when the object goes.
#include <string>

namespace vestrana::cli {

class PastaRuntime {
public:
    PastaRuntime();
    ~PastaRuntime();
    PastaRuntime(const PastaRuntime&) = delete;
    PastaRuntime& operator=(const PastaRuntime&) = delete;

    // The folder XDG_RUNTIME_DIR names now (empty when none could be made).
    std::string caminho() const;

private:
    std::string criada_;  // the folder this object made, if any
};

}  // namespace vestrana::cli
