// The session context handed to the database, read back with RDB$GET_CONTEXT
// in the same attachment, and the free log texts of ADDLOG.
#include "logging/LogDB.Classe.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/funcoes.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::TestDatabase;

// Session variables live in the attachment, so this must be given the same connection that the log
// wrote to. The CAST gives the name parameter a declared type.
std::string Contexto(fb::Connection& conexao, const std::string& nome) {
    return conexao.query("SELECT RDB$GET_CONTEXT('USER_SESSION', CAST(? AS VARCHAR(80))) FROM RDB$DATABASE", {nome})
        .rows[0][0]
        .asString();
}

class SessionLog : public ::testing::Test {
protected:
    // The values are chosen to be awkward: a path with an apostrophe, and a computer name of 21
    // characters where only 16 are kept.
    void SetUp() override {
        ambiente_.exePath = "/opt/o'neil/vestrana";
        ambiente_.computer = "ESTACAO-DA-SECRETARIA";
        ambiente_.user = "joana";
    }
    fb::ResultSet textos() {
        return db_.connection().query("SELECT ACAO, TABELA, DB, LOG, USUARIO FROM LOG_DB ORDER BY PK_LOG_DB");
    }

    TestDatabase db_;
    FakeEnvironment ambiente_;
};

TEST_F(SessionLog, WithoutAConnectionIsRefused) {
    try {
        // A null connection is reported as an AppError before anything is dereferenced. No other
        // exception type is caught here, so a different one fails the test too.
        TLogDB::GetInstance(nullptr, ambiente_);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Obrigado informar a conexão!!!");
    }
}

TEST_F(SessionLog, ProcessValuesReachTheSession) {
    auto& conexao = db_.connection();
    // The setters return the object, so calls can be chained. The name is trimmed of outer blanks,
    // while the CPF is passed on with its punctuation, even when it is too short to be one.
    TLogDB::GetInstance(&conexao, ambiente_)->iniciaLog().logNomeUsuarioTAVO("  D'ÁVILA  ").logCpfUsuarioTAVO("1.2-3");

    EXPECT_EQ(Contexto(conexao, "SESSION_WEB"), "N");
    EXPECT_EQ(Contexto(conexao, "SESSION_PROCESSO_CAM"), "/opt/o'neil/vestrana");
    EXPECT_EQ(Contexto(conexao, "SESSION_PROCESSO_NOME"), "vestrana");
    EXPECT_EQ(Contexto(conexao, "SESSION_PROCESSO_VRS"), VersaoArquivo());
    // Only the start is compared, because an address that depends on the machine may follow the
    // name. The name itself is cut to 16 characters.
    EXPECT_EQ(Contexto(conexao, "SESSION_COMPUTADOR").rfind("ESTACAO-DA-SECRE", 0), 0u);
    EXPECT_EQ(Contexto(conexao, "SESSION_TIPOCNX"), "TERMINAL");
    EXPECT_EQ(Contexto(conexao, "SESSION_USER_SO"), "joana");
    // The text also carries other details, so the test only looks for the engine version in it; an
    // engine of another version fails here.
    EXPECT_NE(Contexto(conexao, "SESSION_CONECTADO_FB").find("3.0"), std::string::npos);
    EXPECT_EQ(Contexto(conexao, "SESSION_USER"), "D'ÁVILA");
    EXPECT_EQ(Contexto(conexao, "SESSION_CPF"), "1.2-3");
}

TEST_F(SessionLog, ClosedConnectionIsOpenedAndGivenTheProcessValues) {
    auto& conexao = db_.connection();
    conexao.close();
    // iniciaLog is not called here: GetInstance alone has to open the connection and set the
    // process values. A newly opened attachment starts with no session variables, so they must be
    // set after the opening.
    auto log = TLogDB::GetInstance(&conexao, ambiente_);
    ASSERT_TRUE(conexao.isOpen());
    EXPECT_EQ(Contexto(conexao, "SESSION_PROCESSO_NOME"), "vestrana");
}

TEST_F(SessionLog, WebFlagForALibraryOrANetworkShare) {
    // Either condition is enough for "S": a .dll as the module, or a path that starts with two
    // backslashes, written as four in the literal. The share case ends in .exe, so it tests the
    // second condition by itself.
    const struct {
        const char* caminho;
        const char* web;
    } casos[] = {
        {"/opt/vestrana/vestrana", "N"},
        {"/opt/vestrana/modulo.dll", "S"},
        {"\\\\servidor\\tavo\\vestrana.exe", "S"},
    };
    for (const auto& caso : casos) {
        ambiente_.exePath = caso.caminho;
        EXPECT_EQ(LeValoresSessaoLog(db_.connection(), ambiente_).web, caso.web) << caso.caminho;
    }
}

