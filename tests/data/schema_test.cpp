// The schema script runner and the project's schema: statements split as a
// script means them, errors that name the failing statement, and a schema
// that holds what the module reads, writes and calls, with the rights of the
// module's account.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/firebird/error.h"
#include "data/schema/database_creator.h"
#include "data/schema/schema_script.h"
#include "data/schema/script_runner.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::TestDatabase;

// Drops the line numbers so that the split cases compare just the statement texts; a separate test
// covers the lines.
std::vector<std::string> Texts(const std::vector<ScriptStatement>& statements) {
    std::vector<std::string> texts;
    for (const auto& s : statements) texts.push_back(s.text);
    return texts;
}

TEST(SplitSqlScript, SplitsAsTheScriptMeansIt) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"terminators", "SELECT 1 FROM A;\nSELECT 2 FROM B ;", {"SELECT 1 FROM A", "SELECT 2 FROM B"}},
        {"last statement without terminator", "SELECT 1 FROM A;\nSELECT 2 FROM B", {"SELECT 1 FROM A", "SELECT 2 FROM B"}},
        {"semicolon inside a string", "INSERT INTO T VALUES ('a;b', 'it''s;');", {"INSERT INTO T VALUES ('a;b', 'it''s;')"}},
        {"semicolon inside a quoted name", "SELECT \"X;Y\" FROM T;", {"SELECT \"X;Y\" FROM T"}},
        {"comments dropped", "-- heading; with a semicolon\nSELECT /* one; */ 1 FROM T; -- tail",
         {"SELECT   1 FROM T"}},
        {"comment markers inside a string kept", "SELECT '--x', '/*y*/' FROM T;", {"SELECT '--x', '/*y*/' FROM T"}},
        {"set term around a body",
         "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN X = 1; Y = 2; END^\nSET TERM ; ^\nSELECT 1 FROM T;",
         {"CREATE PROCEDURE P AS BEGIN X = 1; Y = 2; END", "SELECT 1 FROM T"}},
        {"set term in lower case", "set term !! ;\nA; B!!\nset term ; !!\nC;", {"A; B", "C"}},
        {"commit lines consumed", "A;\nCOMMIT;\ncommit work;\nB;", {"A", "B"}},
        {"blank statements skipped", ";;\n  ;A;", {"A"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(SplitSqlScript(c.script)), c.expected) << c.name;
}

TEST(SplitSqlScript, TellsTheLineWhereEachStatementStarts) {
    const auto statements = SplitSqlScript("-- comment\n\nSELECT 1\nFROM T;\n/* a\nb */ SELECT 2 FROM T;");
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0].line, 3);
    EXPECT_EQ(statements[1].line, 6);
}

// An open string or block comment would swallow the rest of the script, so the splitter throws
// instead of returning a cut statement.
TEST(SplitSqlScript, RejectsWhatNeverEnds) {
    EXPECT_THROW(SplitSqlScript("SELECT 'open FROM T;"), ScriptError);
    EXPECT_THROW(SplitSqlScript("SELECT 1 /* open FROM T;"), ScriptError);
}

TEST(RunSqlScript, NamesTheFailingStatementAndStopsThere) {
    TestDatabase db;
    // INTEGR is no known type, so the second statement fails while the ones around it are valid.
    const std::string script =
        "CREATE TABLE T1 (A INTEGER);\n"
        "CREATE TABLE T2 (A INTEGR);\n"
        "CREATE TABLE T3 (A INTEGER);\n";
    try {
        RunSqlScript(db.connection(), script, "exemplo.sql");
        FAIL() << "the bad statement went through";
    } catch (const ScriptError& e) {
        // The error gives the line and statement as values, and its message adds the script name
        // and the server's own text, which is where INTEGR is looked for.
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.statement(), "CREATE TABLE T2 (A INTEGR)");
        const std::string message = e.what();
        EXPECT_NE(message.find("exemplo.sql, linha 2"), std::string::npos) << message;
        EXPECT_NE(message.find("INTEGR"), std::string::npos) << message;
    }
    // The statement before it stays, the one after never ran.
    EXPECT_EQ(db.connection().query("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T1'").rows[0][0].asInt(), 1);
    // Counting in the system table works whether or not T3 exists; a query on T3 itself would
    // throw when it is absent.
    EXPECT_EQ(db.connection().query("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T3'").rows[0][0].asInt(), 0);
}

