// A database on a Firebird server, reached by the "Servidor" form of the
// database path ("host:/path/FILE.FDB"): created there, given the schema,
// and carrying accented text through the WIN1252 connection. Runs when
// VESTRANA_TEST_SERVER names the server (scripts/start-firebird-server.sh
// starts one); VESTRANA_TEST_SERVER_USER and VESTRANA_TEST_SERVER_PASSWORD
// give the account.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "data/firebird/connection.h"
#include "data/schema/database_creator.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class ServerConnection : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = Variable("VESTRANA_TEST_SERVER");
        if (server_.empty())
            GTEST_SKIP() << "VESTRANA_TEST_SERVER não definida: sem servidor Firebird para este teste. Defina "
                            "VESTRANA_TEST_SERVER, VESTRANA_TEST_SERVER_USER e VESTRANA_TEST_SERVER_PASSWORD com uma "
                            "conta do servidor, ou execute scripts/start-firebird-server.sh numa máquina sem servidor "
                            "Firebird.";
        folder_ = std::make_unique<test::TemporaryFolder>("vestrana-servidor");
        // The server runs under its own account and must write here.
        ASSERT_EQ(chmod(folder_->path().c_str(), 0777), 0);
        params_.database = server_ + ":" + folder_->file("SERVIDOR.FDB");
        params_.user = Variable("VESTRANA_TEST_SERVER_USER");
        if (params_.user.empty()) params_.user = "SYSDBA";
        params_.password = Variable("VESTRANA_TEST_SERVER_PASSWORD");
        params_.forcedWrites = false;  // a scratch database
    }
    void TearDown() override { connection_.close(); }

    std::string server_;
    std::unique_ptr<test::TemporaryFolder> folder_;
    fb::ConnectionParams params_;
    fb::Connection connection_;
};

TEST_F(ServerConnection, CreatesTheDatabaseThereAndKeepsAccents) {
    CreateDatabaseWithSchema(connection_, params_, VESTRANA_SCHEMA_SQL);

    const auto protocol = connection_.query(
        "SELECT TRIM(MON$REMOTE_PROTOCOL) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    EXPECT_EQ(protocol.rows[0][0].asString(), "TCPv4") << "the database was not reached through the server";

    const std::string nome = "SECRETARIA MUNICIPAL DE EDUCAÇÃO – ALIMENTAÇÃO ESCOLAR";
    connection_.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (?, ?, 'D')", {1, nome});
    connection_.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (2, 'CÂMARA MUNICIPAL', 'D')");
    const auto rows = connection_.query("SELECT NOME, OCTET_LENGTH(NOME) FROM TABEMPRESA ORDER BY EMPRESA").rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asString(), nome);
    EXPECT_EQ(rows[0][1].asInt(), 54);  // one byte a character on the server
    EXPECT_EQ(rows[1][0].asString(), "CÂMARA MUNICIPAL");
}

TEST_F(ServerConnection, ReportsTheServersVersion) {
    CreateDatabaseWithSchema(connection_, params_, VESTRANA_SCHEMA_SQL);
    const std::string version = connection_.serverVersion();
    EXPECT_NE(version.find("Firebird 3.0"), std::string::npos) << version;
}

}  // namespace
}  // namespace vestrana
