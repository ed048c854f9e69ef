// The year at a glance: Quadro 8's minimums at each month end, all months
// from one computation that reads the journal once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "quadros/calcula_quadro.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/evolucao_exercicio.h"
#include "quadros/evolucao_tabela.h"
#include "support/dataset_rows.h"
#include "support/diario_aleatorio.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Quadro 8's generators for 01/01 to `fim` in `calculo`. Not the print's
// CalculaQuadro: its journal check compares months only, and the random
// journal runs into January 2027.
DataSetsDoQuadro GeraQuadro8(const Calculo& calculo, const Date& fim, int unidade) {
    // Creates the datasets, announces the parameters to the calculation and then runs the
    // generator with that same object, so both calls see one period and one unit. The result also
    // carries `figurasResumo`, which `quadro8` reads.
    const QuadroDefinicao& resumo = BuscaQuadro("8");
    DataSetsDoQuadro dataSets(resumo.dataSets);
    const RunParameters parametros = PeriodoQuadro{{2026, 1, 1}, fim, unidade, "2026"}.parametros();
    calculo.preveParametros(parametros);
    resumo.gera(calculo, parametros, dataSets);
    return dataSets;
}

// The expected month comes first. Values are compared exactly, without a tolerance, so both ways
// of computing must round alike.
void ComparaMeses(const MesEvolucao& esperado, const MesEvolucao& obtido, const std::string& contexto) {
    EXPECT_EQ(obtido.fim, esperado.fim) << contexto;
    for (const ColunaEvolucao& coluna : ColunasEvolucao())
        EXPECT_EQ(coluna.valor(obtido), coluna.valor(esperado)) << contexto << " " << coluna.campo;
    // The required amount of each minimum is compared through its member pointer, so a minimum
    // added to `MinimosLegais` is covered without a change here.
    for (const MinimoLegal& minimo : MinimosLegais())
        EXPECT_EQ((obtido.*minimo.aplicacao).exigido, (esperado.*minimo.aplicacao).exigido)
            << contexto << " " << minimo.nome;
}

// The parameter is the engine, so the same expectations apply to the in-memory engine and to the
// SQL one.
class EvolucaoExercicioTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { test::PreencheDiarioAleatorio(db.connection(), 21); }

    // Quadro 8 alone for 01/01 to `fim`, in a computation of its own.
    MesEvolucao quadro8(const Date& fim, int unidade) {
        // A new `Calculo` for each call keeps the expected month from reusing anything read for
        // the year's computation.
        DataSetsDoQuadro dataSets = GeraQuadro8(Calculo(db.connection(), GetParam()), fim, unidade);
        return FigurasDoResumo(fim, *dataSets.figurasResumo);
    }

    test::TestDatabase db;
};

TEST_P(EvolucaoExercicioTest, EachMonthHasTheFiguresOfQuadro8ComputedForItsPeriodAlone) {
    // The statements one by one take long: the designed engine in thousands only.
    const std::vector<int> unidades = GetParam() == Motor::Sql ? std::vector<int>{1} : std::vector<int>{0, 1};
    for (int unidade : unidades) {
        // One calculation serves all twelve months of this unit, whereas each expected month below
        // is computed separately.
        const Calculo calculo(db.connection(), GetParam());
        test::ScriptedUi ui;
        // The random journal runs into January 2027: the exercise stops at 31/12.
        const EvolucaoExercicio evolucao = CalculaEvolucao(calculo, ui, {"2026", std::nullopt, unidade});
        EXPECT_EQ(evolucao.ate, (Date{2026, 12, 31}));
        // A single entry means that the wait message is shown once for the whole year and not once
        // per month.
        EXPECT_EQ(ui.waitTexts(), std::vector<std::string>{"Aguarde..."});
        EXPECT_FALSE(ui.waitVisible());
        ASSERT_EQ(evolucao.meses.size(), 12u);
        bool temFiguras = false;
        for (const MesEvolucao& mes : evolucao.meses) {
            const std::string contexto = "até " + mes.fim.toString() + ", unidade " + std::to_string(unidade);
            ComparaMeses(quadro8(mes.fim, unidade), mes, contexto);
            // Twelve months of zeros would match each other, so at least one must show tax
            // revenue.
            temFiguras = temFiguras || mes.receitaImpostos != 0;
        }
        EXPECT_TRUE(temFiguras);
    }
}

// The engine's text becomes part of the test name, so it has to be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Motores, EvolucaoExercicioTest, ::testing::Values(Motor::Memoria, Motor::Sql),
                         [](const auto& info) { return TextoDoMotor(info.param); });

TEST(EvolucaoExercicioLeitura, TwelveMonthsReadTheJournalAsOftenAsOneQuadro8) {
    test::TestDatabase db;
    test::PreencheDiarioAleatorio(db.connection(), 22);
    test::ScriptedUi ui;

    // Each calculation counts its own commands, so two separate objects are needed to set one
    // quadro against the whole year.
    const Calculo umQuadro(db.connection(), Motor::Memoria);
    GeraQuadro8(umQuadro, {2026, 12, 31}, 0);

    const Calculo doze(db.connection(), Motor::Memoria);
    CalculaEvolucao(doze, ui, {"2026", Date{2026, 12, 31}, 0});
    // If neither run counted a command, the equality below would hold as 0 = 0 and prove nothing.
    EXPECT_GT(umQuadro.comandosDoRetrato(), 0);
    EXPECT_EQ(doze.comandosDoRetrato(), umQuadro.comandosDoRetrato());
}