TEST(Schema, BuiltInScriptIsTheProjectsScript) {
    // Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
    // cannot be opened reads as empty and fails against the built-in text.
    std::ifstream in(VESTRANA_SCHEMA_SQL, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(SchemaScript(), file);
}

TEST(Schema, HoldsEveryColumnTheModuleUses) {
    TestDatabase db;
    // A column that the module starts to use belongs in this list, or a schema without it would
    // still pass here.
    const std::map<std::string, std::vector<std::string>> columns = {
        {"CONDIA_TCE", {"CODRE", "BALCO", "DEBIT", "CREDI", "DATAE", "IE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "UG",
                        "CONTA", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FICHA_DES", "PKEMP", "CONTA_XML",
                        "DVCONTA_XML"}},
        {"RECTAB", {"CODRE", "CODRENUMERO", "NOMRE"}},
        {"FONGRUPO", {"FONGRUPO", "FONGRUPODESC"}},
        {"VINCODIGO", {"VINGRUPO", "VINCODIGO", "VINCODIGONOME"}},
        {"DESDIS", {"FICHA", "FUNCAO", "SUBFUNCAO", "CATEC", "MODALIDADE"}},
        {"DESPES", {"PKEMP", "CATEC", "CATEC_ANT", "CFPRO_ANT"}},
        {"TABCATEC", {"CATEC", "NOME"}},
        {"TABSUBFUNCAO", {"SUBFUNCAO", "NOME"}},
        {"TABEMPRESA", {"EMPRESA", "NOME", "ADM", "TIPO", "INCORPORADO", "TRAVADIARIO", "BKP_TRAVADIARIO"}},
        {"DESCON", {"CONTA", "BANCO", "AGENCIA", "RECUR", "VINGRUPO", "VINCODIGO", "CONTA_XML", "DV_CONTA_XML"}},
        {"CADCLI", {"CLNT1", "ENDERE", "CGC", "MEXER", "TRANSP_WEB", "EST", "CID", "SEMXML", "CARREGA_XML",
                    "CICLO_PPA", "CONTROLE_RESERVA", "PCASP", "CIDADE_IBGE", "EMPRESA", "ORDCRE", "DB"}},
        {"LOGO", {"LOGO", "MOSTRA"}},
        {"VERSAO", {"NROSCRIPT"}},
        {"SENHA", {"CODIGO", "NOME", "CPF", "PERMISSAO", "DB"}},
        {"XMLFORFILES", {"NOMEARQUIVO", "ARQUIVO"}},
        {"TAB_TRANSP_WEB", {"CODIGO", "PK_TAB_TRANSP_WEB", "DB", "EXERCICIO", "ENTIDADE", "GRUPO", "SUBGRUPO",
                            "RELATORIO", "CODIGOREL", "ITEM", "PERIODO", "PDF"}},
        {"LOG_DB", {"ID", "DATA", "HORA", "USUARIO", "CPF", "ACAO", "TABELA", "LOG", "SQL", "CAMINHOARQ", "NOMEARQ",
                    "VERSAOARQ", "WEB", "PK_LOG_DB", "DB"}},
    };
    // System names can come padded with blanks, and TRIM makes them equal to the names in the map.
    // The flag may be null, so COALESCE treats that as a user table.
    const auto rows = db.connection()
                          .query("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")
                          .rows;
    // One query fills the set, and each expected column is then looked up as a pair of table and
    // column, so the same column name in another table does not count.
    std::set<std::pair<std::string, std::string>> present;
    for (const auto& row : rows) present.insert({row[0].asString(), row[1].asString()});
    for (const auto& [table, names] : columns)
        for (const auto& column : names) EXPECT_TRUE(present.count({table, column})) << table << "." << column;

    // UNION ALL keeps one row for each count; plain UNION would merge them if the counts were
    // equal. The first row counts the generator and the second the two procedures.
    const auto objects = db.connection().query(
        "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_TAB_TRANSP_WEB_ID' "
        "UNION ALL SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN ('SET_CONTEXTO', 'ADDLOG')");
    EXPECT_EQ(objects.rows[0][0].asInt(), 1);
    EXPECT_EQ(objects.rows[1][0].asInt(), 2);
}

TEST(Schema, FillsSurrogateKeysThatArriveMissingOrTemporary) {
    TestDatabase db;
    // 0 and -1 stand for keys not yet given. This row sends both and the next leaves its surrogate
    // key out; the schema must number them 1 and 2 in CODIGO and give the first a positive key.
    db.exec("INSERT INTO TAB_TRANSP_WEB (CODIGO, PK_TAB_TRANSP_WEB, EXERCICIO) VALUES (0, -1, '2026')");
    db.exec("INSERT INTO TAB_TRANSP_WEB (CODIGO, EXERCICIO) VALUES (0, '2026')");
    db.exec("INSERT INTO LOG_DB (PK_LOG_DB, USUARIO) VALUES (-1, 'ana')");
    db.exec("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE) VALUES ('2026-01-02', '621200000', 10)");
    const auto web = db.connection().query("SELECT CODIGO, PK_TAB_TRANSP_WEB FROM TAB_TRANSP_WEB ORDER BY CODIGO");
    ASSERT_EQ(web.rows.size(), 2u);
    EXPECT_EQ(web.rows[0][0].asInt(), 1);
    EXPECT_EQ(web.rows[1][0].asInt(), 2);
    EXPECT_GT(web.rows[0][1].asInt(), 0);
    const auto log = db.connection().query("SELECT PK_LOG_DB, ID, DATA FROM LOG_DB");
    EXPECT_GT(log.rows[0][0].asInt(), 0);
    // ID must repeat the number given to PK_LOG_DB, and DATA is filled in although the insert
    // names neither.
    EXPECT_EQ(log.rows[0][1].asInt(), log.rows[0][0].asInt());
    EXPECT_FALSE(log.rows[0][2].isNull());
    EXPECT_EQ(db.connection().query("SELECT PK_CONDIA_TCE FROM CONDIA_TCE").rows[0][0].asInt(), 1);
}

TEST(Schema, PublicationNumbersAreUnique) {
    TestDatabase db;
    // A CODIGO other than 0 is kept as given, so the second insert really repeats 7.
    db.exec("INSERT INTO TAB_TRANSP_WEB (CODIGO) VALUES (7)");
    try {
        db.exec("INSERT INTO TAB_TRANSP_WEB (CODIGO) VALUES (7)");
        FAIL() << "a repeated CODIGO was accepted";
    } catch (const fb::Error& e) {
        // The text is checked too, so an insert refused for another reason does not pass as a
        // uniqueness error.
        EXPECT_NE(std::string(e.what()).find("UNIQUE KEY"), std::string::npos) << e.what();
    }
}

TEST(Schema, LogProceduresWriteTheSessionsContext) {
    TestDatabase db;
    auto& c = db.connection();
    // The context belongs to the session, so the values must be set on the connection that later
    // calls ADDLOG. They supply USUARIO and NOMEARQ, which ADDLOG does not take as arguments.
    c.execute("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_USER', 'João da Silva')");
    c.execute("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_PROCESSO_NOME', 'vestrana')");
    c.execute("EXECUTE PROCEDURE ADDLOG(?, 'MSG', NULL, -1)", {"Publicação do quadro 1"});
    c.execute("EXECUTE PROCEDURE ADDLOG(?, 'INCLUIU', 'TAB_TRANSP_WEB', 5)", {"linha nova"});
    // With SESSION_LOG at N the next ADDLOG succeeds but writes nothing, which is why three calls
    // leave two rows.
    c.execute("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')");
    c.execute("EXECUTE PROCEDURE ADDLOG(?, 'MSG', NULL, -1)", {"não registrado"});

    // The key grows with each insert, so ordering by it returns the rows in the order they were
    // logged.
    const auto rows = c.query("SELECT USUARIO, NOMEARQ, ACAO, TABELA, DB, LOG FROM LOG_DB ORDER BY PK_LOG_DB").rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asString(), "João da Silva");
    EXPECT_EQ(rows[0][1].asString(), "vestrana");
    EXPECT_EQ(rows[0][2].asString(), "MSG");
    // The null table name passed for the first message is stored as null, not as an empty text.
    EXPECT_TRUE(rows[0][3].isNull());
    EXPECT_EQ(rows[0][5].asString(), "Publicação do quadro 1");
    EXPECT_EQ(rows[1][2].asString(), "INCLUIU");
    EXPECT_EQ(rows[1][3].asString(), "TAB_TRANSP_WEB");
    EXPECT_EQ(rows[1][4].asInt(), 5);
}

