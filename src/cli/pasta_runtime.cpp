#include "cli/pasta_runtime.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vestrana::cli {

PastaRuntime::PastaRuntime() {
    if (const char* definida = std::getenv("XDG_RUNTIME_DIR"); definida && *definida) return;
    std::error_code erro;
    const std::string modelo = (std::filesystem::temp_directory_path(erro) / "vestrana-runtime-XXXXXX").string();
    if (erro) return;
    std::vector<char> nome(modelo.c_str(), modelo.c_str() + modelo.size() + 1);
    // Without a folder Qt only warns; the command goes on.
    if (!mkdtemp(nome.data())) return;
    criada_ = nome.data();
    setenv("XDG_RUNTIME_DIR", criada_.c_str(), 1);
}

PastaRuntime::~PastaRuntime() {
    if (criada_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignorado;
    std::filesystem::remove_all(criada_, ignorado);
}

std::string PastaRuntime::caminho() const {
    const char* pasta = std::getenv("XDG_RUNTIME_DIR");
    return pasta ? pasta : "";
}

}  // namespace vestrana::cli
