/*
 * Runs a quadro the way a print does and checks what comes out: the journal must be posted far
 * enough, the masked revenue codes must yield plain digits, and the generators fill the datasets
 * while a wait window is shown. Postings go into a fresh test database through the journal
 * fixture, a Calculo reads them over that database's connection, and the caller's DataSetsDoQuadro
 * receives the rows. A refusal arrives as an AppError, whose text several tests compare word for
 * word. The journal check and the column check run under both engines, which must agree.
 */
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

// An empty string stands for an accepted journal, so accepted and refused cases can share one
// table and one comparison.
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
    // Only months count within the year: a posting of 10/03 satisfies an end of 31/03, while one
    // of 28/02 does not, and the message then offers 28/02 as the end date.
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
            // A new database for each case and engine keeps the postings of one case from deciding
            // the next.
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

// The text is the same one a journal gets when its only postings belong to another year.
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

// Unit index 1 prints thousands: 1234.56 becomes 1.23. The April posting lies past the end of
// March; if it were counted, the row would show 11.23.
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
    // The reference taken before the second run still serves, because the run refills the same
    // dataset. Rows left over from the first run would raise the count above 14.
    EXPECT_EQ(q1.recordCount(), 14);
}

// The empty journal makes the check throw, so the window has to be closed on the exception's way
// out as well as on a normal return.
TEST(CalculaQuadro, FailedJournalCheckClosesTheWaitWindowAndGeneratesNothing) {
    TestDatabase db;
    ScriptedUi ui;
    const QuadroDefinicao& quadro = BuscaQuadro("1");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    EXPECT_THROW(CalculaQuadro(quadro, Calculo(db.connection()), ui, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets),
                 AppError);
    EXPECT_FALSE(ui.waitVisible());
    // A dataset that was never opened and one opened without rows both pass; the count is asked
    // only of an active one.
    EXPECT_FALSE(dataSets["cdsQ1"].active() && dataSets["cdsQ1"].recordCount() > 0);
}

TEST(CatalogoQuadros, UnknownNumberIsReported) {
    EXPECT_THROW(BuscaQuadro("9"), AppError);
}

// Which column types make the statements miss postings: a CHAR account
// column longer than the account patterns does; the suite's CHAR(3) binding
// columns, as long as their patterns, and every VARCHAR do not. Both engines
// refuse the computation with the message.
TEST(ColunasDoDiario, ACharColumnLongerThanItsPatternsIsTold) {
    struct Caso {
        const char* alteracao;  // nullptr: the schema as it is
        std::vector<std::string> avisos;
    };
    // CHAR(15) stores the nine characters of 621200000 followed by six blanks, whereas VARCHAR(20)
    // stores just the nine, so its greater length does no harm.
    const Caso casos[] = {
        {nullptr, {}},
        {"ALTER TABLE CONDIA_TCE ALTER VINGRUPO TYPE CHAR(3)", {}},
        {"ALTER TABLE CONDIA_TCE ALTER BALCO TYPE CHAR(15)",
         {"A coluna BALCO de CONDIA_TCE é CHAR(15): os padrões de conta não encontram os valores completados com "
          "brancos; os quadros sairiam sem esses lançamentos."}},
        {"ALTER TABLE CONDIA_TCE ALTER BALCO TYPE VARCHAR(20)", {}},
        {"ALTER TABLE CONDIA_TCE ALTER VINGRUPO TYPE CHAR(5)",
         {"A coluna VINGRUPO de CONDIA_TCE é CHAR(5): os padrões de vinculação não encontram os valores completados "
          "com brancos; os quadros sairiam sem esses lançamentos."}},
    };
    for (const Caso& caso : casos) {
        TestDatabase db;
        if (caso.alteracao) db.exec(caso.alteracao);
        // This posting in the end date's month satisfies the journal check, which leaves the
        // column type as the reason for a refusal.
        JournalFixture(db).lanca({{"BALCO", "621200000"}, {"DATAE", Date{2026, 3, 31}}});
        for (const Motor motor : {Motor::Memoria, Motor::Sql}) {
            const Calculo calculo(db.connection(), motor);
            // Asking for the warnings does not throw; the refusal comes only when a quadro is
            // computed.
            EXPECT_EQ(calculo.avisosDasColunas(), caso.avisos) << (caso.alteracao ? caso.alteracao : "");
            const QuadroDefinicao& quadro = BuscaQuadro("4");
            DataSetsDoQuadro dataSets(quadro.dataSets);
            try {
                CalculaQuadro(quadro, calculo, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets);
                EXPECT_TRUE(caso.avisos.empty()) << caso.alteracao;
            } catch (const AppError& e) {
                // Stops here when no warning was expected, since the next line indexes the first
                // one.
                ASSERT_FALSE(caso.avisos.empty()) << e.what();
                EXPECT_EQ(std::string(e.what()), caso.avisos[0]);
            }
        }
    }
}

}  // namespace
}  // namespace vestrana
