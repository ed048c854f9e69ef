#pragma once
// What every subcommand does around its work: messages go to the terminal,
// a failure goes to the application's exception handler, which tells it
// in Portuguese, and ends the program with status 1. Once the command has
// committed a change, a failed output or a signal afterwards is told as a
// warning that the change is stored, with status 4 (codigos_saida.h).
#include <functional>

#include <CLI/CLI.hpp>

#include "base/ui.h"

namespace vestrana::cli {

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao);

// The same for a command whose result is its exit status (0 and 3, for
// example); a failure still ends with status 1.
void DefineExecucaoComCodigo(CLI::App& comando, std::function<int(Ui&)> acao);

}  // namespace vestrana::cli
