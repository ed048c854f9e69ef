// The steps of long commands: written to standard error when it is a
// terminal (a pseudo-terminal here), and nothing extra into a pipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the command line with its standard streams on a new pseudo-terminal
// and gives what it wrote there.
std::string NoTerminal(const std::vector<std::string>& argumentos) {
    int mestre = -1;
    const pid_t filho = forkpty(&mestre, nullptr, nullptr, nullptr);
    if (filho == 0) {
        std::vector<char*> argv{const_cast<char*>(VESTRANA_CLI_PATH)};
        for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(VESTRANA_CLI_PATH, argv.data());
        _exit(127);
    }
    std::string saida;
    char bloco[4096];
    for (;;) {
        const ssize_t lidos = read(mestre, bloco, sizeof bloco);
        if (lidos > 0) saida.append(bloco, static_cast<std::size_t>(lidos));
        else if (lidos < 0 && errno == EINTR) continue;
        else break;  // EIO once the child has closed the terminal
    }
    close(mestre);
    int estado = 0;
    waitpid(filho, &estado, 0);
    return saida;
}

TEST(ProgressoCli, LongCommandsTellTheirStepsOnATerminalOnly) {
    test::TemporaryFolder pasta("vestrana-progresso");
    const std::string banco = pasta.file("DEMO.FDB");
    EXPECT_THAT(NoTerminal({"demo-db", "--lancamentos", "3000", "--saida", banco}),
                HasSubstr("Lançamentos gravados: 3.003 de 3.003"));
    struct Caso {
        std::vector<std::string> argumentos;
        std::string passo;
    };
    const Caso casos[] = {
        {{"conferir", "--db", banco, "--trimestre", "1"}, "Quadro 8 (7 de 7)"},
        {{"evolucao", "--db", banco, "--ate", "31/03/2026"}, "Mês 3 de 3: até 31/03/2026"},
        {{"imprimir", "todos", "--db", banco, "--trimestre", "1", "--saida", pasta.file("pdf")}, "Quadro 5.1 (6 de 9)"},
    };
    for (const Caso& caso : casos) {
        EXPECT_THAT(NoTerminal(caso.argumentos), HasSubstr(caso.passo)) << caso.argumentos.front();
        std::string linha;
        for (const std::string& a : caso.argumentos) linha += a + " ";
        const test::Resultado noPipe = test::cli(linha, pasta.path());
        EXPECT_THAT(noPipe.erros, Not(HasSubstr(caso.passo))) << linha;
    }
    const test::Resultado demoNoPipe = test::cli("demo-db --lancamentos 3000 --saida " + pasta.file("B.FDB"), pasta.path());
    EXPECT_THAT(demoNoPipe.saida + demoNoPipe.erros, Not(HasSubstr("Lançamentos gravados")));
}

}  // namespace
}  // namespace vestrana
