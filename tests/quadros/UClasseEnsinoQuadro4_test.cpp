/*
 * Posts to bank, cash and control accounts in a test database, runs TEnsinoQ4::GeraQuadro and
 * checks the opening balance, inflows, outflows and closing balance of the rows. Block 1 lists the
 * accounts holding money, where debits raise the balance, and block 2 lists the control accounts
 * by source, where credits raise it. SetUp inserts the unit, the binding name and account 1001
 * that the posting helpers banco and controle rely on. The kind of a posting, IE, decides whether
 * it belongs to the opening balance or to the movement, and the two blocks draw that line
 * differently.
 */
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro4.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/plano_contas.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using namespace test::contas;
using test::JournalFixture;
using test::Row;
using test::RowsWith;

class TEnsinoQ4Test : public ::testing::Test {
protected:
    // The rows print the unit's name and ADM, the binding's name and the account's bank details,
    // so these have to exist before a posting refers to them.
    void SetUp() override {
        diario.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}, {"ADM", "D"}});
        diario.insere("VINCODIGO", {{"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"VINCODIGONOME", "FUNDEB 70%"}});
        conta("1001", "261", "001");
    }

    // The name is made from the number, so account 1001 prints as "FUNDEB 1001" and a row can be
    // traced to its account.
    void conta(const std::string& numero, const Variant& vingrupo, const Variant& vincodigo) {
        diario.insere("DESCON", {{"CONTA", numero}, {"BANCO", "001"}, {"AGENCIA", "1234-5"},
                                 {"RECUR", "FUNDEB " + numero}, {"VINGRUPO", vingrupo}, {"VINCODIGO", vincodigo}});
    }

    // A bank posting of unit 1 on account 1001 (binding taken from the account).
    void banco(int ie, double debito, double credito, JournalFixture::Colunas extra = {}) {
        // No binding is posted here, so the 261/001 on the row can come only from the account.
        JournalFixture::Colunas colunas{{"BALCO", kBancos}, {"UG", 1},          {"CONTA", "1001"},
                                        {"IE", ie},         {"DEBIT", debito}, {"CREDI", credito}};
        // Values in extra replace the defaults of the same name.
        for (auto& [coluna, valor] : extra) colunas[coluna] = valor;
        diario.lanca(colunas);
    }

    // A control-account posting of unit 1, binding 261/001, no bank account.
    void controle(const char* balco, const char* fonte, int ie, double debito, double credito,
                  JournalFixture::Colunas extra = {}) {
        // CONTA is left out, and the resulting row shows it as an empty text.
        JournalFixture::Colunas colunas{{"BALCO", balco},    {"UG", 1},         {"FONGRUPO", fonte},
                                        {"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"IE", ie},
                                        {"DEBIT", debito},   {"CREDI", credito}};
        for (auto& [coluna, valor] : extra) colunas[coluna] = valor;
        diario.lanca(colunas);
    }

    // A new dataset for each call, so nothing carries over from an earlier run.
    std::vector<Row> gera(int divisor = 1) {
        const RunParameters parametros{"2026", Date{2026, 1, 1}, test::kDataFimPadrao, divisor};
        DataSet cds{"cdsQ4"};
        TEnsinoQ4::GeraQuadro(Calculo(db.connection()), parametros, cds);
        return test::RowsOf(cds);
    }

    // Has to come before diario, which is constructed from it.
    test::TestDatabase db;
    JournalFixture diario{db};
};

// For the banks, kinds 1, 2 and 3 open: 1000.00 + 100.00 - 50.00 = 1050.00, and 300.00 in and
// 200.00 out give 1150.00. For the control account, kind 1 alone opens with 500.00; kinds 2 and 10
// bring in 100.00 + 60.00 = 160.00 and kind 3 takes out 40.00, which gives 620.00.
TEST_F(TEnsinoQ4Test, KindsTwoAndThreeOpenTheBanksButMoveTheControlAccounts) {
    diario.insere("FONGRUPO", {{"FONGRUPO", "02"}, {"FONGRUPODESC", "TRANSFERENCIAS ESTADUAIS"}});
    banco(1, 1000.00, 0);
    banco(2, 100.00, 0);
    banco(3, 0, 50.00);
    banco(10, 300.00, 0);
    banco(20, 0, 200.00);
    // Counted as an inflow, this would bring ENTRADAS to 1299.00.
    banco(33, 999.00, 0);  // beyond the movement kinds
    controle(kControleExercicio, "02", 1, 0, 500.00);
    controle(kControleExercicio, "02", 2, 0, 100.00);
    controle(kControleExercicio, "02", 3, 40.00, 0);
    controle(kControleExercicio, "02", 10, 0, 60.00);

    const std::vector<Row> linhas = gera();
    ASSERT_EQ(linhas.size(), 2u);
    const Row bancos = RowsWith(linhas, {{"QUADRO", 1}}).at(0);
    EXPECT_EQ(bancos.at("SEQ"), Variant(2));
    EXPECT_EQ(bancos.at("GRUPO"), Variant("DISPONIBILIDADES"));
    EXPECT_EQ(bancos.at("TITULO"), Variant("BANCOS"));
    EXPECT_EQ(bancos.at("UG"), Variant(1));
    EXPECT_EQ(bancos.at("ADM"), Variant("D"));
    EXPECT_EQ(bancos.at("NOMEEMPRESA"), Variant("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(bancos.at("VINGRUPO"), Variant("261"));  // the account's binding
    EXPECT_EQ(bancos.at("VINCODIGO"), Variant("001"));
    EXPECT_EQ(bancos.at("VINCODIGONOME"), Variant("FUNDEB 70%"));
    EXPECT_EQ(bancos.at("BANCO"), Variant("001"));
    EXPECT_EQ(bancos.at("AGENCIA"), Variant("1234-5"));
    EXPECT_EQ(bancos.at("CONTA"), Variant("1001"));
    EXPECT_EQ(bancos.at("CONTANOME"), Variant("FUNDEB 1001"));
    // A bank row has a null source here, whereas the empty TITULO and CONTA of the control row are
    // texts.
    EXPECT_TRUE(bancos.at("FONGRUPO").isNull());
    EXPECT_EQ(bancos.at("SALDO_ANT"), Variant(1050.00));
    EXPECT_EQ(bancos.at("TIPOANT"), Variant("D"));
    EXPECT_EQ(bancos.at("ENTRADAS"), Variant(300.00));
    EXPECT_EQ(bancos.at("SAIDAS"), Variant(200.00));
    EXPECT_EQ(bancos.at("SALDO"), Variant(1150.00));
    EXPECT_EQ(bancos.at("TIPO"), Variant("D"));

    const Row fonte = RowsWith(linhas, {{"QUADRO", 2}}).at(0);
    EXPECT_EQ(fonte.at("SEQ"), Variant(6));
    EXPECT_EQ(fonte.at("GRUPO"), Variant("DO EXERCÍCIO"));
    EXPECT_EQ(fonte.at("TITULO"), Variant(""));
    EXPECT_EQ(fonte.at("FONGRUPO"), Variant("02"));
    EXPECT_EQ(fonte.at("FONGRUPODESC"), Variant("TRANSFERENCIAS ESTADUAIS"));
    EXPECT_EQ(fonte.at("CONTA"), Variant(""));
    EXPECT_EQ(fonte.at("SALDO_ANT"), Variant(500.00));
    EXPECT_EQ(fonte.at("ENTRADAS"), Variant(160.00));
    EXPECT_EQ(fonte.at("SAIDAS"), Variant(40.00));
    EXPECT_EQ(fonte.at("SALDO"), Variant(620.00));
}

TEST_F(TEnsinoQ4Test, PreviousExercisesOpenWithCreditsMinusDebitsLikeTheExercise) {
    controle(kControleAnteriores, "92", 0, 100.00, 300.00);
    controle(kControleAnteriores, "92", 5, 0, 50.00);
    controle(kControleAnteriores, "92", 6, 30.00, 0);

    const std::vector<Row> linhas = gera();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].at("SEQ"), Variant(7));
    EXPECT_EQ(linhas[0].at("GRUPO"), Variant("DE EXERCÍCIOS ANTERIORES"));
    EXPECT_EQ(linhas[0].at("SALDO_ANT"), Variant(200.00));
    // "D" marks a positive balance, even though it is made of credits in this block.
    EXPECT_EQ(linhas[0].at("TIPOANT"), Variant("D"));
    EXPECT_EQ(linhas[0].at("ENTRADAS"), Variant(50.00));
    EXPECT_EQ(linhas[0].at("SAIDAS"), Variant(30.00));
    EXPECT_EQ(linhas[0].at("SALDO"), Variant(220.00));
}

TEST_F(TEnsinoQ4Test, EachPostingLandsInTheLineOfItsAccountAndSourceGroup) {
    struct Caso {
        const char* balco;
        const char* fonte;
        int seq;  // 0: in no line
    };
    const Caso casos[] = {
        {"111110100", nullptr, 1}, {"111110200", nullptr, 2}, {"111110601", nullptr, 2},
        {"111111900", nullptr, 2}, {"111113000", nullptr, 2}, {"111115002", nullptr, 3},
        {"111115001", nullptr, 4}, {"111115003", nullptr, 4}, {"111115004", nullptr, 4},
        {"111115099", nullptr, 5}, {"111115005", nullptr, 0}, {"821110100", "01", 6},
        {"821120000", "08", 6},    {"821130000", "03", 6},    {"821110100", "91", 0},
        {"821110200", "92", 7},    {"821110200", "02", 0},
    };
    // Each case under an account of its own.
    const auto numero = [](std::size_t i) { return "C" + std::to_string(i); };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        // A separate account lets the row be found by CONTA. Its binding 261/001 is one that the
        // bank lines accept, so the binding can't be the reason why a case is missing.
        conta(numero(i), "261", "001");
        diario.lanca({{"BALCO", casos[i].balco},
                      {"UG", 1},
                      {"CONTA", numero(i)},
                      {"FONGRUPO", casos[i].fonte ? Variant(casos[i].fonte) : Variant()},
                      {"DEBIT", 10.00}});
    }
    const std::vector<Row> linhas = gera();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const std::vector<Row> doCaso = RowsWith(linhas, {{"CONTA", numero(i)}});
        if (casos[i].seq == 0) {
            EXPECT_TRUE(doCaso.empty()) << casos[i].balco;
            continue;
        }
        ASSERT_EQ(doCaso.size(), 1u) << casos[i].balco;
        EXPECT_EQ(doCaso[0].at("SEQ"), Variant(casos[i].seq)) << casos[i].balco;
    }
}

