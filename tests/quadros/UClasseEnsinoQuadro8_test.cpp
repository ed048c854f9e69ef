// Catalogue QUADRO 7 (generator TEnsinoQ8): the estimate of the ten-day
// transfers of the quarter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quadros/UClasseEnsinoQuadro8.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"

namespace vestrana {
namespace {

using test::JournalFixture;
using test::Row;
using test::TestDatabase;

// One output row as the tests compare it. `valor` is text because the generator writes amounts
// already formatted, such as "100.000,00" or "30,00 %".
struct LinhaQ7 {
    int seq;
    std::string titulo;
    std::string valor;
    // EXPECT_EQ on vectors of rows needs this; the defaulted form compares the three members.
    bool operator==(const LinhaQ7&) const = default;
};

void PrintTo(const LinhaQ7& l, std::ostream* os) {
    *os << "{" << l.seq << ", \"" << l.titulo << "\", \"" << l.valor << "\"}";
}

// Compared with TITULO character by character, accents included, so a change of wording in the
// generator has to be made here too.
const char* const kAtendeu = "REPASSE ATENDEU O INDICE DE 25%";
const char* const kNaoAtendeu = "REPASSE NÃO ATENDEU O INDICE DE 25%";

class TEnsinoQ8Test : public ::testing::Test {
protected:
    // Has to precede `diario`, which takes it in its constructor.
    TestDatabase db;
    JournalFixture diario{db};

    // Own tax collected: enters Quadro 1 line 50, the revenue R.
    void receita(double valor) {
        diario.lanca({{"BALCO", "621200000"}, {"CODRE", "11125001"}, {"CREDI", valor}, {"DATAE", Date{2026, 2, 10}}});
    }
    // A transfer to education: credit on the control account, own source,
    // education binding.
    void repasse(double credito, double debito = 0) {
        // Credit less debit is what counts: a debit of 30000 with no credit gives -30,00 % of a
        // revenue of 100000.
        diario.lanca({{"BALCO", "899110200"},
                      {"FONGRUPO", "01"},
                      {"VINGRUPO", "220"},
                      {"VINCODIGO", "001"},
                      {"CREDI", credito},
                      {"DEBIT", debito},
                      {"DATAE", Date{2026, 3, 5}}});
    }

