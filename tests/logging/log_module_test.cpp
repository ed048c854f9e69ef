// The log module against a real database: the LOG_DB insert it prepares, the
// trigger test and its cache, the CPF look-up and the key-column queries.
#include "logging/Dados_Log.h"

#include <gtest/gtest.h>

#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::TestDatabase;

// Members are destroyed in reverse order, so dm_ goes before the TestDatabase it was given the
// parameters of. Keep db_ declared first.
class LogModule : public ::testing::Test {
protected:
    void SetUp() override {
        // The apostrophe is deliberate: the path has to come back unchanged from LOG_DB and from
        // the session context, which fails if it is pasted unescaped into a quoted SQL text.
        ambiente_.exePath = "/opt/d'avila/vestrana";
        dm_ = std::make_unique<Tdm>(db_.params(), db_.folder() + "/", ui_);
        dm_->sessao.usuario = "MARIA";
    }

    // Reads over the fixture's own connection, not dm_->Conexao, and orders by key so that row
    // indexes in the tests are stable.
    fb::ResultSet linhasLog() {
        return db_.connection().query(
            "SELECT PK_LOG_DB, DB, USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ FROM LOG_DB "
            "ORDER BY PK_LOG_DB");
    }

    TestDatabase db_;
    test::ScriptedUi ui_;
    FakeEnvironment ambiente_;
    std::unique_ptr<Tdm> dm_;
};

TEST_F(LogModule, WritesTheRowWithTheProcessAndCutsUserAndCpf) {
    TdmLog log(*dm_, ambiente_);
    // Trimming has to come before the cut to 255. Cutting first would keep two blanks and 253
    // letters, and trimming after that would leave only 253.
    const std::string usuario = "  " + std::string(300, 'U') + "  ";
    // The CPF given has 23 characters and the row keeps the first 18: the 14 of the number, a
    // blank and "ABC". Nothing checks that it is a well-formed number.
    log.GravaLog(dm_->Conexao, {usuario, "123.456.789-01 ABCDEFGH", "INCLUIU", "TAB_TRANSP_WEB", "linha 1\r\n"});

    const auto rs = linhasLog();
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_GT(rs.value(0, "PK_LOG_DB").asInt64(), 0) << "the -1 of a multi-entity database is replaced";
    EXPECT_EQ(rs.value(0, "DB").asInt(), -1);
    EXPECT_EQ(rs.value(0, "USUARIO").asString(), std::string(255, 'U'));
    EXPECT_EQ(rs.value(0, "CPF").asString(), "123.456.789-01 ABC");
    EXPECT_EQ(rs.value(0, "ACAO").asString(), "INCLUIU");
    EXPECT_EQ(rs.value(0, "TABELA").asString(), "TAB_TRANSP_WEB");
    EXPECT_EQ(rs.value(0, "LOG").asString(), "linha 1\r\n");
    // The entry carries no SQL text, and that is stored as NULL rather than as an empty string.
    EXPECT_TRUE(rs.value(0, "SQL").isNull());
    EXPECT_EQ(rs.value(0, "CAMINHOARQ").asString(), "/opt/d'avila/vestrana");
    EXPECT_EQ(rs.value(0, "NOMEARQ").asString(), "vestrana");
    EXPECT_EQ(rs.value(0, "VERSAOARQ").asString(), VersaoArquivo());
}

TEST_F(LogModule, SingleEntityDatabaseHasNoKeyOrDatabaseInTheInsert) {
    // The fixture's dm_ was built before this update, so the test builds its own Tdm and TdmLog
    // afterwards to work from the lowered script number.
    db_.exec("UPDATE VERSAO SET NROSCRIPT = 15000");
    Tdm dm(db_.params(), db_.folder() + "/", ui_);
    TdmLog log(dm, ambiente_);
    EXPECT_EQ(log.sqlLog().find("PK_LOG_DB"), std::string::npos) << log.sqlLog();
    log.GravaLog(dm.Conexao, {"JOSE", std::nullopt, "ALTEROU", "X", "texto"});
    const auto rs = linhasLog();
    ASSERT_EQ(rs.rows.size(), 1u);
    // DB is left out of the insert along with the key, so it stays NULL here, where the
    // multi-entity case above stores -1.
    EXPECT_TRUE(rs.value(0, "DB").isNull());
    EXPECT_TRUE(rs.value(0, "CPF").isNull());
}

TEST_F(LogModule, RowWrittenInsideATransactionGoesWithIt) {
    TdmLog log(*dm_, ambiente_);
    // GravaLog joins the transaction already open on the connection it is given and does not
    // commit by itself. That lets a caller undo its data and its audit row together.
    dm_->Conexao.startTransaction();
    log.GravaLog(dm_->Conexao, {"MARIA", std::nullopt, "INCLUIU", "T", "x"});
    dm_->Conexao.rollback();
    EXPECT_TRUE(linhasLog().empty());
}

