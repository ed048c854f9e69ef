#include "app/encerra_por_sinal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "data/firebird/cancellation.h"

namespace vestrana {
namespace {

// The request comes from the signal's own thread while a modal dialog runs
// its event loop: every loop ends, the database work is cancelled, and the
// module returns 143. Run in a child process: the cancellation is for good.
TEST(EncerraModuloPorSinal, ATerminateRequestEndsEveryEventLoopWith143) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [] {
                QDialog modal;
                modal.exec();
            });
            QTimer::singleShot(100, [] { std::thread([] { EncerraModuloPorSinal(SIGTERM); }).join(); });
            const int codigo = QCoreApplication::exec();
            std::exit(fb::operationsCancelled() ? codigo : 1);
        },
        ::testing::ExitedWithCode(143), "");
}

}  // namespace
}  // namespace vestrana
