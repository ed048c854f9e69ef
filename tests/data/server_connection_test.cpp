// A database on a Firebird server, reached by the "Servidor" form of the
// database path ("host:/path/FILE.FDB"): created there, given the schema,
// and carrying accented text through the WIN1252 connection. Runs when
// VESTRANA_TEST_SERVER names the server (scripts/start-firebird-server.sh
// starts one); VESTRANA_TEST_SERVER_USER and VESTRANA_TEST_SERVER_PASSWORD
// give the account.
#include <gtest/gtest.h>

#include <memory>

#include "data/firebird/connection.h"
#include "support/server_database.h"

namespace vestrana {
namespace {

class ServerConnection : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = test::ServerDatabase::IfConfigured();
        if (!server_) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    }
    void TearDown() override { connection_.close(); }

    std::unique_ptr<test::ServerDatabase> server_;
    fb::Connection connection_;
};

TEST_F(ServerConnection, CreatesTheDatabaseThereAndKeepsAccents) {
    server_->create(connection_);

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
    server_->create(connection_);
    const std::string version = connection_.serverVersion();
    EXPECT_NE(version.find("Firebird 3.0"), std::string::npos) << version;
}

}  // namespace
}  // namespace vestrana
