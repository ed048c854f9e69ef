/*
 * Posts appropriations and expenses of an education budget line into a test database, runs
 * TEnsinoQ3::GeraQuadro and checks which rows come out and what their five amount columns hold.
 * SetUp inserts the budget line, despesa posts against it, and gera builds the rows from all that
 * was posted before the call. The origin passed to gera matters: "3" is the printed quadro, which
 * leaves out some expenses that a run with "" keeps.
 */
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro3.h"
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

// An ordinary budget line of education: function 12, subfunction 361, modality 90.
const int kFicha = 1;

class TEnsinoQ3Test : public ::testing::Test {
protected:
    // The postings of despesa name no function, subfunction or category, so they take 12, 361 and
    // 3.1.90.11.00 from this budget line unless a test gives others.
    void SetUp() override {
        diario.insere("DESDIS", {{"FICHA", kFicha}, {"FUNCAO", "12"}, {"SUBFUNCAO", "361"},
                                 {"CATEC", "3.1.90.11.00"}, {"MODALIDADE", 90}});
    }

    // An expense posting of the budget line, by default under binding 212/001
    // and source 02; `extra` names other columns or replaces these.
    void despesa(const char* balco, double debito, double credito, JournalFixture::Colunas extra = {}) {
        JournalFixture::Colunas colunas{{"BALCO", balco},        {"DEBIT", debito},     {"CREDI", credito},
                                        {"FICHA_DES", kFicha},   {"FONGRUPO", "02"},    {"VINGRUPO", "212"},
                                        {"VINCODIGO", "001"}};
        // Assigning replaces a default as well as adding a column, so {"FICHA_DES", Variant()}
        // makes a posting without a budget line.
        for (auto& [coluna, valor] : extra) colunas[coluna] = valor;
        diario.lanca(colunas);
    }

    // The dataset is local, so two calls in one test share the database but no rows.
    std::vector<Row> gera(const std::string& origem, int divisor = 1) {
        const RunParameters parametros{"2026", Date{2026, 1, 1}, test::kDataFimPadrao, divisor};
        DataSet cds{"cdsQ3"};
        TEnsinoQ3::GeraQuadro(Calculo(db.connection()), parametros, cds, origem);
        return test::RowsOf(cds);
    }

    // diario is built from db, so db has to be declared first.
    test::TestDatabase db;
    JournalFixture diario{db};
};

// The expense accounts hold successive stages, and a column adds up its own stage and the later
// ones. Committed is 200.00 + 200.00 + 400.00 = 800.00, liquidated is 200.00 + 400.00 = 600.00 and
// paid is 400.00. The updated appropriation is 1000.00 + 200.00 = 1200.00.
TEST_F(TEnsinoQ3Test, FiveColumnsOfOneExpenseWithItsNames) {
    diario.insere("TABSUBFUNCAO", {{"SUBFUNCAO", "361"}, {"NOME", "ENSINO FUNDAMENTAL"}});
    diario.insere("TABCATEC", {{"CATEC", "3.1.90.11.00"}, {"NOME", "VENCIMENTOS E VANTAGENS FIXAS"}});
    diario.insere("FONGRUPO", {{"FONGRUPO", "02"}, {"FONGRUPODESC", "TRANSFERENCIAS ESTADUAIS"}});
    diario.insere("VINCODIGO", {{"VINGRUPO", "212"}, {"VINCODIGO", "001"}, {"VINCODIGONOME", "QSE"}});
    despesa(kDotacaoInicial, 1000.00, 0);
    despesa(kCreditoAdicional, 200.00, 0);
    // If this were counted, ATUALIZADO would be 1700.00.
    despesa("522130100", 500.00, 0);  // 52213: not in the updated appropriation
    despesa(kEmpenhadoALiquidar, 0, 200.00);
    despesa(kLiquidadoAPagar, 0, 200.00);
    despesa(kPago, 0, 400.00);
    // With this the paid column would be 450.00, and with the next posting the initial
    // appropriation would be 1070.00.
    despesa(kPago, 0, 50.00, {{"IE", 34}});  // kind 34 counts nowhere
    despesa(kDotacaoInicial, 70.00, 0, {{"IE", 34}});

    const std::vector<Row> linhas = gera("3");
    ASSERT_EQ(linhas.size(), 1u);
    const Row& r = linhas[0];
    EXPECT_EQ(r.at("QUADRO"), Variant(1));
    EXPECT_EQ(r.at("SEQ"), Variant(1));
    EXPECT_EQ(r.at("TITULO"), Variant("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO"));
    EXPECT_EQ(r.at("FUNCAO"), Variant("12"));
    EXPECT_EQ(r.at("SUBFUNCAO"), Variant("361"));
    // Despite the column's name, this is the name of the subfunction, from TABSUBFUNCAO.
    EXPECT_EQ(r.at("FUNCAONOME"), Variant("ENSINO FUNDAMENTAL"));
    EXPECT_EQ(r.at("FONGRUPODESC"), Variant("TRANSFERENCIAS ESTADUAIS"));
    EXPECT_EQ(r.at("VINCODIGONOME"), Variant("QSE"));
    EXPECT_EQ(r.at("CATEC"), Variant("3.1.90.11.00"));
    EXPECT_EQ(r.at("NOME"), Variant("VENCIMENTOS E VANTAGENS FIXAS"));
    EXPECT_EQ(r.at("INICIAL"), Variant(1000.00));
    EXPECT_EQ(r.at("ATUALIZADO"), Variant(1200.00));
    EXPECT_EQ(r.at("EMPENHADO"), Variant(800.00));
    EXPECT_EQ(r.at("LIQUIDADO"), Variant(600.00));
    EXPECT_EQ(r.at("PAGO"), Variant(400.00));
}

