#include "data/schema/database_creator.h"

#include "data/schema/script_runner.h"

namespace vestrana {

void CreateDatabaseWithSchema(fb::Connection& connection, const fb::ConnectionParams& params,
                              const std::string& schemaPath, int pageSize) {
    fb::Connection::createDatabase(params, pageSize);
    connection.open(params);
    RunSqlScriptFile(connection, schemaPath);
}

}  // namespace vestrana
