// vestrana-cli demo-db: creates a demo database of a fictitious municipality.
#include <iostream>

#include "cli/commands.h"
#include "data/config/chaves_cifra.h"
#include "data/demo/demo_database.h"

namespace vestrana::cli {

namespace {

// The users of SENHA are enciphered under the configured key; without one
// the demo has no users to publish with.
std::string ChaveCifraConfigurada() {
    try {
        return CarregaChavesCifra().chave;
    } catch (const std::exception& e) {
        std::cout << "Sem usuários em SENHA: " << e.what() << std::endl;
        return {};
    }
}

int executa(demo::DemoRequest pedido) {
    try {
        pedido.chaveCifra = ChaveCifraConfigurada();
        const long long gravados =
            demo::CreateDemoDatabase(pedido, [](const std::string& texto) { std::cout << texto << std::endl; });
        std::cout << "Banco de demonstração criado: " << pedido.arquivo << " (" << demo::FormatCount(gravados)
                  << " lançamentos)" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "Erro: " << e.what() << std::endl;
        return 1;
    }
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
    comando->callback([pedido] {
        if (const int codigo = executa(*pedido); codigo != 0) throw CLI::RuntimeError(codigo);
    });
}

}  // namespace vestrana::cli
