#include "cli/executa_comando.h"

#include <iostream>

#include "cli/interrupcao.h"
#include "cli/saida_padrao.h"
#include "cli/terminal_ui.h"
#include "errors/uAppException.h"

namespace vestrana::cli {

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao) {
    comando.callback([acao = std::move(acao)] {
        TerminalUi ui(std::cerr);
        TfrmAppException& manipulador = InstalaAppException(ui);
        bool concluido = false;
        try {
            acao(ui);
            ConfirmaSaidaPadrao();
            concluido = true;
        } catch (...) {
            // An interrupted command's error is the interruption, told below.
            if (!Interrupcao::Sinal()) manipulador.AppException(std::current_exception());
        }
        if (const int codigo = EncerraSeInterrompido()) throw CLI::RuntimeError(codigo);
        if (!concluido) throw CLI::RuntimeError(1);
    });
}

}  // namespace vestrana::cli
