// Four workstations confirming the signatures of four entities at the same
// moment, round after round, on the embedded file and on a Firebird server
// (when VESTRANA_TEST_SERVER names one): every change is kept, none is
// reported as failed.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <memory>
#include <thread>
#include <vector>

#include "data/BaseDados.h"
#include "data/assinaturas/definicao_assinaturas.h"
#include "support/scripted_ui.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Checks that parallel stores lose nothing when each writer changes a different entity of one
// shared document. Every thread works through its own station and stores a name built from the
// round and its entity number. A barrier is crossed twice per round, once to release the writers
// together and once after all have stored, and then thread 0 alone reloads and compares. Failures
// and losses are collected while the threads run and asserted after they are joined.
constexpr int kEstacoes = 4;
constexpr int kRodadas = 200;

// Member order matters: dm is built from ui and definicao from dm, and destruction runs the other
// way round.
struct Estacao {
    Estacao(const fb::ConnectionParams& params, const std::string& pasta) : dm(params, pasta, ui), definicao(dm) {}
    test::ScriptedUi ui;
    Tdm dm;
    DefinicaoAssinaturas definicao;
};

// The round number makes a stale value visible: if entity 2 still reads "RODADA 3 ENTIDADE 2" in
// round 4, its last change was lost.
std::string Nome(int rodada, int entidade) {
    return "RODADA " + std::to_string(rodada) + " ENTIDADE " + std::to_string(entidade);
}

void GravaAoMesmoTempo(const fb::ConnectionParams& params, const std::string& pasta) {
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) estacoes.push_back(std::make_unique<Estacao>(params, pasta));
    std::barrier rodada(kEstacoes);
    std::atomic<int> falhas{0};
    // Each thread writes only its own element, and perdas is written by thread 0 alone, so neither
    // needs a lock; falhas is shared and therefore atomic.
    std::vector<std::string> mensagens(kEstacoes);
    std::vector<std::string> perdas(kRodadas);
    const auto grava = [&](int indice) {
        Estacao& estacao = *estacoes[indice];
        const std::string entidade = std::to_string(indice + 1);
        for (int r = 0; r < kRodadas; ++r) {
            rodada.arrive_and_wait();
            try {
                if (!estacao.definicao.Grava(entidade, {SlotAssinatura{true, Nome(r, indice + 1), "CARGO", "1", 0},
                                                        SlotAssinatura{}, SlotAssinatura{}}))
                    ++falhas;
            } catch (const std::exception& erro) {
                // Catching inside the loop lets this thread still reach the second wait; leaving
                // the loop here would block the others at the barrier.
                ++falhas;
                mensagens[indice] += erro.what();
            }
            rodada.arrive_and_wait();
            // Every writer of this round has committed: the first one checks
            // that the document holds all four changes.
            if (indice != 0) continue;
            // The other threads are held at the next round's first wait until thread 0 arrives
            // there, so nothing is being stored during this reload and comparison.
            estacao.definicao.Carrega();
            for (int e = 1; e <= kEstacoes; ++e)
                if (estacao.definicao.Armazenadas(std::to_string(e))[0].nome != Nome(r, e))
                    perdas[r] += " entidade " + std::to_string(e);
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kEstacoes; ++i) threads.emplace_back(grava, i);
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(falhas.load(), 0);
    for (const std::string& mensagem : mensagens) EXPECT_EQ(mensagem, "");
    for (int r = 0; r < kRodadas; ++r) EXPECT_EQ(perdas[r], "") << "rodada " << r;
}

TEST(AssinaturasConcorrentes, WritersOfOtherEntitiesAllKeepTheirChangesOnTheEmbeddedFile) {
    test::TestDatabase db;
    GravaAoMesmoTempo(db.params(), db.folder() + "/");
}

TEST(AssinaturasConcorrentes, WritersOfOtherEntitiesAllKeepTheirChangesOnTheServer) {
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection dono;
    servidor->create(dono);
    test::TemporaryFolder documentos("vestrana-assinaturas");
    GravaAoMesmoTempo(servidor->params(), documentos.path() + "/");
}

}  // namespace
}  // namespace vestrana
