// What is still to spend by 31/12: each minimum projected to the year's end
// on the revenue the budget still expects.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "quadros/evolucao_exercicio.h"
#include "quadros/projecao_exercicio.h"
#include "quadros/projecao_tabela.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/plano_contas.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using namespace test::contas;
using test::JournalFixture;

// Finds the legal minimum by its percentage. The exact comparison works because 25, 70 and 90 have
// exact double values; a percentage not in the list throws, so a mistyped case fails instead of
// testing another minimum.
const MinimoLegal& minimo(double percentual) {
    for (const MinimoLegal& m : MinimosLegais())
        if (m.percentual == percentual) return m;
    throw std::out_of_range("minimum");
}

struct CasoProjecao {
    const char* nome;
    double percentual;
    Date ate;
    int unidade;  // grUnidIndex
    // Collected, forecast and applied, in this order.
    FigurasProjecao figuras;
    // Expected.
    double aArrecadar, baseAnual, minimoAnual, falta, porMes;
    const char* frase;
    // True only where the collection has passed the forecast, the case in which NotaDaProjecao has
    // something to say.
    bool nota;
};

// The year's base is the larger of collected and forecast. First case: 25 % of 400000.00 is
// 100000.00, less 60000.00 applied leaves 40000.00, and over three months 13333.33. Where more is
// applied than the minimum asks, 75000.00 against 70000.00, the missing amount stops at zero
// instead of turning negative.
const CasoProjecao kCasos[] = {
    {"forecast above the collection: the rest of the forecast still comes in", 25, {2026, 9, 30}, 0,
     {320000.00, 400000.00, 60000.00}, 80000.00, 400000.00, 100000.00, 40000.00, 13333.33,
     "Para atingir 25 % até 31/12 faltam R$ 40.000,00, cerca de R$ 13.333,33 por mês.", false},
    {"collection above the forecast: the base is the collection", 25, {2026, 9, 30}, 0,
     {410000.00, 400000.00, 100000.00}, 0, 410000.00, 102500.00, 2500.00, 833.33,
     "Para atingir 25 % até 31/12 faltam R$ 2.500,00, cerca de R$ 833,33 por mês.", true},
    {"minimum already met on the year's base: nothing to spend", 70, {2026, 6, 30}, 0,
     {50000.00, 100000.00, 75000.00}, 50000.00, 100000.00, 70000.00, 0, 0,
     "Para atingir 70 % até 31/12 nada mais falta liquidar: o aplicado já alcança o mínimo sobre a receita prevista.",
     false},
    {"December: no whole month left, the whole amount at once", 90, {2026, 12, 15}, 0,
     {95000.00, 100000.00, 80000.00}, 5000.00, 100000.00, 90000.00, 10000.00, 10000.00,
     "Para atingir 90 % até 31/12 faltam R$ 10.000,00, de uma vez: não resta mês inteiro no exercício.", false},
    {"a day within a month leaves the whole months after it", 25, {2026, 3, 10}, 0,
     {100.00, 1000.00, 0}, 900.00, 1000.00, 250.00, 250.00, 27.78,
     "Para atingir 25 % até 31/12 faltam R$ 250,00, cerca de R$ 27,78 por mês.", false},
    {"unit R$ 1.000: thousands with cents, the share rounded once", 90, {2026, 9, 30}, 1,
     {65778.19, 83584.07, 58489.60}, 17805.88, 83584.07, 75225.66, 16736.06, 5578.69,
     "Para atingir 90 % até 31/12 faltam R$ 16.736,06 mil, cerca de R$ 5.578,69 mil por mês.", false},
};

TEST(ProjecaoMinimoTest, EachCaseGivesTheBaseTheMinimumWhatIsMissingAndTheMonthlyAmount) {
    for (const CasoProjecao& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        // The months left are derived once from the date and passed on to ProjetaMinimo, so the
        // monthly amount and the projected line count the same months.
        ProjecaoExercicio projecao{caso.ate, caso.unidade, MesesRestantes(caso.ate), {}};
        projecao.minimos.push_back(ProjetaMinimo(minimo(caso.percentual), caso.figuras, projecao.mesesRestantes));
        const ProjecaoMinimo& p = projecao.minimos[0];
        EXPECT_EQ(p.arrecadado.valor, caso.figuras.arrecadado.valor);
        EXPECT_EQ(p.previsto.valor, caso.figuras.previsto.valor);
        EXPECT_DOUBLE_EQ(p.aArrecadar.valor, caso.aArrecadar);
        EXPECT_DOUBLE_EQ(p.baseAnual.valor, caso.baseAnual);
        EXPECT_DOUBLE_EQ(p.minimoAnual.valor, caso.minimoAnual);
        EXPECT_EQ(p.aplicado.valor, caso.figuras.aplicado.valor);
        EXPECT_DOUBLE_EQ(p.falta.valor, caso.falta);
        EXPECT_DOUBLE_EQ(p.porMes.valor, caso.porMes);
        // The sentence needs the whole projection besides the minimum: the unit adds "mil" to the
        // amounts, and no months left changes the wording.
        EXPECT_EQ(FraseDaProjecao(p, projecao), caso.frase);
        EXPECT_EQ(NotaDaProjecao(p).empty(), !caso.nota);
        // Liquidating the monthly amount reaches the minimum in December, on
        // the year's base; a met minimum stays at or above it.
        if (projecao.mesesRestantes == 0) continue;
        const double dezembro = PercentualProjetado(p, projecao, 12);
        // The tolerance absorbs the monthly amount's rounding to cents: nine months of 27.78 make
        // 250.02, which is 25.002 % of 1000.00.
        if (caso.falta > 0) EXPECT_NEAR(dezembro, caso.percentual, 0.01);
        else EXPECT_GE(dezembro, caso.percentual);
    }
}

