/*
 * Checks TCadCli, which loads a CADCLI row for a database number and builds the DB condition that
 * queries append. SetUp inserts rows for numbers 5 and 7. Loading happens in the constructor, so a
 * test that needs another structure version or a dropped column changes it before building the
 * accessor.
 */
#include "data/classe.cadcli.h"

#include <gtest/gtest.h>

#include "support/test_database.h"

namespace vestrana {
namespace {

using test::TestDatabase;

class CadCliTest : public ::testing::Test {
protected:
    // DB and EMPRESA differ in both rows, so code that mixes up the two numbers gives a visibly
    // wrong result.
    void SetUp() override {
        db.exec("INSERT INTO CADCLI (PK_CADCLI, DB, EMPRESA, CLNT1, ENDERE, CGC, MEXER, EST, CID, PCASP, ORDCRE) "
                "VALUES (1, 5, 3, 'PREFEITURA DE CINCO', 'RUA A, 1', '11.111.111/0001-11', '2026', 'SP', "
                "'CINCO', 'S', 'N')");
        db.exec("INSERT INTO CADCLI (PK_CADCLI, DB, EMPRESA, CLNT1, MEXER) VALUES (2, 7, 9, 'CÂMARA DE SETE', "
                "'2025')");
    }
    void versao(int numero) { db.exec("UPDATE VERSAO SET NROSCRIPT = ?", {numero}); }
    // USER_SESSION variables belong to one connection, so this must ask the same connection that
    // the accessor was given.
    std::string contexto() {
        return db.connection()
            .query("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE")
            .rows.at(0)
            .at(0)
            .asString();
    }

    TestDatabase db;
};

TEST_F(CadCliTest, FilterFollowsTheStructureVersion) {
    // 15344 filters and 15343, used in the next test, does not, which pins the boundary between
    // the two structures.
    versao(15344);
    TCadCli cadcli(db.connection(), 5);
    EXPECT_TRUE(cadcli.EstruturaDB());
    EXPECT_EQ(cadcli.DB(), 5);
    // A nonblank alias gets a dot after it and the keyword goes in front; blanks for both leave
    // just " DB = 5 ".
    EXPECT_EQ(cadcli.FiltraDB("CC", "WHERE"), "  WHERE CC.DB = 5 ");
    EXPECT_EQ(cadcli.FiltraDB("", "AND"), "  AND DB = 5 ");
    EXPECT_EQ(cadcli.FiltraDB(" ", " "), " DB = 5 ");
    EXPECT_EQ(cadcli.CLNT1(), "PREFEITURA DE CINCO");
    EXPECT_EQ(cadcli.Exercicio(), "2026");
    EXPECT_TRUE(cadcli.PCASP());
    EXPECT_FALSE(cadcli.GeraOrdemCreditoAutomatico());
    EXPECT_EQ(cadcli.Empresa(), "3");
    EXPECT_EQ(contexto(), "5");
}

TEST_F(CadCliTest, OldStructureNeverFilters) {
    versao(15343);
    TCadCli cadcli(db.connection(), 7);
    EXPECT_FALSE(cadcli.EstruturaDB());
    // The constructor received 7, but under the old structure the accessor reports -1.
    EXPECT_EQ(cadcli.DB(), -1);
    EXPECT_EQ(cadcli.FiltraDB("CC", "WHERE"), "");
}

TEST_F(CadCliTest, NoDatabaseNumberGivesEmptyFiltersAndContextMinusOne) {
    TCadCli cadcli(db.connection(), -1);
    EXPECT_EQ(cadcli.FiltraDB("CC", "WHERE"), "");
    EXPECT_EQ(contexto(), "-1");
    EXPECT_EQ(cadcli.CLNT1(), "PREFEITURA DE CINCO");  // first row without a filter
}

TEST_F(CadCliTest, SwitchingDatabaseReloadsAndTheSameNumberDoesNot) {
    TCadCli cadcli(db.connection(), 5);
    EXPECT_EQ(cadcli.CLNT1(), "PREFEITURA DE CINCO");
    cadcli.refreshConnection(7);
    EXPECT_EQ(cadcli.CLNT1(), "CÂMARA DE SETE");
    EXPECT_EQ(cadcli.Exercicio(), "2025");
    // The row changes behind the accessor's back, so the old name after the next refresh proves
    // that the same number caused no reload.
    db.exec("UPDATE CADCLI SET CLNT1 = 'MUDOU' WHERE DB = 7");
    cadcli.refreshConnection(7);
    EXPECT_EQ(cadcli.CLNT1(), "CÂMARA DE SETE");
}

TEST_F(CadCliTest, MissingColumnIsAddedOnFirstLoad) {
    db.exec("ALTER TABLE CADCLI DROP CIDADE_IBGE");
    TCadCli cadcli(db.connection(), -1);
    const auto colunas = db.connection().query(
        "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CADCLI' AND "
        "RDB$FIELD_NAME = 'CIDADE_IBGE'");
    EXPECT_EQ(colunas.rows.at(0).at(0).asInt(), 1);
}

TEST_F(CadCliTest, FailingAlterLeavesTheLoadRunning) {
    db.exec("ALTER TABLE TABEMPRESA DROP TIPO");
    // The module's user may not alter the suite's tables.
    fb::ConnectionParams params = db.params();
    // Connecting as this user with no role leaves it without the right to alter the table.
    params.user = "PPPXFUP6";
    params.role = "";
    fb::Connection semDireito;
    semDireito.open(params);
    TCadCli cadcli(semDireito, -1);
    EXPECT_EQ(cadcli.CLNT1(), "PREFEITURA DE CINCO");
    const auto colunas = db.connection().query(
        "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TABEMPRESA' AND RDB$FIELD_NAME = 'TIPO'");
    // A count of 0 shows that the column was not added, so the load above really went on past the
    // failure.
    EXPECT_EQ(colunas.rows.at(0).at(0).asInt(), 0);
}

}  // namespace
}  // namespace vestrana
