// The bank-account fix: the three matching rules, incorporated units, the
// day locks kept through errors and through two runs at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "data/acerta_contas_bancaria.h"
#include "support/banco_demo.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using Linhas = std::vector<std::vector<std::string>>;

// Turns every value into text so that whole tables compare with one EXPECT_EQ. NULL becomes
// "<null>", which keeps it apart from an empty string.
Linhas Texto(const fb::ResultSet& rs) {
    Linhas linhas;
    for (const auto& linha : rs.rows) {
        linhas.emplace_back();
        for (const auto& v : linha) linhas.back().push_back(v.isNull() ? "<null>" : v.asString());
    }
    return linhas;
}

// Ordered by key, so the expected tables can list the lines in the order Popula inserts them.
const char* const kDiario = "SELECT CONTA_XML, DVCONTA_XML, CONTA FROM CONDIA_TCE ORDER BY PK_CONDIA_TCE";
const char* const kTravas = "SELECT EMPRESA, TRAVADIARIO, BKP_TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA";

// Units 1 (locked on 31/03) and 2 (locked on 30/04, incorporated into 1),
// the bank accounts, and one journal pair for each rule and one for none.
void Popula(fb::Connection& c) {
    const auto insere = [&](const std::string& sql, const std::vector<Variant>& p) { c.execute(sql, p); };
    // The old backup date differs from the lock on purpose: a run that rewrites the backup shows
    // up as 31/03/2026 in place of 01/01/2020.
    insere("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVADIARIO, BKP_TRAVADIARIO) VALUES (?, ?, ?, ?)",
           {1, "PREFEITURA", Date{2026, 3, 31}, Date{2020, 1, 1}});
    insere("INSERT INTO TABEMPRESA (EMPRESA, NOME, INCORPORADO, TRAVADIARIO) VALUES (?, ?, 'S', ?)",
           {2, "AUTARQUIA INCORPORADA", Date{2026, 4, 30}});
    // Each account below is reached by a different rule, so the order of these three values
    // matters: account, XML number, XML digit.
    const char* descon = "INSERT INTO DESCON (CONTA, CONTA_XML, DV_CONTA_XML) VALUES (?, ?, ?)";
    insere(descon, {"1001", "45678", "9"});       // exact pair
    insere(descon, {"1002", "55555", "1"});       // number only: the journal says 55555-2
    insere(descon, {"77777X", Variant(), Variant()});  // no XML number: prefix rule, pair 77777-X
    // The parameters are BALCO, UG, XML number, XML digit and account. The fixed date, 15/01, lies
    // before the lock dates of both units.
    const char* diario =
        "INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, UG, CONTA_XML, DVCONTA_XML, CONTA) VALUES ('2026-01-15', ?, 10, ?, ?, ?, ?)";
    insere(diario, {"111110100", 1, "45678", "9", Variant()});
    insere(diario, {"111110100", 1, "45678", "9", Variant()});
    insere(diario, {"111110100", 1, "55555", "2", Variant()});
    insere(diario, {"111110100", 1, "55555", "1", Variant()});  // not detected: only via the bank's own digit
    insere(diario, {"111110100", 1, "77777", "X", Variant()});
    insere(diario, {"111110100", 1, "99999", "0", Variant()});  // no bank account at all
    insere(diario, {"111110100", 2, "45678", "9", Variant()});  // incorporated unit
    insere(diario, {"621200000", 1, "45678", "9", Variant()});  // not a bank account line
}

// In the order of the inserts in Popula: a line added there needs its row here and in the expected
// table of EachRuleFillsItsLinesAndTheLocksComeBack.
const Linhas kDiarioOriginal = {{"45678", "9", "<null>"}, {"45678", "9", "<null>"}, {"55555", "2", "<null>"},
                                {"55555", "1", "<null>"}, {"77777", "X", "<null>"}, {"99999", "0", "<null>"},
                                {"45678", "9", "<null>"}, {"45678", "9", "<null>"}};
// Unit, lock, backup, with dates as Texto gives them, day first. Unit 2 starts without a backup.
const Linhas kTravasOriginais = {{"1", "31/03/2026", "01/01/2020"}, {"2", "30/04/2026", "<null>"}};

