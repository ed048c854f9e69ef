#pragma once
// What every subcommand does around its work: messages go to the terminal,
// a failure goes to the application's exception handler, which tells it
// in Portuguese, and ends the program with status 1. Once a command that
// changes the database has committed its change, a failed output or a
// signal afterwards is told as a warning that the change is stored, with
// status 4 (codigos_saida.h).
#include <functional>

#include <CLI/CLI.hpp>

#include "base/ui.h"

namespace vestrana::cli {

// What a command is for. Only a command whose purpose is a change tells a
// failure after its commit as "stored" (status 4); the others report what
// went wrong as before, a batch its own summary.
enum class Proposito { Mostra, Altera };

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao, Proposito proposito = Proposito::Mostra);

// The same for a command whose result is its exit status (0 and 3, for
// example); a failure still ends with status 1.
void DefineExecucaoComCodigo(CLI::App& comando, std::function<int(Ui&)> acao,
                             Proposito proposito = Proposito::Mostra);

}  // namespace vestrana::cli
