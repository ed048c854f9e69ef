/*
 * Makes test databases by copying files: a template database is built once per schema, and
 * TestDatabase and CriaBancoVazio copy its file instead of running the script again. Templates and
 * tests each own a TemporaryFolder, whose destructor removes the database with it. The
 * waiting-statement count opens its own attachment to a database that other connections are using.
 */
#include "support/test_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/schema/database_creator.h"
#include "support/esquema_suite.h"

namespace vestrana::test {

namespace {

fb::ConnectionParams OwnerParams(const std::string& database) {
    fb::ConnectionParams params;
    params.database = database;
    params.user = "SYSDBA";  // the embedded engine checks no password
    // Leaves flushing to the operating system, which is faster; a scratch database need not
    // survive a crash.
    params.forcedWrites = false;
    return params;
}

// Creating a database costs the engine about half a second, so each test
// process builds one database from the schema script (or its suite-shaped
// variant, see esquema_suite.h) and every test gets a copy of that closed file.
class SchemaTemplate {
public:
    explicit SchemaTemplate(Esquema esquema) : folder_("vestrana-schema") {
        fb::Connection connection;
        if (esquema == Esquema::Suite) {
            std::ifstream arquivo(VESTRANA_SCHEMA_SQL, std::ios::binary);
            // Hides the parameter of the same name: from here to the end of the block, esquema is
            // the script text.
            std::stringstream esquema;
            esquema << arquivo.rdbuf();
            CreateDatabaseWithScript(connection, OwnerParams(file()), EsquemaDaSuite(esquema.str()),
                                     "esquema da suíte");
        } else {
            CreateDatabaseWithSchema(connection, OwnerParams(file()), VESTRANA_SCHEMA_SQL);
        }
        // The file is copied outside the engine, so it must be detached first, or pages still in
        // cache could be missing from the copies.
        connection.close();
    }
    std::string file() const { return folder_.file("SCHEMA.FDB"); }

    static const SchemaTemplate& instance(Esquema esquema) {
        if (esquema == Esquema::Suite) {
            // Built on the first request for this schema, so a process that uses one schema never
            // pays for the other.
            static const SchemaTemplate suite(Esquema::Suite);
            return suite;
        }
        static const SchemaTemplate projeto(Esquema::Projeto);
        return projeto;
    }

private:
    TemporaryFolder folder_;
};

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    // mkdtemp overwrites the six X in place, so they must end the name and the string must be
    // writable.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void CriaBancoVazio(Esquema esquema, const std::string& arquivo) {
    std::filesystem::copy_file(SchemaTemplate::instance(esquema).file(), arquivo);
}

fb::ConnectionParams ParametrosDoDono(const std::string& arquivo) { return OwnerParams(arquivo); }

int ReescritasEmEspera(const fb::ConnectionParams& params) {
    // Monitoring tables keep one snapshot per transaction, so a new attachment on each call lets a
    // polling test see changes.
    fb::Connection monitor;
    monitor.open(params);
    return monitor
               .query("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                      "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT STARTING WITH 'UPDATE RECTAB'")
               .rows.at(0).at(0).asInt();
}

bool ReescritaEmEspera(const fb::ConnectionParams& params) { return ReescritasEmEspera(params) > 0; }

Esquema EsquemaDoProcesso() { return NoEsquemaDaSuite() ? Esquema::Suite : Esquema::Projeto; }

TestDatabase::TestDatabase(Esquema esquema) : params_(OwnerParams(folder_.file("TESTE.FDB"))) {
    std::filesystem::copy_file(SchemaTemplate::instance(esquema).file(), params_.database);
    connection_.open(params_);
}

long long TestDatabase::exec(const std::string& sql, const std::vector<Variant>& params) {
    return connection_.execute(sql, params);
}

}  // namespace vestrana::test