    // Runs the generator for 1 January to 31 March and keeps three fields of each row. The dates
    // used by receita and repasse, 10 February and 5 March, fall inside that period.
    std::vector<LinhaQ7> gera(int divisor = 1) {
        const RunParameters parametros{"2026", Date{2026, 1, 1}, Date{2026, 3, 31}, divisor};
        DataSet cds;
        TEnsinoQ8::GeraQuadro(Calculo(db.connection()), parametros, cds);
        std::vector<LinhaQ7> linhas;
        for (const Row& r : test::RowsOf(cds)) {
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and would
            // not compile in a function that returns a vector.
            EXPECT_EQ(r.at("QUADRO").asInt(), 0);
            linhas.push_back({r.at("SEQ").asInt(), r.at("TITULO").asString(), r.at("VALOR").asString()});
        }
        return linhas;
    }
};

// SEQ 3 stands on two rows, the percentage and the verdict. The verdict has its text in TITULO and
// an empty VALOR, so position and not SEQ tells them apart.
TEST_F(TEnsinoQ8Test, ShowsRevenueTransfersPercentageAndVerdictInFourRows) {
    receita(100000.00);
    repasse(30000.00);
    EXPECT_EQ(gera(), (std::vector<LinhaQ7>{{1, "Valor da Receita Arrecadada", "100.000,00"},
                                            {2, "VALOR DOS REPASSES", "30.000,00"},
                                            {3, "PERCENTUAL DE REPASSE", "30,00 %"},
                                            {3, kAtendeu, ""}}));
}

// The verdict compares the percentage rounded to two decimals with 25.
struct CasoRepasse {
    const char* nome;
    double receita;
    double credito;
    double debito;
    // The formatted text, with decimal comma and a space before the sign.
    const char* percentual;
    const char* veredicto;
};

void PrintTo(const CasoRepasse& caso, std::ostream* os) { *os << caso.nome; }

class TEnsinoQ8Veredicto : public TEnsinoQ8Test, public ::testing::WithParamInterface<CasoRepasse> {};

TEST_P(TEnsinoQ8Veredicto, FollowsTheRoundedPercentage) {
    const CasoRepasse& caso = GetParam();
    // A zero means that nothing is posted at all, so NoRevenue and NoTransfers run on an empty
    // selection and not on a posting of 0.
    if (caso.receita != 0) receita(caso.receita);
    if (caso.credito != 0 || caso.debito != 0) repasse(caso.credito, caso.debito);
    const auto linhas = gera();
    // Ends the test before the rows at index 2 and 3 are read.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[2].valor, caso.percentual);
    EXPECT_EQ(linhas[3].titulo, caso.veredicto);
    EXPECT_EQ(linhas[3].valor, "");
}

// 24996 of 100000 is 24.996 %, which rounds to 25,00 and passes although the raw ratio is below
// the limit; 24.994 % rounds to 24,99 and fails. Without revenue the percentage is 0,00 and no
// division by zero takes place.
INSTANTIATE_TEST_SUITE_P(
    Casos, TEnsinoQ8Veredicto,
    ::testing::Values(CasoRepasse{"Exactly25", 100000.00, 25000.00, 0, "25,00 %", kAtendeu},
                      CasoRepasse{"Ratio24996RoundsUpAndPasses", 100000.00, 24996.00, 0, "25,00 %", kAtendeu},
                      CasoRepasse{"Ratio24994RoundsDownAndFails", 100000.00, 24994.00, 0, "24,99 %", kNaoAtendeu},
                      CasoRepasse{"NoTransfers", 100000.00, 0, 0, "0,00 %", kNaoAtendeu},
                      CasoRepasse{"NoRevenue", 0, 30000.00, 0, "0,00 %", kNaoAtendeu},
                      CasoRepasse{"NegativeTransfers", 100000.00, 0, 30000.00, "-30,00 %", kNaoAtendeu}),
    [](const auto& info) { return std::string(info.param.nome); });

// Transfers are brought to the chosen unit like the revenue, so the
// percentage and the verdict are the same in both units.
TEST_F(TEnsinoQ8Test, ThousandsUnitDividesTransfersLikeRevenue) {
    // In thousands the revenue is 12345.6789, shown as 12.345,68, and the transfers are 3200. Both
    // units give 25,92 %. Dividing the revenue alone would make the percentage a thousand times
    // larger.
    receita(12345678.90);
    repasse(3200000.00);
    const auto reais = gera(1);
    const auto milhares = gera(1000);
    EXPECT_EQ(milhares, (std::vector<LinhaQ7>{{1, "Valor da Receita Arrecadada", "12.345,68"},
                                              {2, "VALOR DOS REPASSES", "3.200,00"},
                                              {3, "PERCENTUAL DE REPASSE", "25,92 %"},
                                              {3, kAtendeu, ""}}));
    EXPECT_EQ(reais[2].valor, milhares[2].valor);
    EXPECT_EQ(reais[3].titulo, milhares[3].titulo);
}

TEST_F(TEnsinoQ8Test, TransfersCountOnlyMovementsOfOwnSourceUpToTheEndDateUnderEducationBindings) {
    receita(100000.00);
    repasse(10000.00);
    // Starts from a posting of 5000 and replaces the columns given, so most calls below change one
    // condition. A posting wrongly counted would raise the total by 5000.
    const auto transferencia = [&](JournalFixture::Colunas colunas) {
        JournalFixture::Colunas base{{"BALCO", "899110200"},
                                     {"FONGRUPO", "01"},
                                     {"VINGRUPO", "220"},
                                     {"CREDI", 5000.00},
                                     {"DATAE", Date{2026, 3, 5}}};
        for (const auto& [coluna, valor] : colunas) base[coluna] = valor;
        diario.lanca(base);
    };
    // One day past the end of the period, which pins the limit exactly.
    transferencia({{"DATAE", Date{2026, 4, 1}}});  // after the end date
    transferencia({{"IE", 3}});                    // opening balance
    transferencia({{"IE", 33}});
    transferencia({{"FONGRUPO", "02"}});
    transferencia({{"VINGRUPO", "100"}});
    transferencia({{"BALCO", "899110100"}});
    // The bank account's binding wins over the posting's.
    diario.insere("DESCON", {{"CONTA", "900"}, {"VINGRUPO", "100"}, {"VINCODIGO", "001"}});
    // The posting itself has binding 220, which would qualify; group 100 of account 900 takes its
    // place and excludes it.
    transferencia({{"CONTA", "900"}});
    diario.insere("DESCON", {{"CONTA", "901"}, {"VINGRUPO", "240"}, {"VINCODIGO", "001"}});
    // The reverse case: the posting has no binding group and account 901 supplies 240, so its 2500
    // counts.
    transferencia({{"CONTA", "901"}, {"VINGRUPO", Variant()}, {"CREDI", 2500.00}});

    // 10000 from repasse plus 2500 through account 901; none of the 5000 postings is in it.
    EXPECT_EQ(gera()[1].valor, "12.500,00");
}

}  // namespace
}  // namespace vestrana
