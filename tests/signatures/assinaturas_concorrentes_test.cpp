// Three workstations confirming the signatures of the entities 0, 1 and 2 at
// the same moment, round after round, on the embedded file and on a Firebird
// server (when VESTRANA_TEST_SERVER names one): every change is kept, none is
// reported as failed, also when a signature file dropped in the documents
// folder is imported in the same round. VESTRANA_RODADAS_ASSINATURAS sets the
// number of rounds (the long run under the CTest label "longo").
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "data/BaseDados.h"
#include "data/assinaturas/definicao_assinaturas.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "dataset/xml_packet.h"
#include "support/scripted_ui.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

constexpr int kEstacoes = 3;

int Rodadas() {
    const char* texto = std::getenv("VESTRANA_RODADAS_ASSINATURAS");
    int rodadas = 200;
    if (texto) std::from_chars(texto, texto + std::strlen(texto), rodadas);
    return rodadas;
}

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

enum class Arquivo { Nenhum, SoltoACadaRodada };

void GravaAoMesmoTempo(const fb::ConnectionParams& params, const std::string& pasta, Arquivo arquivo) {
    const int kRodadas = Rodadas();
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) estacoes.push_back(std::make_unique<Estacao>(params, pasta));
    std::barrier rodada(kEstacoes);
    std::atomic<int> falhas{0};
    std::vector<std::string> mensagens(kEstacoes);
    std::vector<std::string> perdas(kRodadas);
    const auto grava = [&](int entidade) {
        Estacao& estacao = *estacoes[entidade];
        const std::string codigo = std::to_string(entidade);
        for (int r = 0; r < kRodadas; ++r) {
            rodada.arrive_and_wait();
            try {
                if (!estacao.definicao.Grava(codigo, {SlotAssinatura{true, Nome(r, entidade), "CARGO", "1", 0},
                                                      SlotAssinatura{}, SlotAssinatura{}}))
                    ++falhas;
            } catch (const std::exception& erro) {
                ++falhas;
                mensagens[entidade] += erro.what();
            }
            rodada.arrive_and_wait();
            // Every writer of this round has committed: the first one checks
            // that the document holds all three changes.
            if (entidade != 0) continue;
            estacao.definicao.Carrega();
            for (int e = 0; e < kEstacoes; ++e)
                if (estacao.definicao.Armazenadas(std::to_string(e))[0].nome != Nome(r, e))
                    perdas[r] += " entidade " + std::to_string(e);
            // The document as it stands, dropped for the next round to import.
            if (arquivo == Arquivo::SoltoACadaRodada)
                std::ofstream(CaminhoXmlAssinatura(pasta), std::ios::binary)
                    << SaveToXmlPacket(estacao.dm.CdsAssinatura);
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
    GravaAoMesmoTempo(db.params(), db.folder() + "/", Arquivo::Nenhum);
}

TEST(AssinaturasConcorrentes, ADroppedFileIsImportedOnceAndNoChangeIsLost) {
    test::TestDatabase db;
    GravaAoMesmoTempo(db.params(), db.folder() + "/", Arquivo::SoltoACadaRodada);
}

TEST(AssinaturasConcorrentes, WritersOfOtherEntitiesAllKeepTheirChangesOnTheServer) {
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection dono;
    servidor->create(dono);
    test::TemporaryFolder documentos("vestrana-assinaturas");
    GravaAoMesmoTempo(servidor->params(), documentos.path() + "/", Arquivo::SoltoACadaRodada);
}

}  // namespace
}  // namespace vestrana
