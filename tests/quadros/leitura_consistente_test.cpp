// The journal read over several connections is one state of it: a writer
// committing all along, each transaction moving an amount between a posting
// read by the first connection and one read by the last, never shows half a
// transaction, on the embedded file and on the server.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "quadros/formas_consulta.h"
#include "quadros/motor/calculo.h"
#include "support/server_database.h"
#include "support/test_database.h"
#include "support/variavel_temporaria.h"

namespace vestrana {
namespace {

constexpr int kLancamentos = 20000;
constexpr double kTotal = kLancamentos;  // 1.00 each

void LancaDiario(fb::Connection& conexao) {
    conexao.execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kLancamentos) +
                    ") DO BEGIN INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, DEBIT, CREDI) VALUES "
                    "('10.03.2026', '621200000', 10, 0, 1); I = I + 1; END END");
}

double Arrecadado(const Calculo& calculo) {
    const ConsultaDiario arrecadacao{&forma::Total(), &soma::CreditosMenosDebitos(), "VALOR",
                                     Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "6212%")})};
    return calculo.consulta(arrecadacao).rows.at(0).at(0).asDouble();
}

// While a writer moves 1.00 from the journal's last posting to its first,
// one transaction each, both engines read the whole total each time: a
// reading that saw one posting before a transaction and the other after
// would be 1.00 off.
void ConfereLeiturasDuranteEscritas(const fb::ConnectionParams& params, fb::Connection& conexao) {
    const test::VariavelTemporaria quatro("VESTRANA_LEITORES_DIARIO", "4");
    std::atomic<bool> parar{false};
    std::atomic<long long> transacoes{0};
    std::thread escritor([&] {
        fb::Connection escreve;
        escreve.open(params);
        const std::string ultimo = "(SELECT MAX(PK_CONDIA_TCE) FROM CONDIA_TCE)";
        while (!parar) {
            escreve.startTransaction();
            escreve.execute("UPDATE CONDIA_TCE SET CREDI = CREDI - 1 WHERE PK_CONDIA_TCE = " + ultimo);
            escreve.execute("UPDATE CONDIA_TCE SET CREDI = CREDI + 1 WHERE PK_CONDIA_TCE = 1");
            escreve.commit();
            ++transacoes;
        }
    });
    long long antes = 0;
    int leiturasEntreEscritas = 0;
    for (int i = 0; i < 20; ++i) {
        for (const Motor motor : {Motor::Memoria, Motor::Sql})
            EXPECT_DOUBLE_EQ(Arrecadado(Calculo(conexao, motor)), kTotal) << "leitura " << i << " motor " << TextoDoMotor(motor);
        if (transacoes > antes) ++leiturasEntreEscritas;
        antes = transacoes;
    }
    parar = true;
    escritor.join();
    // The writer went on between the readings: they did not just wait for it.
    EXPECT_GT(leiturasEntreEscritas, 10);
}

TEST(LeituraConsistente, ReadersOfTheEmbeddedFileSeeOneStateOfTheJournal) {
    test::TestDatabase db;
    LancaDiario(db.connection());
    ConfereLeiturasDuranteEscritas(db.params(), db.connection());
}

TEST(LeituraConsistente, ReadersOfTheServerSeeOneStateOfTheJournal) {
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection conexao;
    servidor->create(conexao);
    LancaDiario(conexao);
    ConfereLeiturasDuranteEscritas(servidor->params(), conexao);
}

}  // namespace
}  // namespace vestrana
