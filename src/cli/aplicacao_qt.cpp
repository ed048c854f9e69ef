#include "cli/aplicacao_qt.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vestrana::cli {

namespace {
int argc = 1;
char nome[] = "vestrana-cli";
char* argv[] = {nome, nullptr};
}  // namespace

AplicacaoQt::AplicacaoQt() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a runtime folder only its user can open.
        const auto pasta = std::filesystem::temp_directory_path() / ("vestrana-runtime-" + std::to_string(getuid()));
        std::error_code ec;
        std::filesystem::create_directories(pasta, ec);
        std::filesystem::permissions(pasta, std::filesystem::perms::owner_all, ec);
        if (!ec) setenv("XDG_RUNTIME_DIR", pasta.c_str(), 0);
    }
    aplicacao_ = std::make_unique<QGuiApplication>(argc, argv);
}

AplicacaoQt::~AplicacaoQt() = default;

}  // namespace vestrana::cli
