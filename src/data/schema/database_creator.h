#pragma once
// Makes a new database file ready for the module: creates it (dialect 3,
// WIN1252) and applies a schema script to it, the project's by default.
#include <string>
#include <string_view>

#include "data/firebird/connection.h"

namespace vestrana {

constexpr int kSchemaPageSize = 16384;

// Creates the database named by `params.database` (the file must not exist),
// runs the schema script on it and leaves `connection` open on the new
// database with `params`. The objects belong to `params.user`.
void CreateDatabaseWithSchema(fb::Connection& connection, const fb::ConnectionParams& params,
                              const std::string& schemaPath, int pageSize = kSchemaPageSize);
// The same with the script given as text; `scriptName` names it in errors.
void CreateDatabaseWithScript(fb::Connection& connection, const fb::ConnectionParams& params, std::string_view script,
                              const std::string& scriptName, int pageSize = kSchemaPageSize);
// The same with the schema compiled into the program.
void CreateDatabaseWithBuiltInSchema(fb::Connection& connection, const fb::ConnectionParams& params,
                                     int pageSize = kSchemaPageSize);

}  // namespace vestrana
