#include "quadros/calcula_quadro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/motor/calculo.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::JournalFixture;
using test::ScriptedUi;
using test::TestDatabase;

std::string mensagemDoDiario(fb::Connection& conexao, const Date& fim, Motor motor = Motor::Memoria) {
    try {
        VerificaDiarioLancado(Calculo(conexao, motor), fim);
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

// The journal is posted up to its last posting dated within the end date's
// year (months compared); postings of other years never decide it.
TEST(VerificaDiarioLancado, CountsThePostingsOfTheExerciseOnly) {
    struct Caso {
        std::vector<Date> lancamentos;
        Date fim;
        const char* mensagem;
    };
    const char* const ateFevereiro =
        "O diário só foi lançado até a data de 28/02/2026. Modifique a data final até 28/02/2026";
    const Caso casos[] = {
        {{{2026, 3, 10}}, {2026, 3, 31}, ""},
        {{{2026, 2, 28}}, {2026, 3, 31}, ateFevereiro},
        // A posting of the next year does not post March of this one.
        {{{2026, 2, 28}, {2027, 3, 15}}, {2026, 3, 31}, ateFevereiro},
        // Nor does it leave a complete year unposted.
        {{{2026, 12, 31}, {2027, 1, 1}}, {2026, 12, 31}, ""},
        {{{2026, 12, 31}, {2027, 1, 1}}, {2026, 3, 31}, ""},
        // An earlier year's December is not this year's.
        {{{2025, 12, 20}}, {2026, 3, 31},
         "O diário não tem lançamentos no exercício: não há o que calcular. Lance o diário ou escolha o banco de dados "
         "da entidade."},
        {{{2025, 12, 20}, {2026, 3, 1}}, {2026, 3, 31}, ""},
    };
    for (const Motor motor : {Motor::Memoria, Motor::Sql}) {
        for (const auto& caso : casos) {
            TestDatabase db;
            std::string datas;
            for (const Date& data : caso.lancamentos) {
                JournalFixture(db).lanca({{"BALCO", "621200000"}, {"DATAE", data}});
                datas += data.toString() + " ";
            }
            EXPECT_EQ(mensagemDoDiario(db.connection(), caso.fim, motor), caso.mensagem)
                << datas << "até " << caso.fim.toString() << " " << TextoDoMotor(motor);
        }
    }
}

TEST(VerificaDiarioLancado, AnEmptyJournalIsToldAsSuch) {
    TestDatabase db;
    EXPECT_EQ(mensagemDoDiario(db.connection(), {2026, 3, 31}),
              "O diário não tem lançamentos no exercício: não há o que calcular. Lance o diário ou escolha o banco de dados da entidade.");
}

TEST(ReescreveCodigosReceita, KeepsTheDigitsOfTheMaskedCode) {
    TestDatabase db;
    db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1711.51.00.00', 'FPM')");
    ReescreveCodigosReceita(db.connection());
    EXPECT_EQ(db.connection().query("SELECT CODRENUMERO FROM RECTAB").rows.at(0).at(0).asString(), "1711510000");
}

TEST(CalculaQuadro, RunsQuadro1WithThePeriodAndUnitBehindTheWaitWindow) {
    TestDatabase db;
    db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1711.51.00.00', 'Cota-Parte do FPM')");
    JournalFixture diario(db);
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "171151"}, {"CREDI", 1234.56}, {"DATAE", Date{2026, 2, 1}}});
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "171151"}, {"CREDI", 9999.00}, {"DATAE", Date{2026, 4, 2}}});
    ScriptedUi ui;
    const QuadroDefinicao& quadro = BuscaQuadro("1");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    CalculaQuadro(quadro, Calculo(db.connection()), ui, {{2026, 1, 1}, {2026, 3, 31}, 1, "2026"}, dataSets);

    DataSet& q1 = dataSets["cdsQ1"];
    ASSERT_TRUE(q1.locate("QUADRO;RECEITA", {1, "171151"}));
    EXPECT_EQ(q1.value("ACUMULADO"), Variant(1.23));
    EXPECT_EQ(q1.value("TITULO").asString(), "           171151 - Cota-Parte do FPM");
    EXPECT_EQ(ui.waitTexts(), std::vector<std::string>{"Calculando o Quadro 1..."});
    EXPECT_FALSE(ui.waitVisible());

    // A second print empties the datasets first.
    CalculaQuadro(quadro, Calculo(db.connection()), ui, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets);
    EXPECT_EQ(q1.recordCount(), 14);
}

TEST(CalculaQuadro, FailedJournalCheckClosesTheWaitWindowAndGeneratesNothing) {
    TestDatabase db;
    ScriptedUi ui;
    const QuadroDefinicao& quadro = BuscaQuadro("1");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    EXPECT_THROW(CalculaQuadro(quadro, Calculo(db.connection()), ui, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets),
                 AppError);
    EXPECT_FALSE(ui.waitVisible());
    EXPECT_FALSE(dataSets["cdsQ1"].active() && dataSets["cdsQ1"].recordCount() > 0);
}

TEST(CatalogoQuadros, UnknownNumberIsReported) {
    EXPECT_THROW(BuscaQuadro("9"), AppError);
}

}  // namespace
}  // namespace vestrana
