// Four workstations print Quadro 1 at the same moment, round after round,
// each rewriting the revenue codes: every print succeeds with the figures it
// gets alone, on the embedded file and on the server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/fixtures.h"
#include "support/cli_runner.h"
#include "support/journal_fixture.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using test::Conteudo;

// Each round starts four processes: the 200 rounds of the rewrite itself
// run in one process (reescreve_codigos_concorrente_test.cpp).
constexpr int kRodadas = 25;
constexpr int kEstacoes = 4;

void PreencheBanco(fb::Connection& conexao) {
    conexao.execute("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
    for (int i = 0; i < 30; ++i)
        conexao.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (?, ?, ?)",
                        {i + 1, "11" + std::to_string(10 + i) + ".50.01.00", "RECEITA " + std::to_string(i)});
    conexao.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CODRE, CREDI) VALUES ('2026-03-02', '621200000', 10, "
                    "'11125001', 1250.75)");
}

void RodadasConcorrentes(fb::Connection& preparo, const std::string& banco, const fs::path& pasta) {
    PreencheBanco(preparo);
    const std::string quadro1 = std::string(VESTRANA_CLI_PATH) + " quadro 1 --db " + banco + " --trimestre 1";
    const test::Resultado sozinho = test::cli("quadro 1 --db " + banco + " --trimestre 1", pasta);
    ASSERT_EQ(sozinho.codigo, 0) << sozinho.erros;
    std::string comando = "cd " + pasta.string() + " && (";
    for (int e = 0; e < kEstacoes; ++e) {
        const std::string n = std::to_string(e);
        comando += "(" + quadro1 + " > " + n + ".out 2> " + n + ".err; echo $? > " + n + ".rc) & ";
    }
    comando += "wait)";
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        // Every round has codes to rewrite, so the prints meet on the same rows.
        preparo.execute("UPDATE RECTAB SET CODRENUMERO = NULL");
        ASSERT_EQ(std::system(("bash -c '" + comando + "'").c_str()), 0);
        for (int e = 0; e < kEstacoes; ++e) {
            const std::string n = std::to_string(e);
            ASSERT_EQ(Conteudo(pasta / (n + ".rc")), "0\n") << "rodada " << rodada << ": " << Conteudo(pasta / (n + ".err"));
            ASSERT_EQ(Conteudo(pasta / (n + ".out")), sozinho.saida) << "rodada " << rodada;
        }
    }
}

TEST(QuadroConcorrente, FourPrintsOfQuadro1AtOnceAllSucceedOnTheEmbeddedFile) {
    test::TestDatabase db;
    RodadasConcorrentes(db.connection(), db.path(), db.folder());
}

TEST(QuadroConcorrente, FourPrintsOfQuadro1AtOnceAllSucceedOnTheServer) {
    auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection preparo;
    servidor->create(preparo);
    // The command line takes the server's account from the deployment settings.
    setenv("VESTRANA_DB_USUARIO", servidor->params().user.c_str(), 1);
    setenv("VESTRANA_DB_SENHA", servidor->params().password.c_str(), 1);
    test::TemporaryFolder pasta;
    RodadasConcorrentes(preparo, servidor->params().database, pasta.path());
    unsetenv("VESTRANA_DB_USUARIO");
    unsetenv("VESTRANA_DB_SENHA");
}

}  // namespace
}  // namespace vestrana
