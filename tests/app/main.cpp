// The windows need the module's application object for the whole test run
// (its exception handler included); without a display (test discovery, CI)
// it runs offscreen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/aplicacao_modulo.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vestrana::AplicacaoModulo aplicacao(argc, argv);
    return RUN_ALL_TESTS();
}
