#pragma once
// Fixture rows for the quadro tests, given by column name: journal postings
// (CONDIA_TCE) over the defaults of an ordinary posting, and rows of any
// table they refer to (RECTAB, DESDIS, DESCON, TABEMPRESA, ...).
//
//   JournalFixture diario(db);
//   diario.lanca({{"BALCO", "621210100"}, {"CODRE", "17145001"}, {"FONGRUPO", "02"},
//                 {"VINGRUPO", "220"}, {"VINCODIGO", "001"}, {"CREDI", 100.0}});
//   diario.insere("DESCON", {{"CONTA", "1001"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}});
//
// Run the generators with kDataFimPadrao as the end date to see every
// default posting.
#include <map>
#include <string>

#include "base/dates.h"
#include "base/variant.h"
#include "support/test_database.h"

namespace vestrana::test {

// The date of a posting that names none, and an end date after it.
inline constexpr Date kDataPadrao{2026, 1, 15};
inline constexpr Date kDataFimPadrao{2026, 12, 31};

class JournalFixture {
public:
    using Colunas = std::map<std::string, Variant>;

    explicit JournalFixture(TestDatabase& db) : db_(db) {}

    // One posting. Columns not named: DATAE = kDataPadrao, IE = 10 (an
    // ordinary movement of the exercise), DEBIT = 0, CREDI = 0; the rest null.
    void lanca(const Colunas& colunas);

    // One row of `tabela` with the named columns (names in upper case).
    void insere(const std::string& tabela, const Colunas& colunas);

private:
    TestDatabase& db_;
};

// An entity of exercise 2026 ("PREFEITURA TESTE") with one tax revenue
// forecast and collected in March: enough for a printed Quadro 1 of the
// first quarter.
void EntidadeComQuadro1NoPrimeiroTrimestre(TestDatabase& db);

}  // namespace vestrana::test
