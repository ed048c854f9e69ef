/*
 * Creates a Qt application unless one already exists, in which case this object owns nothing.
 */
#include "cli/aplicacao_qt.h"

#include <QApplication>

#include "cli/pasta_runtime.h"

#include <cstdlib>

namespace vestrana::cli {

namespace {
// QApplication keeps references to these, so they must live as long as it does.
int argc = 1;
char nome[] = "vestrana-cli";
char* argv[] = {nome, nullptr};
}  // namespace

AplicacaoQt::AplicacaoQt() {
    if (QGuiApplication::instance()) return;
    // Must be set before the application is constructed, which is when Qt picks its platform.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    pastaRuntime_ = std::make_unique<PastaRuntime>();
    aplicacao_ = std::make_unique<QApplication>(argc, argv);
}

AplicacaoQt::~AplicacaoQt() = default;

}  // namespace vestrana::cli
