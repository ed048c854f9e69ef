#include "cli/executa_comando.h"

#include <unistd.h>

#include <iostream>

#include "cli/interrupcao.h"
#include "cli/saida_padrao.h"
#include "cli/terminal_ui.h"
#include "errors/uAppException.h"

namespace vestrana::cli {

void DefineExecucaoComCodigo(CLI::App& comando, std::function<int(Ui&)> acao) {
    comando.callback([acao = std::move(acao)] {
        TerminalUi ui(std::cerr, isatty(STDERR_FILENO) == 1);
        TfrmAppException& manipulador = InstalaAppException(ui);
        int codigo = 1;
        try {
            codigo = acao(ui);
            ConfirmaSaidaPadrao();
        } catch (...) {
            // An interrupted command's error is the interruption, told below.
            if (!Interrupcao::Sinal()) manipulador.AppException(std::current_exception());
            codigo = 1;
        }
        if (const int interrompido = EncerraSeInterrompido()) throw CLI::RuntimeError(interrompido);
        if (codigo != 0) throw CLI::RuntimeError(codigo);
    });
}

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao) {
    DefineExecucaoComCodigo(comando, [acao = std::move(acao)](Ui& ui) {
        acao(ui);
        return 0;
    });
}

}  // namespace vestrana::cli