TEST(EvolucaoExercicioCortes, EveryMonthEndUpToTheDateAndTheDateItself) {
    // A bare braced list cannot be passed to EXPECT_EQ, so the lambda turns it into a vector.
    const auto fins = [](std::initializer_list<Date> datas) { return std::vector<Date>(datas); };
    // A date that is itself a month end appears once, as the last cut.
    EXPECT_EQ(CortesDoExercicio(2026, {2026, 3, 31}), fins({{2026, 1, 31}, {2026, 2, 28}, {2026, 3, 31}}));
    // In a leap year February ends on the 29th, and a date in mid-month closes the list in place
    // of that month's end: 10/03 and not 31/03.
    EXPECT_EQ(CortesDoExercicio(2024, {2024, 3, 10}), fins({{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 10}}));
    EXPECT_EQ(CortesDoExercicio(2026, {2026, 1, 1}), fins({{2026, 1, 1}}));
    EXPECT_EQ(CortesDoExercicio(2026, {2026, 12, 31}).size(), 12u);
    for (const Date& fora : {Date{2025, 12, 31}, Date{2027, 1, 31}}) {
        try {
            CortesDoExercicio(2026, fora);
            // Reached only when no exception was thrown, which is what makes a silently accepted
            // date fail.
            ADD_FAILURE() << fora.toString();
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), "A data final (" + fora.toString() + ") não é do exercício 2026.");
        }
    }
}

// Quadro 8's figures as its generator leaves them.
class FigurasDoResumoTest : public ::testing::Test {
protected:
    // Sets the liquidated amount and its percentage; the other fields of `ValoresAplicados` keep
    // their initial values.
    void aplicado(AplicacaoResumo linha, double liquidado, double percentual) {
        ValoresAplicados valores;
        valores.liquidado = liquidado;
        valores.liquidadoPer = percentual;
        figuras.define(linha, valores);
    }

    FigurasResumo figuras;
};

TEST_F(FigurasDoResumoTest, MinimumsAppliedPercentagesAndWhatIsMissing) {
    // The inputs fit together: 25 % of 1,234,567.89 is 308,641.97 after rounding, and 300,000.00
    // applied leaves 8,641.97 missing. The 70 % minimum of 630,000 rests on 900,000, not on the
    // full 1,000,000, and 700,000 of that base gives 77.78 %.
    figuras.define(FiguraResumo::ReceitaImpostos, 1234567.89);
    figuras.define(FiguraResumo::MinimoEnsino, 308641.97);
    figuras.define(FiguraResumo::FundebTotal, 1000000.00);  // VAAR included
    figuras.define(FiguraResumo::MinimoProfissionais, 630000.00);
    figuras.define(FiguraResumo::MinimoFundeb, 900000.00);
    aplicado(AplicacaoResumo::RecursosProprios, 300000.00, 24.30);
    aplicado(AplicacaoResumo::FundebProfissionais, 700000.00, 77.78);
    aplicado(AplicacaoResumo::FundebTotal, 850000.50, 85.00);

    const MesEvolucao mes = FigurasDoResumo({2026, 5, 31}, figuras);
    EXPECT_DOUBLE_EQ(mes.receitaImpostos, 1234567.89);
    EXPECT_DOUBLE_EQ(mes.receitaFundeb, 1000000.00);
    EXPECT_DOUBLE_EQ(mes.ensino.exigido, 308641.97);
    EXPECT_DOUBLE_EQ(mes.ensino.aplicado, 300000.00);
    EXPECT_DOUBLE_EQ(mes.ensino.percentual, 24.30);
    EXPECT_DOUBLE_EQ(mes.ensino.falta, 8641.97);
    // Met: nothing missing, never a negative amount.
    EXPECT_DOUBLE_EQ(mes.profissionais.exigido, 630000.00);
    EXPECT_DOUBLE_EQ(mes.profissionais.percentual, 77.78);
    // Here 630,000 less 700,000 would be -70,000, which is cut off at zero.
    EXPECT_DOUBLE_EQ(mes.profissionais.falta, 0);
    // The printed minimum less the printed application.
    EXPECT_DOUBLE_EQ(mes.fundeb.exigido, 900000.00);
    EXPECT_DOUBLE_EQ(mes.fundeb.aplicado, 850000.50);
    EXPECT_DOUBLE_EQ(mes.fundeb.falta, 49999.50);
}

TEST(EvolucaoExercicioErros, AreToldInPortuguese) {
    test::TestDatabase db;
    const auto mensagem = [&](const PedidoEvolucao& pedido) {
        test::ScriptedUi ui;
        try {
            CalculaEvolucao(Calculo(db.connection(), Motor::Memoria), ui, pedido);
        } catch (const AppError& e) {
            // The wait message must be gone after an error as well, not just after a finished
            // computation.
            EXPECT_FALSE(ui.waitVisible());
            return std::string(e.what());
        }
        // Returned when nothing is thrown, so a missing error shows up as a wrong text in the
        // comparison.
        return std::string("(nenhum erro)");
    };
    // Has to run while the database is still empty, before the journal is filled below.
    EXPECT_EQ(mensagem({"2026", std::nullopt, 0}), "O diário não tem lançamentos no exercício 2026.");
    // The journal is still empty here, so this message also shows that the year's format is
    // checked before the postings are looked for.
    EXPECT_EQ(mensagem({"26", std::nullopt, 0}), "O exercício \"26\" não é um ano válido. Informe o ano com quatro dígitos.");
    test::PreencheDiarioAleatorio(db.connection(), 23);
    EXPECT_EQ(mensagem({"2026", Date{2025, 6, 30}, 0}), "A data final (30/06/2025) não é do exercício 2026.");
}

}  // namespace
}  // namespace vestrana