// The month of the date itself never counts, whatever the day: 1 and 30 September both leave
// October to December.
TEST(ProjecaoMinimoTest, WholeMonthsLeftAfterTheDate) {
    EXPECT_EQ(MesesRestantes({2026, 1, 31}), 11);
    EXPECT_EQ(MesesRestantes({2026, 9, 30}), 3);
    EXPECT_EQ(MesesRestantes({2026, 9, 1}), 3);
    EXPECT_EQ(MesesRestantes({2026, 11, 30}), 1);
    EXPECT_EQ(MesesRestantes({2026, 12, 31}), 0);
}

TEST(ProjecaoMinimoTest, TheProjectedLineGrowsWithTheMonthlyAmountAndTheRevenueStillToCome) {
    ProjecaoExercicio projecao{{2026, 9, 30}, 0, 3, {}};
    // The 3 must match the months given to the projection above, since one divides the missing
    // amount and the other spreads the revenue still to come.
    projecao.minimos.push_back(ProjetaMinimo(minimo(25), {300.00, 600.00, 30.00}, 3));
    const ProjecaoMinimo& p = projecao.minimos[0];
    // The points below rest on this amount, so the test stops here if it is wrong. The 300.00
    // still to collect comes in evenly, 100.00 a month.
    ASSERT_DOUBLE_EQ(p.porMes.valor, 40.00);  // (150 - 30) / 3
    EXPECT_DOUBLE_EQ(PercentualProjetado(p, projecao, 9), 10.00);    // 30 / 300, the last real point
    EXPECT_DOUBLE_EQ(PercentualProjetado(p, projecao, 10), 17.50);   // 70 / 400
    EXPECT_DOUBLE_EQ(PercentualProjetado(p, projecao, 11), 22.00);   // 110 / 500
    EXPECT_DOUBLE_EQ(PercentualProjetado(p, projecao, 12), 25.00);   // 150 / 600
}

