// Prints of Quadro 1 started at the same moment on several workstations all
// rewrite RECTAB.CODRENUMERO: none may fail because of the others.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quadros/calcula_quadro.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Each round is one more chance for the rewrites to collide, since a conflict depends on timing.
constexpr int kRodadas = 200;
constexpr int kEstacoes = 4;
constexpr int kReceitas = 40;

void InsereReceitas(fb::Connection& conexao) {
    conexao.startTransaction();
    // The codes run from 1710.51.00.00 to 1749.51.00.00 under the keys 1 to 40, and CODRENUMERO is
    // left out.
    for (int i = 0; i < kReceitas; ++i)
        conexao.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (?, ?, ?)",
                        {i + 1, "17" + std::to_string(10 + i) + ".51.00.00", "RECEITA " + std::to_string(i)});
    conexao.commit();
}

// Each round clears the digit codes and lets four connections rewrite them
// at once; every rewrite must succeed and leave every code right.
void RodadasConcorrentes(fb::Connection& preparo, const fb::ConnectionParams& params) {
    InsereReceitas(preparo);
    // The connections are opened once and serve all rounds; within a round each thread works on
    // its own.
    std::vector<std::unique_ptr<fb::Connection>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) {
        estacoes.push_back(std::make_unique<fb::Connection>());
        estacoes.back()->open(params);
    }
    std::atomic<int> falhas{0};
    std::string primeiraFalha;
    std::mutex trava;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        preparo.execute("UPDATE RECTAB SET CODRENUMERO = NULL");
        // Built for exactly as many threads as are started below: with fewer arrivals the waiting
        // ones would never be released.
        std::barrier largada(kEstacoes);
        std::vector<std::thread> threads;
        for (auto& estacao : estacoes)
            threads.emplace_back([&, conexao = estacao.get()] {
                // Without this wait the first thread could finish before the last one is created,
                // and the rewrites would not overlap.
                largada.arrive_and_wait();
                try {
                    ReescreveCodigosReceita(*conexao);
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> guarda(trava);
                    // An exception leaving a thread would end the whole program, so it is only
                    // recorded. The lock protects the text, and the counter's old value of 0 keeps
                    // the first message.
                    if (falhas++ == 0) primeiraFalha = e.what();
                }
            });
        // After the joins no thread touches the barrier or primeiraFalha, so both can be read or
        // destroyed without the lock.
        for (auto& t : threads) t.join();
        ASSERT_EQ(falhas.load(), 0) << "rodada " << rodada << ": " << primeiraFalha;
        // For 1710.51.00.00 the expected code is 1710, then 51, then 0000: 1710510000. IS DISTINCT
        // FROM also counts a code still null, which a plain <> would pass over.
        const auto erradas = preparo.query(
            "SELECT COUNT(*) FROM RECTAB WHERE CODRENUMERO IS DISTINCT FROM "
            "SUBSTRING(CODRE FROM 1 FOR 4)||SUBSTRING(CODRE FROM 6 FOR 2)||'0000'");
        ASSERT_EQ(erradas.rows.at(0).at(0).asInt(), 0) << "rodada " << rodada;
    }
}

TEST(ReescreveCodigosReceita, FourWorkstationsAtOnceAllSucceedOnTheEmbeddedFile) {
    test::TestDatabase db;
    RodadasConcorrentes(db.connection(), db.params());
}

TEST(ReescreveCodigosReceita, FourWorkstationsAtOnceAllSucceedOnTheServer) {
    auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection preparo;
    servidor->create(preparo);
    RodadasConcorrentes(preparo, servidor->params());
}

TEST(ReescreveCodigosReceita, ChangesOnlyTheCodesThatDiffer) {
    test::TestDatabase db;
    InsereReceitas(db.connection());
    EXPECT_EQ(ReescreveCodigosReceita(db.connection()), kReceitas);
    // A second print finds nothing to change, so it locks no row.
    EXPECT_EQ(ReescreveCodigosReceita(db.connection()), 0);
    // Row 3 should hold 1712510000, so it alone differs.
    db.exec("UPDATE RECTAB SET CODRENUMERO = '0' WHERE PK_RECTAB = 3");
    EXPECT_EQ(ReescreveCodigosReceita(db.connection()), 1);
}

}  // namespace
}  // namespace vestrana
