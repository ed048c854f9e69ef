/*
 * Turns maps of column name to value into parameterised INSERT statements run on the test's
 * database. lanca lays the caller's columns over the defaults of a posting and passes the row to
 * insere, which builds the SQL for whatever table it is given.
 */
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
        // Names, marks and values grow in the same pass, so the nth "?" binds the nth column:
        // CODRE and NOMRE give "(CODRE, NOMRE) VALUES (?, ?)".
        nomes += (nomes.empty() ? "" : ", ") + coluna;
        marcas += marcas.empty() ? "?" : ", ?";
        valores.push_back(valor);
    }
    db_.exec("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", valores);
}

void EntidadeComQuadro1NoPrimeiroTrimestre(TestDatabase& db) {
    db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
    JournalFixture diario(db);
    diario.lanca({{"BALCO", "521110100"}, {"CODRE", "11125001"}, {"DEBIT", 1000.00}});
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "11125001"}, {"CREDI", 1250.75}, {"DATAE", Date{2026, 3, 2}}});
}

}  // namespace vestrana::test
