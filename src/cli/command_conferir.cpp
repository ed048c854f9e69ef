// vestrana-cli conferir: the check before signing. Exit status 0 when every
// item is OK, 3 when something needs attention, 1 on an error.
#include <iostream>

#include "cli/codigos_saida.h"
#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "cli/opcoes_periodo.h"
#include "cli/saida_conferencia.h"
#include "quadros/conferencia/conferencia.h"

namespace vestrana::cli {

namespace {

int executa(const OpcoesPeriodo& opcoes, Ui& ui) {
    auto conexao = opcoes.abreBanco();
    const Conferencia conferencia = ConfereAntesDeAssinar(*conexao, ui, opcoes.periodo(*conexao));
    EscreveConferencia(std::cout, conferencia);
    return conferencia.precisaAtencao() ? kSaidaPrecisaAtencao : kSaidaSucesso;
}

}  // namespace

void registerConferirCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesPeriodo>();
    CLI::App* comando = app.add_subcommand(
        "conferir", "Confere, antes da assinatura, os mínimos, os totais dos quadros e os lançamentos a examinar");
    opcoes->adiciona(*comando, false);
    DefineExecucaoComCodigo(*comando, [opcoes](Ui& ui) { return executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
