// A computation reads the journal once, keeps the base quadros it computed,
// and sees one state of the journal from its first statement to its last.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/errors.h"
#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/formas_consulta.h"
#include "quadros/motor/calculo.h"
#include "quadros/quadros_origem.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::JournalFixture;

// With a divisor of 1 the amounts come out as posted, such as 1250.75.
const RunParameters kAno{"2026", {2026, 1, 1}, {2026, 12, 31}, 1};

// Each test gets its own database, whose journal nets 1000.00 of debits on the 5211 accounts and
// 1250.75 of credits on the 6212 accounts. The sums expected below are built from these two
// amounts plus whatever the test posts.
class CalculoTest : public ::testing::Test {
protected:
    void SetUp() override { test::EntidadeComQuadro1NoPrimeiroTrimestre(db); }

    // The collection of Quadro 1's total row.
    static double Arrecadado(DataSet& q1) {
        return test::OnlyRowWith(test::RowsOf(q1), {{"SEQ", 50}}).at("ACUMULADO").asDouble();
    }

    test::TestDatabase db;
};

// The first result is overwritten with -1 after the statement count is noted. The second call must
// still give 1250.75 with the count unchanged, so the kept quadro is neither recomputed nor shared
// with the caller.
TEST_F(CalculoTest, ABaseQuadroIsComputedOnceAndEachCallerGetsItsOwnCopy) {
    const Calculo calculo(db.connection(), Motor::Memoria);
    auto primeiro = RodaQuadro1(calculo, kAno);
    const long long comandos = db.connection().statementCount();
    primeiro->first();
    primeiro->edit();
    primeiro->fieldByName("ACUMULADO").setValue(-1.0);
    primeiro->post();

    auto segundo = RodaQuadro1(calculo, kAno);
    EXPECT_EQ(db.connection().statementCount(), comandos);
    EXPECT_DOUBLE_EQ(Arrecadado(*segundo), 1250.75);

    // Other run parameters are another quadro.
    RunParameters milhar = kAno;
    // The kept quadro has to be told apart by the divisor too: 1250.75 / 1000 gives 1.25, and
    // reusing the earlier result would give 1250.75.
    milhar.DivisorUnidade = 1000;
    EXPECT_DOUBLE_EQ(Arrecadado(*RodaQuadro1(calculo, milhar)), 1.25);
}

// The total repeats but the statement count must grow, which shows that this engine does not
// answer from a kept quadro.
TEST_F(CalculoTest, TheSqlEngineRunsTheStatementsEveryTime) {
    const Calculo calculo(db.connection(), Motor::Sql);
    RodaQuadro1(calculo, kAno);
    const long long comandos = calculo.comandosDoRetrato();
    EXPECT_DOUBLE_EQ(Arrecadado(*RodaQuadro1(calculo, kAno)), 1250.75);
    EXPECT_GT(calculo.comandosDoRetrato(), comandos);
}

TEST_F(CalculoTest, OneComputationSeesTheJournalAsItWasWhenItFirstReadIt) {
    const Calculo calculo(db.connection(), Motor::Memoria);
    const ConsultaDiario arrecadacao{&forma::Total(), &soma::CreditosMenosDebitos(), "VALOR",
                                     Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "6212%")})};
    // This first reading fixes the state the computation sees, so it must come before the other
    // connection's inserts; after them it would give 1350.75.
    EXPECT_EQ(calculo.consulta(arrecadacao).rows.at(0).at(0).asDouble(), 1250.75);

    // Another workstation posts meanwhile, also to accounts not read yet.
    fb::Connection outra;
    outra.open(db.params());
    outra.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, DEBIT, CREDI) VALUES ('01.04.2026', '621200000', 10, 0, 100)");
    outra.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, DEBIT, CREDI) VALUES ('01.04.2026', '521110100', 10, 5, 0)");
    const ConsultaDiario previsao{&forma::Total(), &soma::DebitosMenosCreditos(), "VALOR",
                                  Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "5211%")})};

    EXPECT_EQ(calculo.consulta(arrecadacao).rows.at(0).at(0).asDouble(), 1250.75);
    // The 5211 accounts are read here for the first time, after the other workstation posted 5.00
    // to them, and still give 1000.00 and not 1005.00.
    EXPECT_EQ(calculo.consulta(previsao).rows.at(0).at(0).asDouble(), 1000.0);
    // New computations start from the present state and include both inserts: 1250.75 + 100 and
    // 1000 + 5.
    EXPECT_EQ(Calculo(db.connection()).consulta(arrecadacao).rows.at(0).at(0).asDouble(), 1350.75);
    EXPECT_EQ(Calculo(db.connection()).consulta(previsao).rows.at(0).at(0).asDouble(), 1005.0);
}

