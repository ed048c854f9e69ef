#pragma once
// A text as a literal of the SQL statements and of the dataset filters
// alike: between apostrophes, each apostrophe inside doubled.
#include <string>

namespace vestrana {

std::string LiteralTexto(const std::string& texto);

}  // namespace vestrana
