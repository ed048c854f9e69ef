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

// The demo municipality written into `conexao`, an open database with the
// schema and no rows, named `arquivo` (a file or a server's database); its
// users enciphered with `chaveCifra`, its journal drawn with `semente`.
void PreencheBancoDemo(fb::Connection& conexao, const std::string& arquivo, int semente, long long lancamentos,
                       const std::string& chaveCifra);
// The same in a new file `arquivo` of `esquema` (ours or the suite's shape).
void CriaBancoDemo(Esquema esquema, const std::string& arquivo, int semente, long long lancamentos,
                   const std::string& chaveCifra);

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