// Within function 12, subfunctions 361 to 368 go to block 1 and the listed others to block 2. The
// cases 360 and 369 sit just outside the range and belong to neither, and 364 drops out because
// its function is 10.
TEST_F(TEnsinoQ3Test, TheSubfunctionChoosesTheBlock) {
    struct Caso {
        const char* subfuncao;
        const char* funcao;
        int quadro;  // 0: in neither block
    };
    // No subfunction is repeated, because the rows are looked up by SUBFUNCAO alone.
    const Caso casos[] = {
        {"361", "12", 1}, {"365", "12", 1}, {"368", "12", 1}, {"360", "12", 0}, {"369", "12", 0},
        {"306", "12", 2}, {"122", "12", 2}, {"128", "12", 2}, {"781", "12", 2}, {"785", "12", 2},
        {"364", "10", 0},  // not education
    };
    // The posting's own CDSUBFUNCAO and CDFUNCAO win over the 361 and 12 of the budget line, so
    // one budget line serves all cases.
    for (const Caso& c : casos)
        despesa(kEmpenhadoALiquidar, 0, 100.00, {{"CDSUBFUNCAO", c.subfuncao}, {"CDFUNCAO", c.funcao}});

    const std::vector<Row> linhas = gera("");
    for (const Caso& c : casos) {
        const std::vector<Row> doCaso = RowsWith(linhas, {{"SUBFUNCAO", c.subfuncao}});
        if (c.quadro == 0) {
            EXPECT_TRUE(doCaso.empty()) << c.subfuncao;
            continue;
        }
        ASSERT_EQ(doCaso.size(), 1u) << c.subfuncao;
        EXPECT_EQ(doCaso[0].at("QUADRO"), Variant(c.quadro)) << c.subfuncao;
        // The line number follows from the block: 1 in block 1 and 3 in block 2.
        EXPECT_EQ(doCaso[0].at("SEQ"), Variant(c.quadro == 1 ? 1 : 3)) << c.subfuncao;
        EXPECT_EQ(doCaso[0].at("EMPENHADO"), Variant(100.00)) << c.subfuncao;
    }
}

// Three postings of 10.00, 20.00 and 30.00 take their keys from three different places, so the
// amount on a row tells which source was used.
TEST_F(TEnsinoQ3Test, KeysComeFromThePostingThenTheBudgetLineThenTheCommitment) {
    // The second part of CFPRO_ANT gives the subfunction, 367, and the first gives the function,
    // 12. PKEMP 7 links the commitment to the posting below.
    diario.insere("DESPES", {{"PKEMP", 7}, {"CATEC_ANT", "3.3.90.30.00"}, {"CFPRO_ANT", "12.367.0010.2001"}});
    despesa(kEmpenhadoALiquidar, 0, 10.00, {{"CDSUBFUNCAO", "362"}, {"CDCATEC", "3.3.90.39.00"}});
    despesa(kEmpenhadoALiquidar, 0, 20.00);  // the budget line's 361 and 3.1.90.11.00
    // The budget line has to be cleared here, as it would otherwise be used before the commitment.
    despesa(kEmpenhadoALiquidar, 0, 30.00, {{"FICHA_DES", Variant()}, {"PKEMP", 7}});

    const std::vector<Row> linhas = gera("");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(RowsWith(linhas, {{"SUBFUNCAO", "362"}, {"CATEC", "3.3.90.39.00"}}).at(0).at("EMPENHADO"),
              Variant(10.00));
    EXPECT_EQ(RowsWith(linhas, {{"SUBFUNCAO", "361"}, {"CATEC", "3.1.90.11.00"}}).at(0).at("EMPENHADO"),
              Variant(20.00));
    EXPECT_EQ(RowsWith(linhas, {{"FUNCAO", "12"}, {"SUBFUNCAO", "367"}, {"CATEC", "3.3.90.30.00"}})
                  .at(0)
                  .at("EMPENHADO"),
              Variant(30.00));
}