// Every test starts from a new database filled by Popula, so one test's fixes do not reach
// another.
class AcertaContas : public ::testing::Test {
protected:
    void SetUp() override { Popula(db.connection()); }
    test::TestDatabase db;
    test::ScriptedUi ui;
};

TEST_F(AcertaContas, ContaXmlDesconDerivesThePairFromTheAccountWhenItHasNone) {
    // With an XML number present, the pair is taken from it and a blank digit becomes empty.
    // Without one, the account is split: 12.345-x loses its punctuation and gives 12345 and X,
    // while 1234 has no letter at the end and stays whole. A blank account gives an empty pair
    // even when an XML number is there.
    const std::pair<ContaDescon, ParContaXml> casos[] = {
        {{"1001", "45678", "9"}, {"45678", "9"}},
        {{"1002", "55555", " "}, {"55555", ""}},
        {{"12.345-x", "", ""}, {"12345", "X"}},
        {{"1234 ", "  ", ""}, {"1234", ""}},
        {{"  ", "45678", "9"}, {"", ""}},
    };
    for (const auto& [conta, esperado] : casos) EXPECT_EQ(ContaXmlDescon(conta), esperado) << conta.conta;
}

TEST_F(AcertaContas, DetectsOnlyBankLinesOfUnitsNotIncorporated) {
    const auto pares = ParesSemContaBancaria(db.connection());
    // Pairs and not lines: 45678-9 stands on several journal lines and is expected once. The order
    // is left open.
    EXPECT_THAT(pares, ::testing::UnorderedElementsAre(ParContaXml{"45678", "9"}, ParContaXml{"55555", "2"},
                                                       ParContaXml{"55555", "1"}, ParContaXml{"77777", "X"},
                                                       ParContaXml{"99999", "0"}));
}

TEST_F(AcertaContas, EachRuleFillsItsLinesAndTheLocksComeBack) {
    const ResultadoAcertoContas r = AcertaContasBancarias(db.connection(), ui);
    // 45678-9 three times (the update does not look at the unit, so the
    // incorporated unit's line goes with the others), 55555-1 through the
    // bank's own digit, 77777-X by the prefix.
    EXPECT_EQ(r.linhasAcertadas, 5);
    // Two pairs stay unfilled but one is counted. 55555-2 does meet account 1002 by its number,
    // though the lines filled are those with that account's own digit, 1; 99999-0 meets no account
    // at all.
    EXPECT_EQ(r.paresSemConta, 1);
    // The last line has the pair 45678-9 too and stays empty, because its BALCO is not a bank
    // account's.
    const Linhas esperado = {{"45678", "9", "1001"},   {"45678", "9", "1001"}, {"55555", "2", "<null>"},
                             {"55555", "1", "1002"},   {"77777", "X", "77777X"}, {"99999", "0", "<null>"},
                             {"45678", "9", "1001"},   {"45678", "9", "<null>"}};
    EXPECT_EQ(Texto(db.connection().query(kDiario)), esperado);
    // The locks end with their old dates, and each backup now equals its lock: unit 1 loses
    // 01/01/2020 and unit 2 gets its first backup date.
    EXPECT_EQ(Texto(db.connection().query(kTravas)),
              (Linhas{{"1", "31/03/2026", "31/03/2026"}, {"2", "30/04/2026", "30/04/2026"}}));
    EXPECT_EQ(ui.waitTexts().size(), 1u);
    EXPECT_FALSE(db.connection().inTransaction());
}

TEST_F(AcertaContas, NothingToFixRunsNothing) {
    // With an account on every line there is no pair to look for, so the run has to end before it
    // touches locks or backup.
    db.exec("UPDATE CONDIA_TCE SET CONTA = '1001'");
    const ResultadoAcertoContas r = AcertaContasBancarias(db.connection(), ui);
    EXPECT_EQ(r.linhasAcertadas, 0);
    EXPECT_TRUE(ui.waitTexts().empty());
    EXPECT_EQ(Texto(db.connection().query(kTravas)), kTravasOriginais) << "the backup is not touched";
}

