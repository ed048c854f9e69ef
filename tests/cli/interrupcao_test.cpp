// Ctrl-C and a request to terminate while a command waits on the database:
// the work is cancelled and rolled back, and the program ends with 130 or
// 143 and a Portuguese line, never with a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/cli_runner.h"
#include "support/fixtures.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using test::Conteudo;
using ::testing::HasSubstr;

TEST(Interrupcao, ASignalDuringTheWorkRollsBackAndEndsWithItsStatusAndLine) {
    struct Caso {
        int sinal;
        int codigo;
        const char* linha;
    };
    const Caso casos[] = {
        {SIGINT, 130, "Erro: Operação interrompida pelo usuário (Ctrl-C)."},
        {SIGTERM, 143, "Erro: Operação interrompida a pedido do sistema (sinal de término)."},
    };
    for (int rodada = 0; rodada < 5; ++rodada) {
        for (const Caso& caso : casos) {
            test::TestDatabase db;
            test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
            db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112.50.01.00', 'IPTU')");
            // This workstation holds the row the print must rewrite: the print waits on it.
            db.connection().startTransaction();
            db.connection().execute("UPDATE RECTAB SET NOMRE = 'IPTU URBANO'");
            const pid_t pid = test::IniciaCli({"quadro", "1", "--db", db.path(), "--trimestre", "1"}, db.folder());
            ASSERT_GT(pid, 0);
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!test::ReescritaEmEspera(db.params()) && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            kill(pid, caso.sinal);
            int estado = 0;
            waitpid(pid, &estado, 0);
            const std::string erros = Conteudo(fs::path(db.folder()) / "erros.txt");
            ASSERT_TRUE(WIFEXITED(estado)) << "sinal " << WTERMSIG(estado) << "\n" << erros;
            EXPECT_EQ(WEXITSTATUS(estado), caso.codigo) << erros;
            EXPECT_THAT(erros, HasSubstr(caso.linha));
            EXPECT_EQ(Conteudo(fs::path(db.folder()) / "saida.txt"), "");
            db.connection().commit();
            // The print's rewrite was rolled back: the code is still empty.
            EXPECT_TRUE(db.connection().query("SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).isNull());
        }
    }
}

}  // namespace
}  // namespace vestrana
