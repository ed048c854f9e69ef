/*
 * Sets up the connection parameters for a scratch database on a configured Firebird server, taking
 * them from environment variables. IfConfigured returns null without touching the disk when no
 * server is named; otherwise it prepares the folder and parameters, and the database file itself
 * appears only when create is called.
 */
#include "support/server_database.h"

#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>

#include "data/schema/database_creator.h"

namespace vestrana::test {

namespace {
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look the same to callers.
    return value ? value : "";
}
}  // namespace

std::unique_ptr<ServerDatabase> ServerDatabase::IfConfigured() {
    const std::string server = Variable("VESTRANA_TEST_SERVER");
    if (server.empty()) return nullptr;
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<ServerDatabase> db(new ServerDatabase);
    // The server runs under its own account and must write here.
    if (chmod(db->folder_.path().c_str(), 0777) != 0) throw std::runtime_error("chmod " + db->folder_.path());
    db->server_ = server;
    db->params_.database = server + ":" + db->folder_.file("SERVIDOR.FDB");
    db->params_.user = Variable("VESTRANA_TEST_SERVER_USER");
    if (db->params_.user.empty()) db->params_.user = "SYSDBA";
    db->params_.password = Variable("VESTRANA_TEST_SERVER_PASSWORD");
    db->params_.forcedWrites = false;  // a scratch database
    return db;
}

void ServerDatabase::create(fb::Connection& connection) const {
    CreateDatabaseWithSchema(connection, params_, VESTRANA_SCHEMA_SQL);
}

}  // namespace vestrana::test
