#include "cli/executa_comando.h"

#include <iostream>

#include "base/errors.h"
#include "cli/saida_padrao.h"
#include "cli/terminal_ui.h"

namespace vestrana::cli {

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao) {
    comando.callback([acao = std::move(acao)] {
        TerminalUi ui(std::cerr);
        try {
            acao(ui);
            ConfirmaSaidaPadrao();
            return;
        } catch (const SilentAbort&) {
            // The user was already told.
        } catch (const std::exception& e) {
            ui.message(e.what(), "Erro", DialogType::Error);
        }
        throw CLI::RuntimeError(1);
    });
}

}  // namespace vestrana::cli
