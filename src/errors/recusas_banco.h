#pragma once
// Refusals of the database engine whose cause is plain from its code: said
// in Portuguese with what to do, before the engine's own text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vestrana {

// The first line for the engine's codes; nothing when no code is a refusal
// listed here. `usuario` is the account the connection uses.
std::optional<std::string> MotivoRecusaBanco(const std::vector<std::intptr_t>& codigos, const std::string& usuario);

}  // namespace vestrana
