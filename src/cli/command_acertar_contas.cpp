// vestrana-cli acertar-contas: gives the journal's bank-account lines that
// carry only the XML account number their internal account.
#include <iostream>

#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "cli/opcoes_periodo.h"
#include "data/acerta_contas_bancaria.h"

namespace vestrana::cli {

// Registers a subcommand whose callback opens the database, runs AcertaContasBancarias over it and
// prints how many lines received an account and how many XML accounts found no match.
void registerAcertarContasCommand(CLI::App& app) {
    // Held by shared_ptr because the parser fills the options and the callback reads them after
    // this function has returned.
    auto opcoes = std::make_shared<OpcoesPeriodo>();
    CLI::App* comando = app.add_subcommand(
        "acertar-contas", "Preenche a conta bancária dos lançamentos que só trazem a conta do XML");
    comando->add_option("--db", opcoes->db, "Arquivo do banco de dados (padrão: o do TAVO.INI)");
    DefineExecucao(*comando, [opcoes](Ui& ui) {
        auto conexao = opcoes->abreBanco();
        const ResultadoAcertoContas r = AcertaContasBancarias(*conexao, ui);
        std::cout << "Lançamentos que receberam a conta bancária: " << r.linhasAcertadas << "\n"
                  << "Contas do XML sem conta bancária correspondente: " << r.paresSemConta << "\n";
    }, Proposito::Altera);
}

}  // namespace vestrana::cli
