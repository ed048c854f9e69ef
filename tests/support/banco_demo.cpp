#include "support/banco_demo.h"

#include "demo/demo_database.h"

namespace vestrana::test {

BancoDemo::BancoDemo(long long lancamentos) : pasta_("vestrana-demo"), arquivo_(pasta_.file("DEMO.FDB")) {
    demo::CreateDemoDatabase({arquivo_, 2026, lancamentos, 1}, [](const std::string&) {});
    fb::ConnectionParams params;
    params.database = arquivo_;
    params.user = "SYSDBA";
    conexao_.open(params);
}

}  // namespace vestrana::test