// The module's account as the module connects: user PPPXFUP6, role RoleName.
class ModuleAccount : public ::testing::Test {
protected:
    // Takes the file and server from the test database's parameters and changes just the user and
    // role. The role has to be named when connecting for its rights to apply to the session.
    void SetUp() override {
        fb::ConnectionParams params = db.params();
        params.user = "PPPXFUP6";
        params.role = "RoleName";
        module.open(params);
    }
    // Declared before module, so the second connection closes before the test database goes away.
    TestDatabase db;
    fb::Connection module;
};

TEST_F(ModuleAccount, ReadsEverythingAndWritesWhatTheModuleWrites) {
    // The rows come in through the suite's own connection, so the updates made by the module's
    // account below have something to change.
    db.exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.50.01.00', 'IPTU')");
    db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVADIARIO) VALUES (1, 'PREFEITURA', '2026-03-31')");
    db.exec("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CONTA_XML) VALUES ('2026-01-02', '111110200', 10, '123')");
    EXPECT_NO_THROW(module.query("SELECT * FROM CADCLI"));
    EXPECT_NO_THROW(module.query("SELECT NROSCRIPT FROM VERSAO"));
    // Cuts the dots out of the code: characters 1 to 4, 6 to 7, 9 to 10 and 12 to 13 of
    // 1112.50.01.00 give 1112, 50, 01 and 00, joined as 1112500100.
    EXPECT_NO_THROW(module.execute(
        "UPDATE RECTAB SET RECTAB.CODRENUMERO = CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||  "
        "SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||  "
        "SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))"));
    EXPECT_EQ(module.query("SELECT CODRENUMERO FROM RECTAB").rows[0][0].asString(), "1112500100");
    EXPECT_NO_THROW(module.execute("UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO"));
    EXPECT_NO_THROW(module.execute("UPDATE CONDIA_TCE SET CONTA = '2001' WHERE CONTA_XML = '123'"));
    EXPECT_NO_THROW(module.execute("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES ('A.XML', 'x')"));
    EXPECT_NO_THROW(module.execute("INSERT INTO TAB_TRANSP_WEB (CODIGO, PK_TAB_TRANSP_WEB) VALUES (0, -1)"));
    EXPECT_NO_THROW(module.execute("INSERT INTO LOG_DB (USUARIO) VALUES ('ana')"));
    EXPECT_NO_THROW(module.execute("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '-1')"));
    EXPECT_NO_THROW(module.execute("EXECUTE PROCEDURE ADDLOG('texto', 'MSG', NULL, -1)"));
    // A step of 0 reads the generator without advancing it, so this checks the right to use it and
    // takes no number.
    EXPECT_NO_THROW(module.query("SELECT GEN_ID(GEN_TAB_TRANSP_WEB_ID, 0) FROM RDB$DATABASE"));
}