TEST_F(CalculoTest, ACallerInsideItsOwnTransactionIsReadInIt) {
    fb::Connection& conexao = db.connection();
    conexao.startTransaction();
    conexao.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, DEBIT, CREDI) VALUES ('01.04.2026', '621200000', 10, 0, 9)");
    const ConsultaDiario arrecadacao{&forma::Total(), &soma::CreditosMenosDebitos(), "VALOR",
                                     Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "6212%")})};
    // The uncommitted 9.00 is counted, 1250.75 + 9 = 1259.75, which a reading in a separate
    // transaction could not see. The computation is a temporary that ends with this statement,
    // before the rollback.
    EXPECT_EQ(Calculo(conexao, Motor::Memoria).consulta(arrecadacao).rows.at(0).at(0).asDouble(), 1259.75);
    conexao.rollback();
    EXPECT_EQ(Calculo(conexao, Motor::Memoria).consulta(arrecadacao).rows.at(0).at(0).asDouble(), 1250.75);
}

TEST_F(CalculoTest, AStatementOutsideTheSnapshotIsAnsweredFromAWholeReading) {
    JournalFixture diario(db);
    diario.lanca({{"BALCO", "311110100"}, {"DEBIT", 7.0}});
    diario.lanca({{"BALCO", "311110100"}, {"DEBIT", 5.0}, {"DATAE", Date{2026, 6, 30}}});
    const Calculo calculo(db.connection(), Motor::Memoria);
    calculo.preveParametros(kAno);
    // Sums are debits minus credits, so credit accounts count negatively: the whole journal gives
    // 1000 - 1250.75 + 12 = -238.75.
    const auto valor = [&](const CondicaoSql& where) {
        return calculo.consulta({&forma::Total(), &soma::DebitosMenosCreditos(), "VALOR", where}).rows.at(0).at(0);
    };
    EXPECT_EQ(valor(Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "5211%")})).asDouble(), 1000.0);
    // An account the generators do not read, and a cut no parameter names.
    EXPECT_EQ(valor(Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "3111%")})).asDouble(), 12.0);
    // The cut at 31/05 leaves out the 5.00 of 30/06, so only 7.00 of the 12.00 remains.
    EXPECT_EQ(valor(Todas({AteData(Date{2026, 5, 31}), Como(Balco(), "3111%")})).asDouble(), 7.0);
    // Without any account condition, every posting counts.
    EXPECT_EQ(valor(AteData(Date{2026, 12, 31})).asDouble(), 1000.0 - 1250.75 + 12.0);
}

// The statement count is noted after each new group of accounts and compared after further queries
// on it. It may grow only when accounts not yet held are needed, and a different cut date alone
// must not cause a reading.
TEST_F(CalculoTest, EachSliceOfAccountsIsReadOnceWhenAStatementFirstNeedsItWhateverItsCut) {
    JournalFixture diario(db);
    diario.lanca({{"BALCO", "311110100"}, {"DEBIT", 7.0}, {"DATAE", Date{2026, 1, 10}}});
    diario.lanca({{"BALCO", "311110100"}, {"DEBIT", 5.0}, {"DATAE", Date{2026, 6, 30}}});
    const Calculo calculo(db.connection(), Motor::Memoria);
    calculo.preveParametros(kAno);  // cuts at 31/01 and 31/12
    const auto valor = [&](const Date& corte, const char* padrao) {
        const CondicaoSql where = Todas({Como(Balco(), padrao), AteData(corte), TipoLancamento(Comparacao::MenorOuIgual, 32)});
        return calculo.consulta({&forma::Total(), &soma::DebitosMenosCreditos(), "VALOR", where}).rows.at(0).at(0);
    };
    EXPECT_EQ(valor(Date{2026, 12, 31}, "5211%").asDouble(), 1000.0);
    const long long primeiraFatia = calculo.comandosDoRetrato();
    // A wider pattern than the one before it, yet answered from the slice already read, as is the
    // January cut that follows.
    EXPECT_EQ(valor(Date{2026, 12, 31}, "521%").asDouble(), 1000.0);
    EXPECT_EQ(valor(Date{2026, 1, 31}, "5211%").asDouble(), 1000.0);
    EXPECT_EQ(calculo.comandosDoRetrato(), primeiraFatia);
    EXPECT_EQ(valor(Date{2026, 12, 31}, "6212%").asDouble(), -1250.75);
    const long long segundaFatia = calculo.comandosDoRetrato();
    EXPECT_GT(segundaFatia, primeiraFatia);
    // Outside every slice: the rest of the journal, once, and nothing is read after it.
    EXPECT_EQ(valor(Date{2026, 12, 31}, "3111%").asDouble(), 12.0);
    EXPECT_EQ(valor(Date{2026, 1, 31}, "3111%").asDouble(), 7.0);
    const long long resto = calculo.comandosDoRetrato();
    EXPECT_GT(resto, segundaFatia);
    // By now the whole journal is held, so a pattern matching every account and one matching no
    // posting are both answered without a statement.
    EXPECT_EQ(valor(Date{2026, 12, 31}, "%").asDouble(), 1000.0 - 1250.75 + 12.0);
    EXPECT_EQ(valor(Date{2026, 1, 31}, "6213%").asDouble(), 0.0);
    EXPECT_EQ(calculo.comandosDoRetrato(), resto);
}

