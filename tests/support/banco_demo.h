#pragma once
// The demo municipality's database, made in a temporary folder of its own
// and opened; folder and file go with the object.
//
//   test::BancoDemo demo(20000);  // postings in the journal
//   CalculaQuadro(quadro, Calculo(demo.conexao()), ...);
#include <string>

#include "data/firebird/connection.h"
#include "support/test_database.h"

namespace vestrana::test {

class BancoDemo {
public:
    explicit BancoDemo(long long lancamentos);
    fb::Connection& conexao() { return conexao_; }
    const std::string& arquivo() const { return arquivo_; }

private:
    // Declared in this order so that the connection closes before the folder goes.
    TemporaryFolder pasta_;
    std::string arquivo_;
    fb::Connection conexao_;
};

}  // namespace vestrana::test