TEST_F(LogModule, TriggerTestRunsOncePerDatabaseAndHandsOverTheContext) {
    TdmLog log(*dm_, ambiente_);
    // This first call also fills the cache, which the next check depends on: without it, the
    // trigger created below would be found.
    EXPECT_FALSE(log.logPorTriggers());

    db_.exec("CREATE TRIGGER TLOG_CADCLI FOR CADCLI ACTIVE AFTER UPDATE POSITION 0 AS BEGIN END");
    EXPECT_FALSE(log.logPorTriggers()) << "the same database keeps its cached answer";

    // Another database path: the test runs again.
    TestDatabase outro;
    // The body of the trigger is empty, so the answer rests on the trigger being there and not on
    // anything it writes.
    outro.exec("CREATE TRIGGER TLOG_CADCLI FOR CADCLI ACTIVE AFTER UPDATE POSITION 0 AS BEGIN END");
    dm_->Conexao.close();
    dm_->Conexao.open(outro.params());
    // The cached answer belongs to the old path, so connecting the log after the switch tests the
    // new database. It then hands over the session context instead of opening BDLog.
    log.ConectaBDLog();
    EXPECT_TRUE(log.logPorTriggers());
    EXPECT_FALSE(log.BDLog.isOpen()) << "a database that logs by itself needs no log connection";
    // USER_SESSION variables belong to one attachment, so they must be read through dm_->Conexao.
    // Another connection to the same database would not see them.
    const auto contexto = dm_->Conexao.query(
        "SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_USER'), RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_CAM') "
        "FROM RDB$DATABASE");
    EXPECT_EQ(contexto.rows[0][0].asString(), "MARIA");
    EXPECT_EQ(contexto.rows[0][1].asString(), "/opt/d'avila/vestrana");
}

TEST_F(LogModule, ClosedMainConnectionIsNoTrigger) {
    TdmLog log(*dm_, ambiente_);
    dm_->Conexao.close();
    EXPECT_FALSE(log.logPorTriggers());
}

TEST_F(LogModule, CpfOfTheUser) {
    db_.exec("INSERT INTO SENHA (NOME, CPF) VALUES ('MARIA', '111.111.111-11')");
    // These three names would be confused by a LIKE search: the pattern "ANA_" matches all of
    // them, and so does "AN%". Only an exact comparison gives each its own CPF.
    db_.exec("INSERT INTO SENHA (NOME, CPF) VALUES ('ANA%', '222.222.222-22')");
    db_.exec("INSERT INTO SENHA (NOME, CPF) VALUES ('ANA_', '333.333.333-33')");
    db_.exec("INSERT INTO SENHA (NOME, CPF) VALUES ('ANAB', '444.444.444-44')");
    // A stored CPF made only of dots and a dash counts as none, so this user gives the same empty
    // result as one who is not registered.
    db_.exec("INSERT INTO SENHA (NOME, CPF) VALUES ('SEM CPF', '..-')");
    TdmLog log(*dm_, ambiente_);

    EXPECT_EQ(log.getUsuarioCPF("maria", ""), std::nullopt) << "without the log connection nothing is looked up";
    log.ConectaBDLog();

    struct Caso {
        const char* usuario;
        const char* cpf;
        std::optional<std::string> esperado;
    };
    const Caso casos[] = {
        {"qualquer", " 999.888.777-66 ", "999.888.777-66"},  // given: kept with its punctuation
        {" maria ", "..-", "111.111.111-11"},                  // dots and dashes only: looked up
        {"ANA%", "", "222.222.222-22"},                        // "%" is a character, not a wildcard
        {"ANA_", "", "333.333.333-33"},
        {"AN%", "", std::nullopt},
        {"SEM CPF", "", std::nullopt},
        {"NINGUEM", "", std::nullopt},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(log.getUsuarioCPF(caso.usuario, caso.cpf), caso.esperado) << caso.usuario;

    // The same user again is answered from the cache.
    EXPECT_EQ(log.getUsuarioCPF("maria", ""), "111.111.111-11");
    // The row changes behind the module's back. Getting the old number afterwards shows that the
    // answer came from memory, and that "maria" and "MARIA " share one entry because case and
    // outer blanks are ignored.
    db_.exec("UPDATE SENHA SET CPF = '000' WHERE NOME = 'MARIA'");
    EXPECT_EQ(log.getUsuarioCPF("MARIA ", ""), "111.111.111-11");
}

TEST_F(LogModule, KeyColumnsOfATable) {
    TdmLog log(*dm_, ambiente_);
    // The table name is accepted in lower case, while the column names come back in upper case as
    // the database keeps them.
    EXPECT_EQ(log.qrPK("tab_transp_web"), std::vector<std::string>{"PK_TAB_TRANSP_WEB"});
    EXPECT_EQ(log.qrUnqIXU("TAB_TRANSP_WEB"), std::vector<std::string>{"CODIGO"});
    // Finding no key column gives an empty list, not an error, so callers must be ready for a
    // table without one.
    EXPECT_TRUE(log.qrPK("LOGO").empty());
    EXPECT_TRUE(log.qrUnqIXU("CADCLI").empty());
}

}  // namespace
}  // namespace vestrana
