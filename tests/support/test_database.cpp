#include "support/test_database.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "data/schema/database_creator.h"

namespace vestrana::test {

namespace {

std::string MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestrana-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern;
}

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
    SchemaTemplate() : folder_(MakeTemporaryFolder()) {
        fb::Connection connection;
        CreateDatabaseWithSchema(connection, OwnerParams(file()), VESTRANA_SCHEMA_SQL);
        connection.close();
    }
    ~SchemaTemplate() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string file() const { return folder_ + "/SCHEMA.FDB"; }

    static const SchemaTemplate& instance() {
        static const SchemaTemplate schema;
        return schema;
    }

private:
    std::string folder_;
};

}  // namespace

TestDatabase::TestDatabase() : folder_(MakeTemporaryFolder()) {
    params_ = OwnerParams(folder_ + "/TESTE.FDB");
    try {
        std::filesystem::copy_file(SchemaTemplate::instance().file(), params_.database);
        connection_.open(params_);
    } catch (...) {
        std::filesystem::remove_all(folder_);
        throw;
    }
}

TestDatabase::~TestDatabase() {
    try {
        connection_.close();
    } catch (...) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

long long TestDatabase::exec(const std::string& sql, const std::vector<Variant>& params) {
    return connection_.execute(sql, params);
}

}  // namespace vestrana::test
