/*
 * Builds the demo municipality's database for tests, either into a connection the caller already
 * opened, into a new file of a chosen schema, or as an object that keeps its own file open. The
 * second way creates the empty schema first and then goes through the first.
 */
#include "support/banco_demo.h"

#include "demo/demo_database.h"

namespace vestrana::test {

void PreencheBancoDemo(fb::Connection& conexao, const std::string& arquivo, int semente, long long lancamentos,
                       const std::string& chaveCifra) {
    demo::DemoRequest pedido;
    pedido.arquivo = arquivo;
    pedido.lancamentos = lancamentos;
    // A negative seed wraps around: -1 becomes 2^64 - 1.
    pedido.semente = static_cast<std::uint64_t>(semente);
    pedido.chaveCifra = chaveCifra;
    demo::FillDemoDatabase(conexao, pedido, [](const std::string&) {});
}

void CriaBancoDemo(Esquema esquema, const std::string& arquivo, int semente, long long lancamentos,
                   const std::string& chaveCifra) {
    CriaBancoVazio(esquema, arquivo);
    fb::Connection conexao;
    conexao.open(ParametrosDoDono(arquivo));
    PreencheBancoDemo(conexao, arquivo, semente, lancamentos, chaveCifra);
    conexao.close();
}

// `arquivo_` is built from `pasta_`, so the folder has to be initialised first.
BancoDemo::BancoDemo(long long lancamentos) : pasta_("vestrana-demo"), arquivo_(pasta_.file("DEMO.FDB")) {
    demo::CreateDemoDatabase({arquivo_, 2026, lancamentos, 1}, [](const std::string&) {});
    fb::ConnectionParams params;
    params.database = arquivo_;
    params.user = "SYSDBA";
    conexao_.open(params);
}

}  // namespace vestrana::test
