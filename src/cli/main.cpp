// vestrana-cli: the module's computations and prints without a window.
#include <clocale>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/erros_opcoes.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    CLI::App app{"Módulo de Ensino: quadros do ensino sem janela"};
    app.require_subcommand(1);
    vestrana::cli::registerQuadroCommand(app);
    vestrana::cli::registerDemoDbCommand(app);
    vestrana::cli::registerImprimirCommand(app);
    vestrana::cli::registerAssinaturasCommand(app);
    vestrana::cli::registerPublicarCommand(app);
    vestrana::cli::registerAcertarContasCommand(app);
    vestrana::cli::registerOrigemCommand(app);
    vestrana::cli::AjudaEmPortugues(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();  // the command told the user
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help
    } catch (const CLI::ParseError& e) {
        std::cerr << "Erro: " << vestrana::cli::TraduzErroOpcao(app, e) << std::endl;
        return e.get_exit_code();
    }
    return 0;
}
