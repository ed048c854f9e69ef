// vestrana-cli: the module's computations and prints without a window.
#include <clocale>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    CLI::App app{"Módulo de Ensino: quadros do ensino sem janela"};
    app.require_subcommand(1);
    vestrana::cli::registerQuadroCommand(app);
    vestrana::cli::registerDemoDbCommand(app);
    vestrana::cli::registerImprimirCommand(app);
    vestrana::cli::registerAssinaturasCommand(app);
    vestrana::cli::registerPublicarCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return 0;
}