// The posting's own binding is looked at first and the account's is used when the posting has
// none. Binding 200/003 is left out of the banks, and so is a posting with no binding in either
// place, while cash keeps 200/003.
TEST_F(TEnsinoQ4Test, BanksLeaveOutBinding200Code003OfThePostingOrElseOfTheAccount) {
    conta("2003", "200", "003");
    // This account has no VINGRUPO and no VINCODIGO, for the case in which neither side gives a
    // binding.
    diario.insere("DESCON", {{"CONTA", "SEMVINC"}});
    struct Caso {
        const char* balco;
        const char* conta;
        const char* vingrupo;  // the posting's own; nullptr = none
        const char* vincodigo;
        double valor;
        bool listado;
    };
    // The listed amounts are 4.00 + 8.00 + 16.00 = 28.00. A sum of 30.00 would show that the 2.00
    // posting slipped in. A new case should take the next power of two, 64.00, to keep the sums
    // distinct.
    const Caso casos[] = {
        {kBancos, "1001", "200", "003", 1.00, false},      // own binding 200/003
        {kBancos, "2003", nullptr, nullptr, 2.00, false},  // the account's 200/003
        {kBancos, "2003", "261", "001", 4.00, true},       // own binding wins over the account's
        {kBancos, "1001", "200", "004", 8.00, true},
        {"111110100", "2003", nullptr, nullptr, 16.00, true},  // cash keeps 200/003
        {kBancos, "SEMVINC", nullptr, nullptr, 32.00, false},  // no binding at all
    };
    for (const Caso& c : casos)
        diario.lanca({{"BALCO", c.balco},
                      {"UG", 1},
                      {"CONTA", c.conta},
                      {"VINGRUPO", c.vingrupo ? Variant(c.vingrupo) : Variant()},
                      {"VINCODIGO", c.vincodigo ? Variant(c.vincodigo) : Variant()},
                      {"DEBIT", c.valor}});

    // The amounts are powers of two, so their sum tells which postings were listed.
    double listado = 0;
    for (const Row& r : gera()) listado += r.at("ENTRADAS").asDouble();
    double esperado = 0;
    for (const Caso& c : casos) esperado += c.listado ? c.valor : 0;
    // An exact comparison works because sums of small powers of two have no rounding error in a
    // double.
    EXPECT_EQ(listado, esperado);
}

