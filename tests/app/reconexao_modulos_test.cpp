// A lost connection of the report module or of the log module: the handler
// renews them with the main one, so the next print and the next audit work
// without reopening any window. Their attachments are killed from an
// administrator's connection, on the embedded file and on the server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/BaseDados.h"
#include "errors/uAppException.h"
#include "logging/Dados_Log.h"
#include "reports/frame/TdmQuadroEnsino.h"
#include "reports/modulos_relatorio.h"
#include "support/scripted_ui.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

void PreencheBanco(fb::Connection& admin) {
    admin.execute("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
    admin.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1711.51.00.00', 'Cota-Parte do FPM')");
    admin.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CODRE, CREDI) VALUES ('2026-02-01', '621200000', 10, "
                  "'171151', 1234.56)");
}

// Kills every attachment to the database but the administrator's and the main one.
void MataOutrasConexoes(fb::Connection& admin, Tdm& dm) {
    const Variant principal = dm.Conexao.query("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").rows.at(0).at(0);
    const long long mortas = admin.execute(
        "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$ATTACHMENT_ID <> ? "
        "AND MON$SYSTEM_FLAG = 0",
        {principal});
    ASSERT_GT(mortas, 0);
}

// `acao` fails on the killed connection; the handler takes the failure, with
// the data module, as the module's windows hand it.
void FalhaETrata(Tdm& dm, const std::function<void()>& acao) {
    test::ScriptedUi ui;
    try {
        acao();
        ADD_FAILURE() << "the killed attachment still answered";
    } catch (const fb::Error&) {
        InstalaAppException(ui).AppException(std::current_exception(), &dm);
    }
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_THAT(ui.messages()[0].text, ::testing::StartsWith("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
}

Variant ImprimeQuadro1(TdmQuadroEnsino& modulo) {
    modulo.imprime({{2026, 1, 1}, {2026, 2, 28}, 0, "2026"}, false);
    DataSet& q1 = modulo.dataSets()["cdsQ1"];
    if (!q1.locate("QUADRO;RECEITA", {1, "171151"})) return Variant();
    return q1.value("ACUMULADO");
}

void RenovaConexoesDosModulos(fb::Connection& admin, const fb::ConnectionParams& params) {
    PreencheBanco(admin);
    test::ScriptedUi ui;
    Tdm dm(params, "/tmp/", ui);
    InstalaAppException(ui);

    auto modulo = CriaModuloRelatorio(dm, "1", params.database);
    ASSERT_EQ(ImprimeQuadro1(*modulo), Variant(1234.56));
    MataOutrasConexoes(admin, dm);
    FalhaETrata(dm, [&] { ImprimeQuadro1(*modulo); });
    EXPECT_EQ(ImprimeQuadro1(*modulo), Variant(1234.56));

    TdmLog log(dm);
    log.ConectaBDLog();
    MataOutrasConexoes(admin, dm);
    FalhaETrata(dm, [&] { log.BDLog.query("SELECT 1 FROM RDB$DATABASE"); });
    log.ConectaBDLog();
    EXPECT_EQ(log.BDLog.query("SELECT 1 FROM RDB$DATABASE").rows.at(0).at(0).asInt(), 1);
    // The report module's connection came back again with the log's.
    EXPECT_EQ(ImprimeQuadro1(*modulo), Variant(1234.56));
}

TEST(ReconexaoModulos, TheReportAndLogConnectionsComeBackOnTheEmbeddedFile) {
    test::TestDatabase db;
    RenovaConexoesDosModulos(db.connection(), db.params());
}

TEST(ReconexaoModulos, TheReportAndLogConnectionsComeBackOnTheServer) {
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection admin;
    servidor->create(admin);
    RenovaConexoesDosModulos(admin, servidor->params());
}

// A report module whose constructor fails (its database is not the suite's)
// leaves nothing for the next renewal to call.
TEST(ReconexaoModulos, AModuleThatFailedToBuildIsNotRenewed) {
    test::TestDatabase db;
    PreencheBanco(db.connection());
    test::ScriptedUi ui;
    Tdm dm(db.params(), db.folder() + "/", ui);
    fb::ConnectionParams vazio = db.params();
    vazio.database = db.folder() + "/VAZIO.FDB";
    fb::Connection().createDatabase(vazio, 8192);
    EXPECT_THROW(CriaModuloRelatorio(dm, "1", vazio.database), fb::Error);
    dm.Reconecta();
    EXPECT_EQ(dm.Conexao.query("SELECT 1 FROM RDB$DATABASE").rows.at(0).at(0).asInt(), 1);
}

}  // namespace
}  // namespace vestrana
