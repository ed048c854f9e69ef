#pragma once
// The Quadro 2 forecast option, key "QUADRO2" of section "VESTRANA" of the
// suite's configuration file: "O" (por Orçamento) or "C" (por Cronograma de
// Arrecadação).
#include <string>

#include "base/environment.h"

namespace vestrana {

// The stored value as it stands, "" when the key is missing.
std::string LeOpcaoQuadro2(const Environment& ambiente = Environment::current());
void GravaOpcaoQuadro2(const std::string& valor, const Environment& ambiente = Environment::current());

}  // namespace vestrana
