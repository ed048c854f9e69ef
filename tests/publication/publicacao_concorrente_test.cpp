// Two workstations publishing the same report and quarter at the same moment,
// on a Firebird server, many times: each report ends with one row, one
// INCLUIU and one ALTEROU. Runs when VESTRANA_TEST_SERVER names the server;
// VESTRANA_TEST_SERVER_USER and VESTRANA_TEST_SERVER_PASSWORD give the account.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <barrier>
#include <cstdlib>
#include <thread>

#include "data/schema/database_creator.h"
#include "publication_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

std::string Variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? valor : "";
}

TEST(PublicacaoConcorrente, TwoPublishersLeaveOneRowPerReport) {
    const std::string servidor = Variavel("VESTRANA_TEST_SERVER");
    if (servidor.empty()) GTEST_SKIP() << "VESTRANA_TEST_SERVER não definida: sem servidor Firebird para este teste";
    test::TemporaryFolder pasta("vestrana-publicacao");
    // The server runs under its own account and must write here.
    ASSERT_EQ(chmod(pasta.path().c_str(), 0777), 0);
    fb::ConnectionParams params;
    params.database = servidor + ":" + pasta.file("PUBLICA.FDB");
    params.user = Variavel("VESTRANA_TEST_SERVER_USER");
    if (params.user.empty()) params.user = "SYSDBA";
    params.password = Variavel("VESTRANA_TEST_SERVER_PASSWORD");
    params.forcedWrites = false;
    fb::Connection dono;
    CreateDatabaseWithSchema(dono, params, VESTRANA_SCHEMA_SQL);
    test::InsereEntidadePublicadora(dono);

    FakeEnvironment ambiente;
    test::Estacao a(params, pasta.path() + "/", ambiente);
    test::Estacao b(params, pasta.path() + "/", ambiente);
    constexpr int kRodadas = 40;
    std::barrier largada(2);
    const auto publica = [&](test::Estacao& estacao, const std::string& marca) {
        for (int rodada = 0; rodada < kRodadas; ++rodada) {
            auto dados = test::PublicacaoQuadro1();
            dados.codigoRel = "QUADRO " + std::to_string(rodada) + "_ENSINO";
            largada.arrive_and_wait();
            PublicaRelatorio(estacao.dm, &estacao.log, dados, "", test::ExportaTexto(marca));
        }
    };
    std::thread ta(publica, std::ref(a), "%PDF a");
    std::thread tb(publica, std::ref(b), "%PDF b");
    ta.join();
    tb.join();

    EXPECT_TRUE(a.ui.messages().empty()) << a.ui.messages().front().text;
    EXPECT_TRUE(b.ui.messages().empty()) << b.ui.messages().front().text;
    const auto linhas = dono.query(
        "SELECT CODIGOREL, COUNT(*) FROM TAB_TRANSP_WEB GROUP BY CODIGOREL HAVING COUNT(*) <> 1");
    EXPECT_TRUE(linhas.empty()) << linhas.rows.front()[0].asString() << " has " << linhas.rows.front()[1].asInt()
                                << " rows";
    EXPECT_EQ(dono.query("SELECT COUNT(*) FROM TAB_TRANSP_WEB").rows[0][0].asInt(), kRodadas);
    const auto acoes = dono.query("SELECT ACAO, COUNT(*) FROM LOG_DB GROUP BY ACAO ORDER BY ACAO");
    ASSERT_EQ(acoes.rows.size(), 2u);
    EXPECT_EQ(acoes.rows[0][0].asString(), "ALTEROU");
    EXPECT_EQ(acoes.rows[0][1].asInt(), kRodadas);
    EXPECT_EQ(acoes.rows[1][0].asString(), "INCLUIU");
    EXPECT_EQ(acoes.rows[1][1].asInt(), kRodadas);
}

}  // namespace
}  // namespace vestrana
