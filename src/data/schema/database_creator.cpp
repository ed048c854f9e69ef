/*
 * Creates a database, opens the caller's connection on it and runs a schema script through that
 * connection. The order is fixed, since open() needs the database and the script needs the open
 * connection. Nothing here undoes an earlier step, so a script that fails leaves the new database
 * behind.
 */
#include "data/schema/database_creator.h"

#include "data/schema/schema_script.h"
#include "data/schema/script_runner.h"

namespace vestrana {

void CreateDatabaseWithSchema(fb::Connection& connection, const fb::ConnectionParams& params,
                              const std::string& schemaPath, int pageSize) {
    fb::Connection::createDatabase(params, pageSize);
    connection.open(params);
    RunSqlScriptFile(connection, schemaPath);
}

void CreateDatabaseWithScript(fb::Connection& connection, const fb::ConnectionParams& params, std::string_view script,
                              const std::string& scriptName, int pageSize) {
    fb::Connection::createDatabase(params, pageSize);
    connection.open(params);
    RunSqlScript(connection, script, scriptName);
}

void CreateDatabaseWithBuiltInSchema(fb::Connection& connection, const fb::ConnectionParams& params, int pageSize) {
    CreateDatabaseWithScript(connection, params, SchemaScript(), "schema.sql", pageSize);
}

}  // namespace vestrana