TEST_F(AcertaContas, AnErrorInTheMiddleLeavesJournalAndLocksAsTheyWere) {
    // The second account written fails, after the first one was.
    db.exec("CREATE EXCEPTION FALHA_TESTE 'falha no meio do acerto'");
    // The exception has to exist before a trigger can name it. The trigger lets account 1001
    // through and stops at 1002, so the failure finds work already done.
    db.exec("CREATE TRIGGER TBU_FALHA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
            "IF (NEW.CONTA = '1002') THEN EXCEPTION FALHA_TESTE; END");
    EXPECT_THROW(AcertaContasBancarias(db.connection(), ui), fb::Error);
    EXPECT_FALSE(db.connection().inTransaction());
    EXPECT_EQ(Texto(db.connection().query(kDiario)), kDiarioOriginal);
    // The backup is compared too: unit 1 is back at 01/01/2020, so the copying of the locks was
    // undone with the rest.
    EXPECT_EQ(Texto(db.connection().query(kTravas)), kTravasOriginais);
}

TEST(AcertaContasDemo, TheDemoJournalHasAPairForEachRuleAndOneForNone) {
    test::BancoDemo demo(1500);
    fb::Connection& c = demo.conexao();
    test::ScriptedUi ui;
    const ResultadoAcertoContas r = AcertaContasBancarias(c, ui);
    EXPECT_GT(r.linhasAcertadas, 0);
    EXPECT_EQ(r.paresSemConta, 1);
    // DISTINCT folds the many journal lines of a pair into one row, so a pair filled on some lines
    // and empty on others would give two rows and fail.
    const Linhas contas = Texto(c.query(
        "SELECT DISTINCT CONTA_XML, DVCONTA_XML, COALESCE(CONTA, '<null>') FROM CONDIA_TCE WHERE CONTA_XML IN "
        "('20030', '63008', '201', '99999') ORDER BY 1, 2"));
    // The numbers sort as text, so 20030 comes before 201. 63008-1 stays empty without being
    // counted in paresSemConta, which is 1.
    EXPECT_EQ(contas, (Linhas{{"20030", "5", "2003"}, {"201", "0", "2010"}, {"63008", "1", "<null>"},
                              {"99999", "1", "<null>"}}));
    EXPECT_TRUE(ParesSemContaBancaria(c).size() == 2u) << "only the two pairs no fix can reach are left";
}

TEST(AcertaContasServidor, TwoRunsAtOnceBothFinishWithTheLocksIntact) {
    const auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection primeira, segunda;
    servidor->create(primeira);
    Popula(primeira);
    // Opened after the tables exist and are filled; from here each connection belongs to one
    // thread.
    segunda.open(servidor->params());
    // The first holds its transaction open while the second starts: the
    // second waits for the locked rows, collides and runs again.
    primeira.startTransaction();
    // Changes no lock date, but holds the rows of both units until the rollback.
    primeira.execute("UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO");
    // A separate object for the second thread, so the two runs share no interface state.
    test::ScriptedUi uiSegunda;
    auto outra = std::async(std::launch::async, [&] { return AcertaContasBancarias(segunda, uiSegunda); });
    primeira.rollback();
    test::ScriptedUi ui;
    const ResultadoAcertoContas r1 = AcertaContasBancarias(primeira, ui);
    const ResultadoAcertoContas r2 = outra.get();
    // Which run gets there first is not fixed, so only the sum is checked: a line fixed by both,
    // or by neither, would move it away from 5.
    EXPECT_EQ(r1.linhasAcertadas + r2.linhasAcertadas, 5);
    // Column 1 is the lock itself; a run that saved the other's lifted lock as if it were the real
    // one would lose this date.
    EXPECT_EQ(Texto(primeira.query(kTravas)).at(0).at(1), "31/03/2026");
    EXPECT_EQ(Texto(primeira.query(kTravas)).at(1).at(1), "30/04/2026");
    EXPECT_EQ(Texto(primeira.query(kDiario)).at(0).at(2), "1001");
}

}  // namespace
}  // namespace vestrana
