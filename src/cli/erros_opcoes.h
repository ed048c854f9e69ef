#pragma once
// The command line in Portuguese: the help text and the option errors of
// the parser, each told as a sentence that names the option and what to do.
#include <string>

#include <CLI/CLI.hpp>

namespace vestrana::cli {

// Portuguese labels and help flag for the application and, once they are
// registered, its subcommands (call after registering them).
void AjudaEmPortugues(CLI::App& app);

// The Portuguese sentence for a parse error of `app`.
std::string TraduzErroOpcao(const CLI::App& app, const CLI::ParseError& erro);

}  // namespace vestrana::cli
