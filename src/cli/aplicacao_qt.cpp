#include "cli/aplicacao_qt.h"

#include <QGuiApplication>

#include <cstdlib>

namespace vestrana::cli {

namespace {
int argc = 1;
char nome[] = "vestrana-cli";
char* argv[] = {nome, nullptr};
}  // namespace

AplicacaoQt::AplicacaoQt() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", "/tmp", 0);
    aplicacao_ = std::make_unique<QGuiApplication>(argc, argv);
}

AplicacaoQt::~AplicacaoQt() = default;

}  // namespace vestrana::cli
