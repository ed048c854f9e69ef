/*
 * Builds the period a quadro runs for out of a year, a quarter or month and a unit index, and
 * checks that the period hands the same dates and the divisor on to RunParameters. A month,
 * quarter or exercise that can't be used must surface as an AppError with the exact text expected
 * here. ValidaDatasTrimestre then takes a period whose dates may disagree with its quarter, and
 * its outcome is read from the exception and from what ScriptedUi recorded. The cases share no
 * state and need no database, so their order doesn't matter.
 */
#include "quadros/periodo_quadro.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "base/errors.h"
#include "quadros/periodo_escolhido.h"
#include "quadros/unidade.h"
#include "support/scripted_ui.h"

namespace vestrana {
namespace {

using test::ScriptedUi;

TEST(Trimestre, EachQuarterRunsFromItsFirstDayToTheLastDayOfItsThirdMonth) {
    struct Caso {
        int numero;
        Date inicio;
        Date fim;
        const char* item;
    };
    // The third item has two spaces before Agosto, and the PeriodoEscolhido cases expect the same
    // text, so keep both when editing either.
    const Caso casos[] = {
        {1, {2026, 1, 1}, {2026, 3, 31}, "1 - Janeiro - Fevereiro - Março"},
        {2, {2026, 4, 1}, {2026, 6, 30}, "2 - Abril - Maio - Junho"},
        {3, {2026, 7, 1}, {2026, 9, 30}, "3 - Julho -  Agosto - Setembro"},
        {4, {2026, 10, 1}, {2026, 12, 31}, "4 - Outubro - Novembro - Dezembro"},
    };
    for (const Caso& caso : casos) {
        const Trimestre trimestre(caso.numero);
        EXPECT_EQ(trimestre.inicio(2026), caso.inicio) << caso.numero;
        EXPECT_EQ(trimestre.fim(2026), caso.fim) << caso.numero;
        EXPECT_EQ(trimestre.item(), caso.item);
    }
    // February of a leap year.
    EXPECT_EQ(Trimestre(1).fim(2028), (Date{2028, 3, 31}));
}

// A month runs to the calendar's last day of it; only a quarter is ever
// published, and dates of the user's own give no dates of their own.
TEST(PeriodoEscolhido, EachChoiceGivesItsDatesItemAndTheQuarterItIsPublishedUnder) {
    struct Caso {
        PeriodoEscolhido escolha;
        // The choice holds no year of its own; datas receives it. That is why DoMes(2) appears
        // twice, ending on the 28th for 2026 and on the 29th for 2028.
        int ano;
        std::optional<std::pair<Date, Date>> datas;
        const char* item;
        std::optional<Trimestre> trimestre;
    };
    const Caso casos[] = {
        {PeriodoEscolhido::DoMes(2), 2026, std::pair{Date{2026, 2, 1}, Date{2026, 2, 28}}, "Fevereiro", std::nullopt},
        {PeriodoEscolhido::DoMes(2), 2028, std::pair{Date{2028, 2, 1}, Date{2028, 2, 29}}, "Fevereiro", std::nullopt},
        {PeriodoEscolhido::DoMes(4), 2026, std::pair{Date{2026, 4, 1}, Date{2026, 4, 30}}, "Abril", std::nullopt},
        {PeriodoEscolhido::DoMes(12), 2026, std::pair{Date{2026, 12, 1}, Date{2026, 12, 31}}, "Dezembro",
         std::nullopt},
        {PeriodoEscolhido(Trimestre(3)), 2026, std::pair{Date{2026, 7, 1}, Date{2026, 9, 30}},
         "3 - Julho -  Agosto - Setembro", Trimestre(3)},
        {PeriodoEscolhido(), 2026, std::nullopt, "", std::nullopt},
    };
    for (const Caso& caso : casos) {
        // Both sides are optionals and two empty ones compare equal, so the choice without dates
        // goes through the same line and nothing is dereferenced.
        EXPECT_EQ(caso.escolha.datas(caso.ano), caso.datas) << caso.item << " " << caso.ano;
        EXPECT_EQ(caso.escolha.item(), caso.item);
        EXPECT_EQ(caso.escolha.trimestre(), caso.trimestre) << caso.item;
    }
    // The values just outside either end of 1 to 12, and a negative one.
    for (int mes : {0, 13, -1}) {
        try {
            PeriodoEscolhido::DoMes(mes);
            // ADD_FAILURE records the month that was accepted and lets the loop go on to the
            // others; FAIL would leave the test at the first.
            ADD_FAILURE() << mes;
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Mês inválido: " + std::to_string(mes) + ". Informe um mês de 1 a 12.");
        }
    }
}

// One rule and one text for the unit, whichever side it comes from: the
// dialogs' button index or the command line's divisor.
TEST(Unidade, TheButtonIndexAndTheDivisorGiveOneUnitWithOneText) {
    EXPECT_EQ(Unidade::DoIndice(0), Unidade::DoDivisor(1));
    EXPECT_EQ(Unidade::DoIndice(1), Unidade::DoDivisor(1000));
    EXPECT_EQ(std::string(Unidade::DoIndice(0).texto()), "R$ 1");
    EXPECT_EQ(std::string(Unidade::DoIndice(1).texto()), "R$ 1000");
    EXPECT_EQ(Unidade::DoIndice(1).divisor(), 1000);
    EXPECT_EQ(Unidade::DoDivisor(1000).indice(), 1);
    // The third field of PeriodoQuadro is the button index, not the divisor: 1 becomes 1000 only
    // in parametros(). The outer parentheses keep the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_EQ((PeriodoQuadro{{2026, 1, 1}, {2026, 3, 31}, 1, "2026"}.parametros().DivisorUnidade), 1000);
    // An entry's position in kUnidades must equal its index.
    EXPECT_EQ(kUnidades[0].indice(), 0);
    EXPECT_EQ(kUnidades[1].indice(), 1);
}

// Returns the refusal's text, or an empty string when nothing is thrown, which matches none of the
// expected texts and so fails the comparison. The quarter is constructed inside the try, so a
// refusal by Trimestre itself is caught as well as one by DoTrimestre.
std::string mensagem(const std::string& ano, int trimestre) {
    try {
        PeriodoQuadro::DoTrimestre(ano, Trimestre(trimestre));
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

// Each call has one bad argument and one good one, so the text shows which rule refused it.
TEST(PeriodoQuadro, AnExerciseThatIsNotAYearOrAQuarterOutsideOneToFourIsRefused) {
    EXPECT_EQ(mensagem("", 1), "O exercício do cadastro da entidade (CADCLI.MEXER = \"\") não é um ano válido.");
    EXPECT_EQ(mensagem("ANO", 2),
              "O exercício do cadastro da entidade (CADCLI.MEXER = \"ANO\") não é um ano válido.");
    EXPECT_EQ(mensagem("2026", 0), "Trimestre inválido: 0. Informe um trimestre de 1 a 4.");
    EXPECT_EQ(mensagem("2026", 5), "Trimestre inválido: 5. Informe um trimestre de 1 a 4.");
}

TEST(PeriodoQuadro, AQuartersPeriodCarriesItsDatesUnitAndRunParameters) {
    // The last argument is the unit index; it comes out below as the divisor 1000.
    const PeriodoQuadro periodo = PeriodoQuadro::DoTrimestre("2026", Trimestre(2), 1);
    EXPECT_EQ(periodo.inicio, (Date{2026, 4, 1}));
    EXPECT_EQ(periodo.fim, (Date{2026, 6, 30}));
    EXPECT_EQ(periodo.trimestre, Trimestre(2));
    EXPECT_TRUE(periodo.datasDoTrimestre());
    const RunParameters parametros = periodo.parametros();
    EXPECT_EQ(parametros.AnoExercicio, "2026");
    EXPECT_EQ(parametros.DataIni, periodo.inicio);
    EXPECT_EQ(parametros.DataFim, periodo.fim);
    EXPECT_EQ(parametros.DivisorUnidade, 1000);
}

// A chosen quarter, the dates and exercise it is checked against, and whether they agree.
struct CasoDatas {
    std::optional<Trimestre> trimestre;
    Date inicio;
    Date fim;
    const char* exercicio;
    bool confere;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoDatas. A case without a quarter prints as 0.
void PrintTo(const CasoDatas& caso, std::ostream* os) {
    *os << (caso.trimestre ? caso.trimestre->numero() : 0) << ": " << caso.inicio.toString() << " a "
        << caso.fim.toString() << " (" << caso.exercicio << ")";
}

class ValidaDatasTrimestreTest : public ::testing::TestWithParam<CasoDatas> {};

TEST_P(ValidaDatasTrimestreTest, PassesOnlyWhenTheDatesAreTheChosenQuartersInTheExercise) {
    const CasoDatas& caso = GetParam();
    // Filled field by field instead of through DoTrimestre, which would derive the dates from the
    // quarter and leave nothing to disagree.
    const PeriodoQuadro periodo{caso.inicio, caso.fim, 0, caso.exercicio, caso.trimestre};
    ScriptedUi ui;
    if (caso.confere) {
        EXPECT_NO_THROW(ValidaDatasTrimestre(ui, periodo));
        EXPECT_TRUE(ui.messages().empty());
        return;
    }
    // The disagreement is told to the user first, and SilentAbort then ends the run.
    EXPECT_THROW(ValidaDatasTrimestre(ui, periodo), SilentAbort);
    // An assertion, because the next line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(ui.messages().size(), 1u);
    const auto& mensagem = ui.messages()[0];
    EXPECT_EQ(mensagem.text,
              "Atenção!\rO relatório não será publicado no Portal Transparência Web.\r"
              "As datas informadas não estão em acordo com o trimestre selecionado.");
    EXPECT_EQ(mensagem.type, DialogType::Information);
    EXPECT_EQ(mensagem.title, "Informação");
    EXPECT_FALSE(mensagem.html);
    // The user is only informed, not asked whether to go on.
    EXPECT_TRUE(ui.questions().empty());
}

// The refused rows cover one way of disagreeing each: the dates of another quarter, an end too
// early (by a single day in the 30 December row), another year, an exercise that is no year, and
// no quarter at all.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaDatasTrimestreTest,
    ::testing::Values(CasoDatas{Trimestre(1), {2026, 1, 1}, {2026, 3, 31}, "2026", true},
                      CasoDatas{Trimestre(2), {2026, 4, 1}, {2026, 6, 30}, "2026", true},
                      CasoDatas{Trimestre(3), {2026, 7, 1}, {2026, 9, 30}, "2026", true},
                      CasoDatas{Trimestre(4), {2026, 10, 1}, {2026, 12, 31}, "2026", true},
                      // Dates edited after choosing the quarter.
                      CasoDatas{Trimestre(1), {2026, 4, 1}, {2026, 6, 30}, "2026", false},
                      CasoDatas{Trimestre(1), {2026, 1, 1}, {2026, 2, 28}, "2026", false},
                      CasoDatas{Trimestre(4), {2026, 10, 1}, {2026, 12, 30}, "2026", false},
                      // The quarter of another year than the exercise's.
                      CasoDatas{Trimestre(2), {2025, 4, 1}, {2025, 6, 30}, "2026", false},
                      // An exercise that is not a year agrees with no dates.
                      CasoDatas{Trimestre(1), {2026, 1, 1}, {2026, 3, 31}, "ANO", false},
                      // No quarter chosen.
                      CasoDatas{std::nullopt, {2026, 1, 1}, {2026, 3, 31}, "2026", false}));

}  // namespace
}  // namespace vestrana
