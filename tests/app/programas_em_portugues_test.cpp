// The programs' own texts before any window: the host's --help in
// Portuguese, the module without a screen told so in Portuguese.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(ProgramasEmPortugues, TheHostsHelpIsInPortuguese) {
    test::TemporaryFolder pasta;
    const test::Resultado r = test::cli(VESTRANA_TAVO_HOST_PATH, "--help", pasta.path());
    EXPECT_EQ(r.codigo, 0);
    EXPECT_THAT(r.saida, HasSubstr("Uso: "));
    EXPECT_THAT(r.saida, HasSubstr("Opções:"));
    for (const char* ingles : {"Usage:", "Options:", "Displays help"}) EXPECT_THAT(r.saida, Not(HasSubstr(ingles)));
}

TEST(ProgramasEmPortugues, TheModuleWithoutAScreenSaysSoInPortuguese) {
    test::TemporaryFolder pasta;
    const test::Resultado r = test::cli(
        "/usr/bin/env", std::string("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + VESTRANA_MODULO_PATH + " ok A B",
        pasta.path());
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.erros.rfind("Erro: O módulo precisa de uma tela gráfica", 0), 0u) << r.erros;
    EXPECT_THAT(r.erros, Not(HasSubstr("qt.qpa")));
}

}  // namespace
}  // namespace vestrana