TEST_F(ModuleAccount, CannotChangeTheSuitesRegistersOrTheirStructure) {
    EXPECT_THROW(module.execute("INSERT INTO CADCLI (CLNT1) VALUES ('X')"), fb::Error);
    // The right to delete is checked before rows are looked at, so this fails whether or not the
    // table has data.
    EXPECT_THROW(module.execute("DELETE FROM FONGRUPO"), fb::Error);
    // The client accessor's column additions fail for this account; the
    // module must carry on without them.
    EXPECT_THROW(module.execute("ALTER TABLE CADCLI ADD NOVA_COLUNA VARCHAR(1)"), fb::Error);
}

TEST(DatabaseCreator, CreatesAFileWithTheBuiltInSchema) {
    // Declared before the connection, so the connection closes before the folder and the database
    // in it are removed.
    const test::TemporaryFolder folder;
    fb::ConnectionParams params;
    params.database = folder.file("NOVO.FDB");
    params.user = "SYSDBA";
    // Without forced writes the server need not wait for the disk at each commit, which suits a
    // file that goes away with the folder.
    params.forcedWrites = false;
    fb::Connection connection;
    CreateDatabaseWithBuiltInSchema(connection, params);
    EXPECT_TRUE(std::filesystem::exists(params.database));
    // Reading the version shows that the script's data was committed as well as its tables. The
    // number is the one at which the CADCLI tests expect filtering to be on.
    EXPECT_EQ(connection.query("SELECT NROSCRIPT FROM VERSAO").rows[0][0].asInt(), 15344);
}

}  // namespace
}  // namespace vestrana