// The movement cancels out: 250.00 in and 250.00 out, or 0.25 each in units of 1000. Zero is
// marked "C" both for the opening and for the closing balance, so "D" needs a balance above zero.
TEST_F(TEnsinoQ4Test, AnAccountWithOnlyMovementOpensAtZeroCreditAndAZeroBalanceIsCredit) {
    banco(10, 250.00, 0);
    banco(20, 0, 250.00);

    const std::vector<Row> linhas = gera(1000);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].at("SALDO_ANT"), Variant(0.0));
    EXPECT_EQ(linhas[0].at("TIPOANT"), Variant("C"));
    EXPECT_EQ(linhas[0].at("ENTRADAS"), Variant(0.25));
    EXPECT_EQ(linhas[0].at("SAIDAS"), Variant(0.25));
    EXPECT_EQ(linhas[0].at("SALDO"), Variant(0.0));
    EXPECT_EQ(linhas[0].at("TIPO"), Variant("C"));
}

// A single credit of kind 1 opens the account at -80.00. The amount keeps its sign next to the
// "C", and the closing balance has the same mark because nothing moved.
TEST_F(TEnsinoQ4Test, ANegativeOpeningIsCredit) {
    banco(1, 0, 80.00);
    const std::vector<Row> linhas = gera();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].at("SALDO_ANT"), Variant(-80.00));
    EXPECT_EQ(linhas[0].at("TIPOANT"), Variant("C"));
    EXPECT_EQ(linhas[0].at("TIPO"), Variant("C"));
}

}  // namespace
}  // namespace vestrana
