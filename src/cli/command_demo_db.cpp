// vestrana-cli demo-db: creates a demo database of a fictitious municipality.
#include <iostream>

#include "base/errors.h"
#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "data/config/chaves_cifra.h"
#include "demo/demo_database.h"
#include "errors/falha_abertura.h"

namespace vestrana::cli {

namespace {

// The users of SENHA are enciphered under the configured key; without one
// the demo has no users to publish with.
std::string ChaveCifraConfigurada() {
    // A failure to load the keys does not stop the command: its message goes to the output and the
    // database is created without a configured key.
    try {
        return CarregaChavesCifra().chave;
    } catch (const std::exception& e) {
        std::cout << "Sem usuários em SENHA: " << e.what() << std::endl;
        return {};
    }
}

// The steps (postings written, indexes) go to a terminal only.
void executa(demo::DemoRequest pedido, Ui& ui) {
    pedido.chaveCifra = ChaveCifraConfigurada();
    long long gravados = 0;
    try {
        gravados = demo::CreateDemoDatabase(pedido, [&ui](const std::string& texto) { ui.progress(texto); });
    } catch (const fb::Error& e) {
        throw AppError(MensagemFalhaAbertura(e, pedido.arquivo));
    }
    std::cout << "Banco de demonstração criado: " << pedido.arquivo << " (" << demo::FormatCount(gravados)
              << " lançamentos)" << std::endl;
}

}  // namespace

void registerDemoDbCommand(CLI::App& app) {
    auto pedido = std::make_shared<demo::DemoRequest>();
    CLI::App* comando =
        app.add_subcommand("demo-db", "Cria um banco de dados de demonstração de um município fictício");
    comando->add_option("--saida", pedido->arquivo, "Arquivo do banco a criar (.FDB)")->required();
    comando->add_option("--exercicio", pedido->exercicio, "Ano do exercício")->capture_default_str();
    comando->add_option("--lancamentos", pedido->lancamentos, "Número de lançamentos do diário")
        ->capture_default_str();
    comando->add_option("--semente", pedido->semente, "Semente dos números aleatórios (mesma semente, mesmo banco)")
        ->capture_default_str();
    DefineExecucao(*comando, [pedido](Ui& ui) { executa(*pedido, ui); });
}

}  // namespace vestrana::cli
