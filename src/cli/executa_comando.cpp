#include "cli/executa_comando.h"

#include <iostream>

#include "cli/saida_padrao.h"
#include "cli/terminal_ui.h"
#include "errors/uAppException.h"

namespace vestrana::cli {

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao) {
    comando.callback([acao = std::move(acao)] {
        TerminalUi ui(std::cerr);
        TfrmAppException& manipulador = InstalaAppException(ui);
        try {
            acao(ui);
            ConfirmaSaidaPadrao();
            return;
        } catch (...) {
            manipulador.AppException(std::current_exception());
        }
        throw CLI::RuntimeError(1);
    });
}

}  // namespace vestrana::cli