// A small municipality in a fresh database: the tax revenue and FUNDEB with
// their forecasts, and the expenses that count in each minimum.
class CalculaProjecaoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        // Takes the extra columns by value because it adds to them; the FUNDEB set below stays
        // unchanged and serves four postings.
        const auto receita = [&](const char* balco, const char* codre, const char* lado, double valor,
                                 JournalFixture::Colunas extra = {}) {
            extra.insert({{"BALCO", balco}, {"CODRE", codre}, {lado, valor}});
            diario.lanca(extra);
        };
        const JournalFixture::Colunas fundeb{{"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}};
        receita(kPrevisao, "11125001", "DEBIT", 40000.00);                // tax forecast
        receita(kArrecadado, "11125001", "CREDI", 30000.00);              // tax collected
        // The principal alone is the base of the 70 % minimum, 12000.00 forecast and 10000.00
        // collected. With the VAAR lines added, the 90 % one has 12500.00 and 10300.00.
        receita(kPrevisao, "17515001", "DEBIT", 12000.00, fundeb);        // FUNDEB principal (I) forecast
        receita(kArrecadado, "17515001", "CREDI", 10000.00, fundeb);      // and collected
        receita(kPrevisao, "17155201", "DEBIT", 500.00, fundeb);          // VAAR principal (VII) forecast
        receita(kArrecadado, "17155201", "CREDI", 300.00, fundeb);        // and collected
        // This expense is the one that counts in the 25 %; the FUNDEB one counts in both the 70 %
        // and the 90 %.
        despesa("01", "220", "001", "361", "3.3.90.39.00", 6000.00);      // own resources
        despesa("02", "261", "001", "361", "3.1.90.11.00", 7000.00);      // FUNDEB professionals
        // The last posting sets the year table's last date.
        diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"DATAE", Date{2026, 9, 30}}});
    }

    // Posts a paid expense, a credit on kPago, with the function fixed at 12.
    void despesa(const char* fonte, const char* grupo, const char* codigo, const char* subfuncao, const char* catec,
                 double valor) {
        diario.lanca({{"BALCO", kPago}, {"CREDI", valor}, {"FONGRUPO", fonte}, {"VINGRUPO", grupo},
                      {"VINCODIGO", codigo}, {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", subfuncao}, {"CDCATEC", catec}});
    }

    // Goes the whole way: the year table first, then the projection from its figures with the same
    // Calculo. Without a date, the table runs to the last posting. Each call makes a new Calculo,
    // so postings entered between two calls count in the second.
    ProjecaoExercicio projeta(std::optional<Date> ate, int unidade) {
        const Calculo calculo(db.connection(), GetParam());
        test::ScriptedUi ui;
        const EvolucaoExercicio evolucao = CalculaEvolucao(calculo, ui, {"2026", ate, unidade});
        return CalculaProjecao(calculo, evolucao);
    }

    // Must stay declared before diario, which is constructed from it.
    test::TestDatabase db;
    test::JournalFixture diario{db};
};

struct Esperado {
    double arrecadado, previsto, baseAnual, minimoAnual, aplicado, falta, porMes;
};

// The trace names the minimum, since one test compares several and the failing line alone would
// not tell which.
void Compara(const ProjecaoMinimo& p, const Esperado& e) {
    SCOPED_TRACE(p.minimo->nome);
    EXPECT_DOUBLE_EQ(p.arrecadado.valor, e.arrecadado);
    EXPECT_DOUBLE_EQ(p.previsto.valor, e.previsto);
    EXPECT_DOUBLE_EQ(p.baseAnual.valor, e.baseAnual);
    EXPECT_DOUBLE_EQ(p.minimoAnual.valor, e.minimoAnual);
    EXPECT_DOUBLE_EQ(p.aplicado.valor, e.aplicado);
    EXPECT_DOUBLE_EQ(p.falta.valor, e.falta);
    EXPECT_DOUBLE_EQ(p.porMes.valor, e.porMes);
}

TEST_P(CalculaProjecaoTest, ReadsTheForecastsOfQuadros1And5AndTheYearTablesFigures) {
    const ProjecaoExercicio p = projeta(std::nullopt, 0);
    EXPECT_EQ(p.ate, (Date{2026, 9, 30}));
    EXPECT_EQ(p.mesesRestantes, 3);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(p.minimos.size(), 3u);
    Compara(p.minimos[0], {30000.00, 40000.00, 40000.00, 10000.00, 6000.00, 4000.00, 1333.33});
    Compara(p.minimos[1], {10000.00, 12000.00, 12000.00, 8400.00, 7000.00, 1400.00, 466.67});
    // The 90 % on the whole FUNDEB, VAAR included.
    Compara(p.minimos[2], {10300.00, 12500.00, 12500.00, 11250.00, 7000.00, 4250.00, 1416.67});
    EXPECT_EQ(PremissaDaProjecao(p),
              "Supõe que a receita prevista seja arrecadada como orçada; previsões atualizadas usadas: receita de "
              "impostos (Quadro 1, total das receitas) R$ 40.000,00; FUNDEB exceto VAAR (Quadro 5, I a VI, IX e X) "
              "R$ 12.000,00; FUNDEB (Quadro 5, I a X) R$ 12.500,00.");
}

TEST_P(CalculaProjecaoTest, InThousandsAndInDecember) {
    const ProjecaoExercicio mil = projeta(std::nullopt, 1);
    // The monthly share is rounded to two places in the unit too: 4.00 over three months gives
    // 1.33, and 4.25 gives 1.42.
    Compara(mil.minimos[0], {30.00, 40.00, 40.00, 10.00, 6.00, 4.00, 1.33});
    Compara(mil.minimos[2], {10.30, 12.50, 12.50, 11.25, 7.00, 4.25, 1.42});

    // Given no amount, this posting is here for its date: it moves the year table's end to
    // December, while the FUNDEB figures compared below stay as they were.
    diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"DATAE", Date{2026, 12, 15}}});
    const ProjecaoExercicio dezembro = projeta(std::nullopt, 0);
    EXPECT_EQ(dezembro.ate, (Date{2026, 12, 15}));
    EXPECT_EQ(dezembro.mesesRestantes, 0);
    // With no whole month left, the monthly amount is the whole 1400.00 instead of a division by
    // zero.
    Compara(dezembro.minimos[1], {10000.00, 12000.00, 12000.00, 8400.00, 7000.00, 1400.00, 1400.00});
}

// Both engines must meet the same literal figures. The engine's text becomes part of the test
// name, so it must be unique and hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Motores, CalculaProjecaoTest, ::testing::Values(Motor::Memoria, Motor::Sql),
                         [](const auto& info) { return TextoDoMotor(info.param); });

}  // namespace
}  // namespace vestrana
