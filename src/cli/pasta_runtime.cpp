/*
 * Sets XDG_RUNTIME_DIR for the life of an object, which must therefore be created before Qt starts
 * and outlive it. A non-empty criada_ marks the folder and the variable as this object's to undo.
 */
#include "cli/pasta_runtime.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "base/private_folder.h"

namespace vestrana::cli {

PastaRuntime::PastaRuntime() {
    if (const char* definida = std::getenv("XDG_RUNTIME_DIR"); definida && *definida) return;
    // Without a folder Qt only warns; the command goes on.
    criada_ = MakePrivateTempFolder("vestrana-runtime-");
    if (criada_.empty()) return;
    setenv("XDG_RUNTIME_DIR", criada_.c_str(), 1);
}

PastaRuntime::~PastaRuntime() {
    if (criada_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignorado;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(criada_, ignorado);
}

std::string PastaRuntime::caminho() const {
    const char* pasta = std::getenv("XDG_RUNTIME_DIR");
    return pasta ? pasta : "";
}

}  // namespace vestrana::cli
