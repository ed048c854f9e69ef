#pragma once
// The engine codes that have a message of their own, with that message.
#include <cstdint>
#include <map>
#include <string>

namespace vestrana {

const std::map<std::intptr_t, std::string>& TabelaInterBase();

}  // namespace vestrana
