#include "cli/executa_comando.h"

#include <unistd.h>

#include <iostream>

#include "cli/codigos_saida.h"
#include "cli/interrupcao.h"
#include "cli/saida_padrao.h"
#include "cli/terminal_ui.h"
#include "data/firebird/committed_writes.h"
#include "errors/uAppException.h"

namespace vestrana::cli {

namespace {

// What the user is told when a change was committed and the command then
// met trouble: the change stays stored, whatever the output or a signal did.
void AvisaGravado(const std::string& problema) {
    std::cerr << "Aviso: A alteração foi gravada no banco de dados e continua gravada; não a repita. " << problema
              << std::endl;
}

}  // namespace

void DefineExecucaoComCodigo(CLI::App& comando, std::function<int(Ui&)> acao, Proposito proposito) {
    comando.callback([acao = std::move(acao), proposito] {
        TerminalUi ui(std::cerr, isatty(STDERR_FILENO) == 1);
        TfrmAppException& manipulador = InstalaAppException(ui);
        const long long gravadasAntes = fb::committedWrites();
        const auto gravou = [&] { return proposito == Proposito::Altera && fb::committedWrites() > gravadasAntes; };
        int codigo = kSaidaFalha;
        bool concluiu = false;
        try {
            codigo = acao(ui);
            concluiu = true;
            ConfirmaSaidaPadrao();
        } catch (...) {
            if (concluiu && gravou() && !Interrupcao::Sinal()) {
                // Only the output failed after the change was stored.
                AvisaGravado(kSaidaIncompleta);
                throw CLI::RuntimeError(kSaidaGravadoComAviso);
            }
            // An interrupted command's error is the interruption, told below.
            if (!Interrupcao::Sinal()) manipulador.AppException(std::current_exception());
            codigo = kSaidaFalha;
        }
        if (const int sinal = Interrupcao::Sinal()) {
            if (!gravou()) throw CLI::RuntimeError(EncerraSeInterrompido());
            AvisaGravado(MensagemInterrupcaoDepoisDeGravar(sinal));
            throw CLI::RuntimeError(kSaidaGravadoComAviso);
        }
        if (codigo != kSaidaSucesso) throw CLI::RuntimeError(codigo);
    });
}

void DefineExecucao(CLI::App& comando, std::function<void(Ui&)> acao, Proposito proposito) {
    DefineExecucaoComCodigo(
        comando,
        [acao = std::move(acao)](Ui& ui) {
            acao(ui);
            return 0;
        },
        proposito);
}

}  // namespace vestrana::cli
