#pragma once
// The project's schema script (db/schema.sql), compiled into the program.
#include <string_view>

namespace vestrana {

std::string_view SchemaScript();

}  // namespace vestrana
