#include "support/journal_fixture.h"

#include <vector>

namespace vestrana::test {

void JournalFixture::lanca(const Colunas& colunas) {
    Colunas linha{{"DATAE", Variant(kDataPadrao)}, {"IE", Variant(10)}, {"DEBIT", Variant(0.0)},
                  {"CREDI", Variant(0.0)}};
    for (const auto& [coluna, valor] : colunas) linha[coluna] = valor;
    insere("CONDIA_TCE", linha);
}

void JournalFixture::insere(const std::string& tabela, const Colunas& colunas) {
    std::string nomes;
    std::string marcas;
    std::vector<Variant> valores;
    for (const auto& [coluna, valor] : colunas) {
        nomes += (nomes.empty() ? "" : ", ") + coluna;
        marcas += marcas.empty() ? "?" : ", ?";
        valores.push_back(valor);
    }
    db_.exec("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", valores);
}

}  // namespace vestrana::test
