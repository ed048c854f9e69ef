#pragma once
// A scratch database on the Firebird server named by VESTRANA_TEST_SERVER
// (account in VESTRANA_TEST_SERVER_USER, VESTRANA_TEST_SERVER_PASSWORD),
// in a temporary folder the server may write, reached as "host:/path".
// Tests skip when no server is named.
//
//   auto servidor = test::ServerDatabase::IfConfigured();
//   if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
//   servidor->create(connection);  // with the project's schema
#include <memory>
#include <optional>
#include <string>

#include "data/firebird/connection.h"
#include "support/test_database.h"

namespace vestrana::test {

class ServerDatabase {
public:
    static constexpr const char* kSemServidor =
        "VESTRANA_TEST_SERVER não definida: sem servidor Firebird para este teste. Defina "
        "VESTRANA_TEST_SERVER, VESTRANA_TEST_SERVER_USER e VESTRANA_TEST_SERVER_PASSWORD com uma "
        "conta do servidor, ou execute scripts/start-firebird-server.sh numa máquina sem servidor "
        "Firebird.";

    // Null when no server is configured.
    static std::unique_ptr<ServerDatabase> IfConfigured();

    const std::string& server() const { return server_; }
    const fb::ConnectionParams& params() const { return params_; }

    // Creates the database with the project's schema and leaves `connection` open on it.
    void create(fb::Connection& connection) const;

private:
    ServerDatabase() : folder_("vestrana-servidor") {}
    TemporaryFolder folder_;
    std::string server_;
    fb::ConnectionParams params_;
};

}  // namespace vestrana::test