TEST_F(SessionLog, OperatingSystemUserThatDoesNotFitIsUnknown) {
    // A name of 20 characters is replaced as a whole rather than cut, unlike the computer name: a
    // shortened login could be taken for another user's. An empty name gets the same substitute.
    ambiente_.user = std::string(20, 'x');
    EXPECT_EQ(LeValoresSessaoLog(db_.connection(), ambiente_).usuarioSO, "Unknown");
    ambiente_.user = "";
    EXPECT_EQ(LeValoresSessaoLog(db_.connection(), ambiente_).usuarioSO, "Unknown");
}

TEST(SessionLogComputer, NameAndAddress) {
    // The brackets appear only when both parts are present; a lone name or a lone address stands
    // by itself. The limit of 16 characters applies to the name.
    EXPECT_EQ(TextoComputador("ESTACAO01", "10.0.0.5"), "ESTACAO01 (10.0.0.5)");
    EXPECT_EQ(TextoComputador("ESTACAO01", ""), "ESTACAO01");
    EXPECT_EQ(TextoComputador("", "10.0.0.5"), "10.0.0.5");
    EXPECT_EQ(TextoComputador("UM-NOME-MUITO-COMPRIDO", ""), "UM-NOME-MUITO-CO");
}

TEST_F(SessionLog, IgnoredTablesAccumulate) {
    auto log = TLogDB::GetInstance(&db_.connection(), ambiente_);
    // Each call adds to the list and stores it again in the session, trimmed and separated by
    // semicolons. " A " followed by "B" therefore reads "A;B".
    log->addTabelaIgnoraLog(" A ").addTabelaIgnoraLog("B");
    EXPECT_EQ(Contexto(db_.connection(), "SESSION_EXCEPT_TABLES"), "A;B");
}

TEST_F(SessionLog, FreeTextsGoThroughAddlog) {
    auto& conexao = db_.connection();
    auto log = TLogDB::GetInstance(&conexao, ambiente_);
    // The user has to be set before the texts are written, since the USUARIO checked in every row
    // below comes from here.
    log->logNomeUsuarioTAVO("MARIA");
    log->addTextoLog("   ", 3);
    // The overload without an action writes "MSG", and the text loses its outer blanks.
    log->addTextoLog(" mensagem ", 3);
    log->addTextoLog("backup feito", TAcaoLogDB::BACKUP, 4);
    // The table name is trimmed and put in upper case, giving "RECTAB". The blank one in the next
    // call becomes NULL instead of an empty name.
    log->addTextoLog("tabela", TAcaoLogDB::TABDEF, " rectab ", 5);
    log->addTextoLog("sem tabela", TAcaoLogDB::ERRO, "  ", 6);
    log->logDesligado().addTextoLog("com o log desligado", 7);
    log->logLigado();

    const auto rs = textos();
    // This has to be an ASSERT: the loop below runs over the rows found and would read past the
    // four expected entries if there were more.
    ASSERT_EQ(rs.rows.size(), 4u) << "a blank text and a switched-off log write nothing";
    const struct {
        const char* acao;
        Variant tabela;
        int db;
        const char* texto;
    } esperados[] = {
        {"MSG", Variant(), 3, "mensagem"},
        {"BACKUP", Variant(), 4, "backup feito"},
        {"TABDEF", Variant("RECTAB"), 5, "tabela"},
        {"ERRO", Variant(), 6, "sem tabela"},
    };
    for (std::size_t i = 0; i < rs.rows.size(); ++i) {
        EXPECT_EQ(rs.rows[i][0].asString(), esperados[i].acao);
        // The values are compared as Variants, so that a NULL table is not mistaken for an empty
        // text.
        EXPECT_EQ(rs.rows[i][1], esperados[i].tabela) << i;
        EXPECT_EQ(rs.rows[i][2].asInt(), esperados[i].db);
        EXPECT_EQ(rs.rows[i][3].asString(), esperados[i].texto);
        EXPECT_EQ(rs.rows[i][4].asString(), "MARIA");
    }
}

}  // namespace
}  // namespace vestrana
