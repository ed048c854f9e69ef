// vestrana-cli: the module's computations and prints without a window.
#include <clocale>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/errors.h"
#include "base/standard_descriptors.h"
#include "base/version.h"
#include "cli/codigos_saida.h"
#include "cli/commands.h"
#include "cli/erros_opcoes.h"
#include "cli/interrupcao.h"
#include "cli/saida_padrao.h"

namespace {

const char* const kSaidaFechada =
    "A saída padrão está fechada: não há onde escrever o resultado. Execute o comando com a saída no terminal, "
    "num arquivo ou num pipe; nada foi feito.";

// --help printed: its text must have reached standard output.
int ConfirmaAjuda(int codigo) {
    // app.exit has already printed the text; if it did not get through, the error replaces the
    // parser's code with 1.
    try {
        vestrana::cli::ConfirmaSaidaPadrao();
        return codigo;
    } catch (const vestrana::AppError& e) {
        std::cerr << "Erro: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before anything opens a file: on POSIX a new file takes the lowest free descriptor,
    // and could otherwise become standard output.
    const vestrana::ClosedStandardDescriptors fechados = vestrana::OccupyClosedStandardDescriptors();
    vestrana::cli::Interrupcao interrupcao;
    // Takes the locale from the user's environment; a C program starts in the "C" locale.
    std::setlocale(LC_ALL, "");
    if (fechados.output) {
        std::cerr << "Erro: " << kSaidaFechada << std::endl;
        return 1;
    }
    CLI::App app{"Módulo de Ensino: quadros do ensino sem janela"};
    // Exactly one subcommand must be given; none at all is a parse error.
    app.require_subcommand(1);
    app.set_version_flag("--version", "vestrana-cli " VESTRANA_VERSION, "Mostra a versão do programa e termina");
    vestrana::cli::registerQuadroCommand(app);
    vestrana::cli::registerQuadrosCommand(app);
    vestrana::cli::registerDemoDbCommand(app);
    vestrana::cli::registerImprimirCommand(app);
    vestrana::cli::registerAssinaturasCommand(app);
    vestrana::cli::registerPublicarCommand(app);
    vestrana::cli::registerAcertarContasCommand(app);
    vestrana::cli::registerEvolucaoCommand(app);
    vestrana::cli::registerConferirCommand(app);
    vestrana::cli::registerOrigemCommand(app);
    vestrana::cli::registerLoteCommand(app);
    vestrana::cli::AjudaEmPortugues(app);
    try {
        // The commands run inside this call, which is why their exit codes arrive as exceptions.
        app.parse(argc, argv);
    } catch (const CLI::RuntimeError& e) {
        // RuntimeError and Success both derive from ParseError, so their handlers must stay ahead
        // of it, or a command's own exit code and --help would be reported as wrong usage.
        return e.get_exit_code();  // the command told the user
    } catch (const CLI::Success& e) {
        return ConfirmaAjuda(app.exit(e));
    } catch (const CLI::ParseError& e) {
        std::cerr << "Erro: " << vestrana::cli::TraduzErroOpcao(app, e) << std::endl;
        return vestrana::cli::kSaidaUsoErrado;
    }
    return 0;
}
