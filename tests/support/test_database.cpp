#include "support/test_database.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "data/schema/database_creator.h"

namespace vestrana::test {

namespace {

fb::ConnectionParams OwnerParams(const std::string& database) {
    fb::ConnectionParams params;
    params.database = database;
    params.user = "SYSDBA";  // the embedded engine checks no password
    params.forcedWrites = false;
    return params;
}

// Creating a database costs the engine about half a second, so each test
// process builds one database from the schema script and every test gets a
// copy of that closed file.
class SchemaTemplate {
public:
    SchemaTemplate() : folder_("vestrana-schema") {
        fb::Connection connection;
        CreateDatabaseWithSchema(connection, OwnerParams(file()), VESTRANA_SCHEMA_SQL);
        connection.close();
    }
    std::string file() const { return folder_.file("SCHEMA.FDB"); }

    static const SchemaTemplate& instance() {
        static const SchemaTemplate schema;
        return schema;
    }

private:
    TemporaryFolder folder_;
};

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestDatabase::TestDatabase() : params_(OwnerParams(folder_.file("TESTE.FDB"))) {
    std::filesystem::copy_file(SchemaTemplate::instance().file(), params_.database);
    connection_.open(params_);
}

long long TestDatabase::exec(const std::string& sql, const std::vector<Variant>& params) {
    return connection_.execute(sql, params);
}

}  // namespace vestrana::test
