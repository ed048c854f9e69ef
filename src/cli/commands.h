#pragma once
// The subcommands of vestrana-cli; each registers itself on the application.
#include <CLI/CLI.hpp>

namespace vestrana::cli {

void registerQuadroCommand(CLI::App& app);
void registerDemoDbCommand(CLI::App& app);
void registerImprimirCommand(CLI::App& app);
void registerAcertarContasCommand(CLI::App& app);
void registerAssinaturasCommand(CLI::App& app);
void registerPublicarCommand(CLI::App& app);
void registerEvolucaoCommand(CLI::App& app);
void registerConferirCommand(CLI::App& app);
void registerOrigemCommand(CLI::App& app);
void registerLoteCommand(CLI::App& app);
void registerQuadrosCommand(CLI::App& app);

}  // namespace vestrana::cli
