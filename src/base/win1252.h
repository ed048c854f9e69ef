#pragma once
// Conversion between UTF-8 (the module's texts) and WIN1252 (the database's).
#include <string>

namespace vestrana {

std::string Utf8ToWin1252(const std::string& utf8);  // unmappable characters become '?'
std::string Win1252ToUtf8(const std::string& win1252);

}  // namespace vestrana