// Each binding gets an appropriation of 500.00 and an expense of 300.00. The appropriation keeps
// the row in the result even where the expense doesn't count, so the test can tell an amount of
// 0.0 from a missing row.
TEST_F(TEnsinoQ3Test, ExpensesCountOnlyUnderEducationBindingsWhileAppropriationsCountUnderAny) {
    struct Caso {
        const char* vinculo;  // "" = none
        bool despesaConta;
    };
    const Caso casos[] = {{"100", false}, {"500", false}, {"", false}, {"112", true}, {"113", true},
                          {"262", true},  {"312", true},  {"800", true}, {"901", true}};
    for (const Caso& c : casos) {
        const Variant vinculo = *c.vinculo ? Variant(c.vinculo) : Variant();
        despesa(kDotacaoInicial, 500.00, 0, {{"VINGRUPO", vinculo}});
        despesa(kEmpenhadoALiquidar, 0, 300.00, {{"VINGRUPO", vinculo}});
    }
    const std::vector<Row> linhas = gera("3");
    for (const Caso& c : casos) {
        // A posting without a binding is listed under group "000".
        const std::vector<Row> doCaso = RowsWith(linhas, {{"VINGRUPO", *c.vinculo ? c.vinculo : "000"}});
        ASSERT_EQ(doCaso.size(), 1u) << c.vinculo;
        EXPECT_EQ(doCaso[0].at("INICIAL"), Variant(500.00)) << c.vinculo;
        EXPECT_EQ(doCaso[0].at("EMPENHADO"), Variant(c.despesaConta ? 300.00 : 0.0)) << c.vinculo;
    }
}

// The printed quadro drops payments of category 3.3.90.47.12, of modalities 71, 73 and 74, and
// those with no budget line. A run with origin "" shows them all. Every payment has a category of
// its own, so it can be found by CATEC.
TEST_F(TEnsinoQ3Test, PrintedQuadro3LeavesOutExpensesThatOtherCallersKeep) {
    diario.insere("DESDIS", {{"FICHA", 71}, {"FUNCAO", "12"}, {"SUBFUNCAO", "361"}, {"CATEC", "3.3.71.70.00"},
                             {"MODALIDADE", 71}});
    diario.insere("DESDIS", {{"FICHA", 73}, {"FUNCAO", "12"}, {"SUBFUNCAO", "361"}, {"CATEC", "3.3.73.70.00"},
                             {"MODALIDADE", 73}});
    diario.insere("DESDIS", {{"FICHA", 74}, {"FUNCAO", "12"}, {"SUBFUNCAO", "361"}, {"CATEC", "3.3.74.70.00"},
                             {"MODALIDADE", 74}});
    // Its budget line has modality 90, so it is the category that excludes this one.
    despesa(kPago, 0, 10.00, {{"CDCATEC", "3.3.90.47.12"}});
    despesa(kPago, 0, 20.00, {{"FICHA_DES", 71}});
    despesa(kPago, 0, 30.00, {{"FICHA_DES", 73}});
    despesa(kPago, 0, 40.00, {{"FICHA_DES", 74}});
    // Without a budget line: subfunction and category given on the posting.
    despesa(kPago, 0, 50.00, {{"FICHA_DES", Variant()}, {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"},
                              {"CDCATEC", "3.3.90.36.00"}});
    despesa(kPago, 0, 60.00);  // modality 90: kept by both
    // This appropriation isn't dropped, so the row of 3.3.74.70.00 remains in the printed quadro
    // with INICIAL 70.00 and PAGO 0.0, while the other four categories have no row.
    despesa(kDotacaoInicial, 70.00, 0, {{"FICHA_DES", 74}});

    const std::vector<std::pair<std::string, double>> pagos{
        {"3.3.90.47.12", 10.00}, {"3.3.71.70.00", 20.00}, {"3.3.73.70.00", 30.00},
        {"3.3.74.70.00", 40.00}, {"3.3.90.36.00", 50.00}};
    // Returns a null Variant when the category has no row, which keeps "no row" apart from "a row
    // with nothing paid". The comparisons below depend on that difference.
    const auto pagoDe = [](const std::vector<Row>& linhas, const std::string& categoria) {
        const std::vector<Row> doCaso = RowsWith(linhas, {{"CATEC", categoria}});
        return doCaso.empty() ? Variant() : doCaso.at(0).at("PAGO");
    };

    const std::vector<Row> impresso = gera("3");
    for (const auto& [categoria, valor] : pagos) {
        const Variant esperado = categoria == "3.3.74.70.00" ? Variant(0.0) : Variant();  // its appropriation stays
        EXPECT_EQ(pagoDe(impresso, categoria), esperado) << categoria;
    }
    EXPECT_EQ(pagoDe(impresso, "3.1.90.11.00"), Variant(60.00));
    EXPECT_EQ(RowsWith(impresso, {{"CATEC", "3.3.74.70.00"}}).at(0).at("INICIAL"), Variant(70.00));

    // The next run of another caller sets the condition anew and keeps them all.
    const std::vector<Row> outro = gera("");
    for (const auto& [categoria, valor] : pagos) EXPECT_EQ(pagoDe(outro, categoria), Variant(valor)) << categoria;
    EXPECT_EQ(pagoDe(outro, "3.1.90.11.00"), Variant(60.00));
}

}  // namespace
}  // namespace vestrana
