/*
 * Creates the process's QGuiApplication on the first call; later calls find it and return.
 */
#include "support/qt_app.h"

#include <QGuiApplication>

namespace vestrana::test {

void EnsureQtApp() {
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to these, so they must outlive the application.
    static int argc = 1;
    static char name[] = "vestrana-tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace vestrana::test