TEST_F(CalculoTest, AClauseAfterTheCutFailsOnlyForAPostingWithinIt) {
    // A function that is not a number fails the comparison with one, as in
    // the database; a statement whose cut ends before that posting never
    // compares it, whichever cut the computation evaluated first.
    JournalFixture diario(db);
    diario.lanca({{"BALCO", "622130400"}, {"DEBIT", 3.0}, {"CDFUNCAO", "12"}, {"DATAE", Date{2026, 1, 10}}});
    diario.lanca({{"BALCO", "622130400"}, {"DEBIT", 4.0}, {"CDFUNCAO", "XX"}, {"DATAE", Date{2026, 6, 30}}});
    // Both orders matter. With the year first, its failure must not spoil the January answer; with
    // January first, its good answer must not hide the year's failure.
    for (const bool anoPrimeiro : {true, false}) {
        const Calculo calculo(db.connection(), Motor::Memoria);
        calculo.preveParametros(kAno);
        const auto valor = [&](const Date& corte) {
            // The cut stands before the function clause, so under the January cut the June posting
            // is dropped before its XX is compared with 12, leaving 3.00.
            const CondicaoSql where =
                Todas({Como(Balco(), "6221304%"), AteData(corte), Igual(Campo(CampoDiario::Funcao), Numero(12))});
            return calculo.consulta({&forma::Total(), &soma::DebitosMenosCreditos(), "VALOR", where}).rows.at(0).at(0);
        };
        if (anoPrimeiro) EXPECT_THROW(valor(Date{2026, 12, 31}), AppError);
        EXPECT_EQ(valor(Date{2026, 1, 31}).asDouble(), 3.0) << anoPrimeiro;
        // When the year was also evaluated first, this is its second failure: an evaluation that
        // threw must not leave a usable result behind.
        EXPECT_THROW(valor(Date{2026, 12, 31}), AppError);
    }
}

// The process environment is shared with the other tests, so the earlier value is put back at the
// end. It is copied to a string first because setenv may invalidate the pointer getenv returned.
TEST(Motor, TheApplicationTakesTheEngineTheSettingsName) {
    const char* antes = std::getenv("VESTRANA_MOTOR_CALCULO");
    const std::string anterior = antes ? antes : "";
    ::setenv("VESTRANA_MOTOR_CALCULO", "sql", 1);
    EXPECT_EQ(MotorConfigurado(), Motor::Sql);
    ::setenv("VESTRANA_MOTOR_CALCULO", "turbo", 1);
    EXPECT_THROW(MotorConfigurado(), AppError);
    // The pointer is used only to tell a variable that was unset from one that was set but empty;
    // the first is removed again, the second restored.
    if (antes)
        ::setenv("VESTRANA_MOTOR_CALCULO", anterior.c_str(), 1);
    else
        ::unsetenv("VESTRANA_MOTOR_CALCULO");
}

TEST(Motor, ReadsItsNameAndRefusesAnyOther) {
    EXPECT_EQ(MotorDoTexto("memoria"), Motor::Memoria);
    EXPECT_EQ(MotorDoTexto("sql"), Motor::Sql);
    EXPECT_EQ(TextoDoMotor(Motor::Sql), "sql");
    // The exception is caught by hand because its text is compared too: it must quote the rejected
    // name and list the accepted ones.
    try {
        MotorDoTexto("rapido");
        FAIL() << "aceitou um motor desconhecido";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Motor de cálculo desconhecido: \"rapido\" (use memoria ou sql)");
    }
}

}  // namespace
}  // namespace vestrana
