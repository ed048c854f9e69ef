// Ctrl-C and a request to terminate while a command waits on the database:
// the work is cancelled and rolled back, and the program ends with 130 or
// 143 and a Portuguese line, never with a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/fixtures.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using test::Conteudo;
using ::testing::HasSubstr;

// Starts `quadro 1` with its output and errors in files of `pasta`.
pid_t IniciaQuadro1(const std::string& banco, const fs::path& pasta) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, (pasta / "saida.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, (pasta / "erros.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const char* argumentos[] = {VESTRANA_CLI_PATH, "quadro", "1", "--db", banco.c_str(), "--trimestre", "1", nullptr};
    pid_t pid = -1;
    posix_spawn(&pid, VESTRANA_CLI_PATH, &acoes, nullptr, const_cast<char* const*>(argumentos), environ);
    posix_spawn_file_actions_destroy(&acoes);
    return pid;
}

// Whether another attachment is running the rewrite of the revenue codes
// (waiting on the row this test holds).
bool ReescritaEmEspera(const fb::ConnectionParams& params) {
    fb::Connection monitor;
    monitor.open(params);
    return monitor
               .query("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                      "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT STARTING WITH 'UPDATE RECTAB'")
               .rows.at(0).at(0).asInt() > 0;
}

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
            const pid_t pid = IniciaQuadro1(db.path(), db.folder());
            ASSERT_GT(pid, 0);
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!ReescritaEmEspera(db.params()) && std::chrono::steady_clock::now() < limite)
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
