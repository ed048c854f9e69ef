#pragma once
// Makes a new database file ready for the module: creates it (dialect 3,
// WIN1252) and applies the project's schema script to it.
#include <string>

#include "data/firebird/connection.h"

namespace vestrana {

constexpr int kSchemaPageSize = 16384;

// Creates the database named by `params.database` (the file must not exist),
// runs the schema script on it and leaves `connection` open on the new
// database with `params`. The objects belong to `params.user`.
void CreateDatabaseWithSchema(fb::Connection& connection, const fb::ConnectionParams& params,
                              const std::string& schemaPath, int pageSize = kSchemaPageSize);

}  // namespace vestrana
