// Four workstations publishing the same report and quarter at the same
// moment, round after round, on the embedded file and on a Firebird server
// (when VESTRANA_TEST_SERVER names one): each report ends with one row, one
// INCLUIU and three ALTEROU, and no publisher is told of a failure.
#include <gtest/gtest.h>

#include <barrier>
#include <memory>
#include <thread>
#include <vector>

#include "publication_fixture.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

constexpr int kPublicadores = 4;
// With four publishers, 200 rounds make 800 publications: 200 rows, 200 INCLUIU and 600 ALTEROU.
constexpr int kRodadas = 200;

// The connection dono only prepares the entity and counts at the end. Each publisher works through
// a station of its own.
void PublicaAoMesmoTempo(fb::Connection& dono, const fb::ConnectionParams& params, const std::string& pasta) {
    test::InsereEntidadePublicadora(dono);
    FakeEnvironment ambiente;
    // The stations are held by pointer, so their addresses stay valid while the vector grows; the
    // threads keep references to them.
    std::vector<std::unique_ptr<test::Estacao>> estacoes;
    for (int i = 0; i < kPublicadores; ++i) estacoes.push_back(std::make_unique<test::Estacao>(params, pasta, ambiente));
    // The barrier is used again in every round. Its count must equal the number of threads, and
    // each must arrive once per round, or the others wait for ever.
    std::barrier largada(kPublicadores);
    const auto publica = [&](test::Estacao& estacao, const std::string& marca) {
        for (int rodada = 0; rodada < kRodadas; ++rodada) {
            auto dados = test::PublicacaoQuadro1();
            // A new report code per round means that no row exists yet, so all four publishers
            // compete for the insert each time. With a fixed code, only the first round would test
            // that.
            dados.codigoRel = "QUADRO " + std::to_string(rodada) + "_ENSINO";
            largada.arrive_and_wait();
            // The result is not looked at here: failures show up in the station's messages and in
            // the counts after the threads have ended.
            PublicaRelatorio(estacao.dm, &estacao.log, dados, "", test::ExportaTexto(marca));
        }
    };
    std::vector<std::thread> threads;
    // std::ref is needed because std::thread copies its arguments, and a station has to be shared
    // with the checks below. The text is copied, so the temporary string is no problem.
    for (int i = 0; i < kPublicadores; ++i)
        threads.emplace_back(publica, std::ref(*estacoes[i]), "%PDF " + std::to_string(i));
    // All threads have to end before the messages are read, as nothing else orders those reads
    // after the writes.
    for (auto& thread : threads) thread.join();

    for (const auto& estacao : estacoes)
        EXPECT_TRUE(estacao->ui.messages().empty()) << estacao->ui.messages().front().text;
    // Finds report codes with more than one row. A code without any row would not appear here, so
    // the total below is needed to complete the proof.
    const auto linhas =
        dono.query("SELECT CODIGOREL, COUNT(*) FROM TAB_TRANSP_WEB GROUP BY CODIGOREL HAVING COUNT(*) <> 1");
    EXPECT_TRUE(linhas.empty()) << linhas.rows.front()[0].asString() << " has " << linhas.rows.front()[1].asInt()
                                << " rows";
    EXPECT_EQ(dono.query("SELECT COUNT(*) FROM TAB_TRANSP_WEB").rows[0][0].asInt(), kRodadas);
    const auto acoes = dono.query("SELECT ACAO, COUNT(*) FROM LOG_DB GROUP BY ACAO ORDER BY ACAO");
    // Guards the indexes below. The order by ACAO puts ALTEROU first.
    ASSERT_EQ(acoes.rows.size(), 2u);
    EXPECT_EQ(acoes.rows[0][0].asString(), "ALTEROU");
    EXPECT_EQ(acoes.rows[0][1].asInt(), kRodadas * (kPublicadores - 1));
    EXPECT_EQ(acoes.rows[1][0].asString(), "INCLUIU");
    EXPECT_EQ(acoes.rows[1][1].asInt(), kRodadas);
}

TEST(PublicacaoConcorrente, FourPublishersLeaveOneRowPerReportOnTheEmbeddedFile) {
    test::TestDatabase db;
    PublicaAoMesmoTempo(db.connection(), db.params(), db.folder() + "/");
}

TEST(PublicacaoConcorrente, FourPublishersLeaveOneRowPerReportOnTheServer) {
    // Without a configured server, the test is skipped rather than failed, so the suite also runs
    // on a machine that has only the embedded engine.
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection dono;
    servidor->create(dono);
    // The stations need a local folder for documents, and a server database does not bring one as
    // the embedded TestDatabase does.
    test::TemporaryFolder documentos("vestrana-publicacao");
    PublicaAoMesmoTempo(dono, servidor->params(), documentos.path() + "/");
}

}  // namespace
}  // namespace vestrana
