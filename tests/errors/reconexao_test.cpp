// A lost main connection: the handler tells the user, shows the connection
// without its password and opens it again, so the next computation works.
// Runs against the Firebird server (VESTRANA_TEST_SERVER): the attachment is
// killed from an administrator's connection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/BaseDados.h"
#include "errors/uAppException.h"
#include "quadros/calcula_quadro.h"
#include "quadros/motor/calculo.h"
#include "support/scripted_ui.h"
#include "support/server_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Reads one posted revenue back through the quadro computation, before and after the application's
// attachment is deleted on the server. The admin connection prepares the data and does the
// killing, so it must be separate from dm.Conexao, which is the one that dies. The exception from
// the failed computation is handed to the installed handler together with dm, and the same dm then
// has to give the same amount again.
Variant Acumulado(Tdm& dm, Ui& ui) {
    const QuadroDefinicao& quadro = BuscaQuadro("1");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    CalculaQuadro(quadro, Calculo(dm.Conexao), ui, {{2026, 1, 1}, {2026, 2, 28}, 0, "2026"}, dataSets);
    DataSet& q1 = dataSets["cdsQ1"];
    // A missing row gives a null Variant, so the caller's comparison fails with a readable
    // difference.
    if (!q1.locate("QUADRO;RECEITA", {1, "171151"})) return Variant();
    return q1.value("ACUMULADO");
}

TEST(Reconexao, KilledAttachmentIsReopenedAndTheNextComputationWorks) {
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection admin;
    servidor->create(admin);
    admin.execute("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
    admin.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1711.51.00.00', 'Cota-Parte do FPM')");
    admin.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CODRE, CREDI) VALUES ('2026-02-01', '621200000', 10, "
                  "'171151', 1234.56)");

    test::ScriptedUi ui;
    Tdm dm(servidor->params(), "/tmp/", ui);
    TfrmAppException& manipulador = InstalaAppException(ui);
    // Proves the data and the computation work first, so the later failure can only come from the
    // kill.
    ASSERT_EQ(Acumulado(dm, ui), Variant(1234.56));

    const auto id = dm.Conexao.query("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").rows.at(0).at(0);
    admin.execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {id});

    // The failed statement is reported, not retried behind the user's back.
    try {
        Acumulado(dm, ui);
        FAIL() << "the killed attachment still answered";
    } catch (const fb::Error&) {
        // Must be called inside the catch block: std::current_exception() is null once the
        // exception is no longer being handled.
        manipulador.AppException(std::current_exception(), &dm);
    }
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_THAT(ui.messages()[0].text, ::testing::StartsWith("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
    const std::string& parametros = ui.messages()[1].text;
    EXPECT_THAT(parametros, HasSubstr("Database=" + servidor->params().database));
    EXPECT_THAT(parametros, HasSubstr("Password=***********"));
    EXPECT_THAT(parametros, HasSubstr("User_Name=***********"));
    // Every text contains the empty string, so with an empty password the Not(HasSubstr) check
    // would fail on each message.
    if (!servidor->params().password.empty()) {
        for (const auto& m : ui.messages()) EXPECT_THAT(m.text, Not(HasSubstr(servidor->params().password)));
    }

    EXPECT_EQ(Acumulado(dm, ui), Variant(1234.56));
    // A different id shows that a new attachment answered, not the old one.
    EXPECT_NE(dm.Conexao.query("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").rows.at(0).at(0), id);
}

}  // namespace
}  // namespace vestrana
