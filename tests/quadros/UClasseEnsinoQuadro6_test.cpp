// Catalogue QUADRO 6 (generator TEnsinoQ6): application of the entity's own
// resources in education against the 25 % minimum.
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro5.h"
#include "quadros/UClasseEnsinoQuadro6.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/plano_contas.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using namespace test::contas;
using test::JournalFixture;
using test::Row;

// Posts journal rows through `diario`, runs the generators on the same database and compares the
// rows they write. Dataset A has to come first: it returns the tax revenue, from which dataset B
// takes the minimum and dataset C its percentages.
class TEnsinoQ6Test : public ::testing::Test {
protected:
    // Tax revenue of a Quadro 1 code: updated forecast and collection.
    void receitaImposto(const char* codre, double prevista, double arrecadada) {
        // Forecast and collection are two postings on different accounts and on opposite sides,
        // the forecast debited and the collection credited. They meet again as VALOR1 and VALOR2
        // of one row of dataset A.
        diario.lanca({{"BALCO", kPrevisao}, {"CODRE", codre}, {"DEBIT", prevista}});
        diario.lanca({{"BALCO", kArrecadado}, {"CODRE", codre}, {"CREDI", arrecadada}});
    }

    // The FUNDEB retention on a state transfer (Quadro 1 line 61, negative).
    void retencaoFundeb(double prevista, double retida) {
        // The sides are the reverse of those in receitaImposto, forecast on credit and retention
        // on debit. That is why 1800 and 1600 come out as -1800 and -1600 in dataset A.
        diario.lanca({{"BALCO", kPrevisaoDeducaoFundeb}, {"CODRE", "17215001"}, {"CREDI", prevista}});
        diario.lanca({{"BALCO", kDeducaoFundeb}, {"CODRE", "17215001"}, {"DEBIT", retida}});
    }

    // FUNDEB transfers received (Quadro 5's received selection).
    void fundebRecebido(double valor) {
        // The account is the one the collected taxes use, so the revenue code, source 02 and
        // binding 261/001 are what set a FUNDEB transfer apart from a tax.
        diario.lanca({{"BALCO", kArrecadado},
                      {"CODRE", "17515001"},
                      {"FONGRUPO", "02"},
                      {"VINGRUPO", "261"},
                      {"VINCODIGO", "001"},
                      {"CREDI", valor}});
    }

    // An expense of function 12 with own resources (source 01) unless
    // `extra` says otherwise.
    void despesa(const char* catec, const char* subfuncao, const char* vingrupo, const char* vincodigo, double valor,
                 JournalFixture::Colunas extra = {}) {
        // A posting on kPago counts in all three stages: 1000.00 posted here shows as 1000.00
        // committed, liquidated and paid. A test that needs another stage passes its own BALCO in
        // `extra`.
        JournalFixture::Colunas colunas{{"BALCO", kPago},       {"CREDI", valor},           {"FONGRUPO", "01"},
                                        {"CDFUNCAO", "12"},     {"CDSUBFUNCAO", subfuncao}, {"CDCATEC", catec},
                                        {"VINGRUPO", vingrupo}, {"VINCODIGO", vincodigo}};
        // Assigning by key lets an entry of `extra` replace the default of the same column or add
        // a new column. A plain insert would leave the default in place.
        for (auto& [coluna, v] : extra) colunas[coluna] = v;
        diario.lanca(colunas);
    }

    // An appropriation stands on the debit side, so despesa gets 0 for its credit and the amount
    // goes in through DEBIT. The binding is 000/000, yet the amount is still counted, by
    // subfunction: 365 in row 2, 361 in row 1.
    void dotacao(const char* catec, const char* subfuncao, double valor, const char* fonte = "01") {
        despesa(catec, subfuncao, "000", "000", 0, {{"BALCO", kDotacaoInicial}, {"DEBIT", valor}, {"FONGRUPO", fonte}});
    }

    // A FUNDEB-funded expense: Quadro 5 dataset C row 1.
    void despesaFundeb(double valor, const char* balco = kPago) {
        // Source 02 replaces the default 01, which keeps the amount out of the own-resource rows 1
        // and 2; it acts on row 25 instead. `balco` lets a test post an expense that is committed
        // but not liquidated.
        despesa("3.1.90.11.00", "361", "261", "001", valor, {{"FONGRUPO", "02"}, {"BALCO", balco}});
    }

    // The last value is the divisor of the amounts; 1 leaves them in full units, so expected
    // figures can be read straight from the postings.
    static RunParameters parametros() { return {"2026", Date{2026, 1, 1}, test::kDataFimPadrao, 1}; }

    // Dataset A, and the tax revenue it returns.
    std::vector<Row> geraReceitas(ReceitaImpostos& receita) {
        DataSet cds;
        receita = TEnsinoQ6::GeraQuadroA(Calculo(db.connection()), parametros(), cds);
        return test::RowsOf(cds);
    }

    // Dataset C on the tax revenue of dataset A of the same period (the
    // percentage bases).
    std::vector<Row> geraDespesas() {
        const Calculo calculo(db.connection());
        DataSet receitas;
        // The rows of dataset A are thrown away here. Only the returned totals matter, since
        // dataset C divides by them: appropriations by the forecast, the three execution stages by
        // the collection.
        const ReceitaImpostos receita = TEnsinoQ6::GeraQuadroA(calculo, parametros(), receitas);
        DataSet cds;
        TEnsinoQ6::GeraQuadroC(calculo, parametros(), receita, cds);
        return test::RowsOf(cds);
    }

    // ORDEM is enough as a key in dataset C, where no value repeats. It would not be in dataset A,
    // where three rows share ORDEM 2.
    static Row linha(const std::vector<Row>& linhas, int ordem) {
        return test::OnlyRowWith(linhas, {{"ORDEM", ordem}});
    }

    // EMPENHADO, LIQUIDADO and PAGO of a row.
    static std::vector<Variant> execucao(const std::vector<Row>& linhas, int ordem) {
        // Putting the three stages in one vector lets a test check them with a single comparison
        // against valores().
        const Row r = linha(linhas, ordem);
        return {r.at("EMPENHADO"), r.at("LIQUIDADO"), r.at("PAGO")};
    }

    // Taking doubles makes a call such as valores(0, 0, 0) yield floating-point Variants, the same
    // kind as the amounts of the other expectations.
    static std::vector<Variant> valores(double empenhado, double liquidado, double pago) {
        return {Variant(empenhado), Variant(liquidado), Variant(pago)};
    }

    // `db` must stay declared before `diario`: members are built in declaration order, and the
    // journal fixture is constructed from the database.
    test::TestDatabase db;
    JournalFixture diario{db};
};

// The retention row is outside the tax revenue; the 25 % minimum is taken on
// own taxes and the two transfer lines only.
TEST_F(TEnsinoQ6Test, TaxRevenueRetentionAndTheMinimumOf25Percent) {
    receitaImposto("11125001", 10000.00, 8000.00);  // own tax (line 2)
    receitaImposto("17115101", 4000.00, 3000.00);   // Union transfer (line 31)
    receitaImposto("17215001", 6000.00, 5000.00);   // State transfer (line 40)
    retencaoFundeb(1800.00, 1600.00);

    ReceitaImpostos receita;
    const std::vector<Row> a = geraReceitas(receita);
    // The rows are compared by position, because ORDEM 2 stands on both transfer rows and on the
    // retention row and cannot identify one of them.
    const std::vector<Row> esperado{
        {{"ORDEM", 1}, {"SUBGRUPO", "RECEITAS"}, {"TITULO", "Próprios"}, {"VALOR1", 10000.00}, {"VALOR2", 8000.00}},
        {{"ORDEM", 2},
         {"SUBGRUPO", "RECEITAS"},
         {"TITULO", "Transferências da União"},
         {"VALOR1", 4000.00},
         {"VALOR2", 3000.00}},
        {{"ORDEM", 2},
         {"SUBGRUPO", "RECEITAS"},
         {"TITULO", "Transferências do Estado"},
         {"VALOR1", 6000.00},
         {"VALOR2", 5000.00}},
        {{"ORDEM", 2},
         {"SUBGRUPO", "RETENÇÃO"},
         {"TITULO", "Retenções ao FUNDEB"},
         {"VALOR1", -1800.00},
         {"VALOR2", -1600.00}},
    };
    // A wrong row count has to end the test here; the loop below indexes both vectors with the
    // same `i`.
    ASSERT_EQ(a.size(), esperado.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].at("GRUPO"), Variant("RECEITAS DE IMPOSTOS"));
        for (const auto& [campo, valor] : esperado[i]) EXPECT_EQ(a[i].at(campo), valor) << i << " " << campo;
    }
    // 10000 + 4000 + 6000 = 20000 forecast and 8000 + 3000 + 5000 = 16000 collected. Subtracting
    // the retention would give 18200 and 14400 instead.
    EXPECT_DOUBLE_EQ(receita.prevista.valor, 20000.00);
    EXPECT_DOUBLE_EQ(receita.arrecadada.valor, 16000.00);

    DataSet minimo;
    // Dataset B needs no database access, just the two totals: 25 % of 20000 is 5000 and 25 % of
    // 16000 is 4000. The whole row is compared, so an added field would fail the check as well.
    TEnsinoQ6::GeraQuadroB(receita, minimo);
    const std::vector<Row> b = test::RowsOf(minimo);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], (Row{{"ORDEM", 1},
                         {"GRUPO", "APLICAÇÃO MÍNIMA CONSTITUCIONAL"},
                         {"COLUNA1", "Prev. Atualizada (no Exer)"},
                         {"COLUNA2", "Até Período (Arrec.)"},
                         {"VALOR1", 5000.00},
                         {"VALOR2", 4000.00}}));
}

TEST_F(TEnsinoQ6Test, ExpensesDeductionsAndNetRowsInTheirOrderWithPercentagesOfTheTaxRevenue) {
    // Forecast and collection differ on purpose, 20000 against 10000, so a percentage taken on the
    // wrong base shows up as half or double the expected one.
    receitaImposto("11125001", 20000.00, 10000.00);
    retencaoFundeb(1800.00, 1600.00);
    dotacao("3.3.90.39.00", "365", 5000.00);
    despesa("3.3.90.39.00", "365", "211", "001", 1000.00);  // infant education
    despesa("3.1.90.11.00", "361", "220", "001", 2000.00);  // fundamental education
    // Raises the committed stage alone: row 1 shows 2000 + 150 = 2150 committed but still 2000
    // liquidated and paid.
    despesa("3.1.90.11.00", "361", "220", "001", 150.00, {{"BALCO", kEmpenhadoALiquidar}});
    // Two yields of the same revenue code and source follow, and the binding decides the deduction
    // row: 211 leads to row 20 (infant), 221 to row 10 (fundamental).
    diario.lanca({{"BALCO", kArrecadado},
                  {"CODRE", "13210001"},
                  {"FONGRUPO", "01"},
                  {"VINGRUPO", "211"},
                  {"VINCODIGO", "001"},
                  {"CREDI", 30.00}});
    diario.lanca({{"BALCO", kArrecadado},
                  {"CODRE", "13210001"},
                  {"FONGRUPO", "01"},
                  {"VINGRUPO", "221"},
                  {"VINCODIGO", "001"},
                  {"CREDI", 20.00}});

    const std::vector<Row> c = geraDespesas();

    std::vector<int> ordens;
    for (const Row& r : c) {
        ordens.push_back(r.at("ORDEM").asInt());
        EXPECT_EQ(r.at("QUADRO"), Variant(6));
    }
    // ORDEM is not ascending in the output. Infant education precedes fundamental in each block: 2
    // before 1, 20 before 10, 31 before 30. The list pins that emission order, so the rows must
    // not be sorted before this check.
    EXPECT_EQ(ordens, (std::vector<int>{2, 1, 3, 20, 10, 25, 31, 30, 32}));

    const Row infantil = linha(c, 2);
    EXPECT_EQ(infantil.at("GRUPO"), Variant("DESPESAS TOTAIS"));
    EXPECT_EQ(infantil.at("SUBGRUPO"), Variant("TOTAL"));
    EXPECT_EQ(infantil.at("TITULO"), Variant("EDUCAÇÃO INFANTIL"));
    EXPECT_EQ(infantil.at("DOTACAO"), Variant(5000.00));
    EXPECT_EQ(infantil.at("DOTACAO_PER"), Variant(25.00));  // of the forecast 20000
    EXPECT_EQ(execucao(c, 2), valores(1000.00, 1000.00, 1000.00));
    EXPECT_EQ(infantil.at("EMPENHADO_PER"), Variant(10.00));  // of the collection 10000
    EXPECT_EQ(execucao(c, 1), valores(2150.00, 2000.00, 2000.00));

    // The retention counts as an application, without its sign.
    const Row retencao = linha(c, 3);
    EXPECT_EQ(retencao.at("TITULO"), Variant("RETENÇÃO AO FUNDEB"));
    EXPECT_EQ(retencao.at("DOTACAO"), Variant(1800.00));
    EXPECT_EQ(execucao(c, 3), valores(1600.00, 1600.00, 1600.00));
    EXPECT_EQ(retencao.at("PAGO_PER"), Variant(16.00));

    const Row ganhosInfantil = linha(c, 20);
    EXPECT_EQ(ganhosInfantil.at("GRUPO"), Variant("DEDUÇÕES"));
    EXPECT_EQ(ganhosInfantil.at("SUBGRUPO"), Variant("ENSINO INFANTIL"));
    EXPECT_EQ(ganhosInfantil.at("TITULO"), Variant("(-) Ganhos de Aplicações Financeiras"));
    // Deductions have no appropriation, so both fields are null and not zero. A total row without
    // appropriation differs: it carries 0.00.
    EXPECT_TRUE(ganhosInfantil.at("DOTACAO").isNull());
    EXPECT_TRUE(ganhosInfantil.at("DOTACAO_PER").isNull());
    EXPECT_EQ(execucao(c, 20), valores(30.00, 30.00, 30.00));
    EXPECT_EQ(linha(c, 10).at("SUBGRUPO"), Variant("ENSINO FUNDAMENTAL"));
    EXPECT_EQ(execucao(c, 10), valores(20.00, 20.00, 20.00));

    const Row retidoNaoAplicado = linha(c, 25);
    EXPECT_EQ(retidoNaoAplicado.at("SUBGRUPO"), Variant("FUNDEB RETIDO E NÃO APLICADO NO RETORNO"));
    EXPECT_EQ(retidoNaoAplicado.at("TITULO"), Variant("FUNDEB RETIDO E NÃO APLICADO NO RETORNO"));
    // No FUNDEB received (a loss) and no FUNDEB expense: nothing of 0 unapplied.
    EXPECT_EQ(execucao(c, 25), valores(0, 0, 0));

    // Net rows are the totals less their deductions, stage by stage: 1000 - 30 = 970 for infant
    // education, 2150 - 20 = 2130 and 2000 - 20 = 1980 for fundamental, 1600 - 0 = 1600 for the
    // retention.
    EXPECT_EQ(execucao(c, 31), valores(970.00, 970.00, 970.00));
    EXPECT_EQ(execucao(c, 30), valores(2130.00, 1980.00, 1980.00));
    EXPECT_EQ(execucao(c, 32), valores(1600.00, 1600.00, 1600.00));
    const Row liquidaFundamental = linha(c, 30);
    EXPECT_EQ(liquidaFundamental.at("GRUPO"), Variant("DESPESAS LÍQUIDAS"));
    EXPECT_EQ(liquidaFundamental.at("SUBGRUPO"), Variant("TOTAL"));
    EXPECT_EQ(liquidaFundamental.at("TITULO"), Variant("ENSINO FUNDAMENTAL"));
    EXPECT_TRUE(liquidaFundamental.at("DOTACAO").isNull());
    // Taken on the net amount, 2130 of 10000; the total of 2150 would give 21.50.
    EXPECT_EQ(liquidaFundamental.at("EMPENHADO_PER"), Variant(21.30));
}

// Which own-resource expenses count in infant and in fundamental education.
TEST_F(TEnsinoQ6Test, BindingsAndExclusionsOfInfantAndFundamentalEducation) {
    // Each expense is a different power of two, so a sum tells exactly which postings were
    // counted. 257 can only be 1 + 256 and 520 can only be 8 + 512. A new case should take the
    // next power, 1024.
    despesa("3.3.90.39.00", "365", "211", "001", 1.00);                          // 211 with a code beginning 00
    despesa("3.3.90.39.00", "365", "211", "010", 2.00);                          // ... not with 010
    despesa("3.3.90.59.00", "365", "211", "001", 4.00);                          // excluded from infant education
    despesa("3.3.90.59.00", "361", "220", "001", 8.00);                          // counted in fundamental education
    despesa("3.1.90.01.00", "361", "220", "001", 16.00);                         // retirement: neither
    despesa("3.1.90.03.00", "365", "211", "001", 32.00);                         // pensions: neither
    despesa("3.3.90.39.00", "361", "220", "001", 64.00, {{"FONGRUPO", "02"}});   // FUNDEB source: neither
    despesa("3.3.90.39.00", "361", "220", "001", 128.00, {{"CDFUNCAO", "10"}});  // health: neither
    despesa("3.3.90.39.00", "367", "240", "001", 256.00);  // infant through 240 in subfunction 367
    despesa("3.3.90.39.00", "366", "200", "001", 512.00);  // 200 in 366: fundamental only
    // The three appropriations can be told apart in the same way: just the 1000 passes, the 2000
    // falls out by its category and the 4000 by its source.
    dotacao("3.3.90.39.00", "361", 1000.00);
    dotacao("3.1.90.01.00", "361", 2000.00);  // retirement is not appropriation either
    dotacao("3.3.90.39.00", "361", 4000.00, "02");

    const std::vector<Row> c = geraDespesas();

    EXPECT_EQ(linha(c, 2).at("PAGO"), Variant(1.00 + 256.00));
    EXPECT_EQ(linha(c, 1).at("PAGO"), Variant(8.00 + 512.00));
    EXPECT_EQ(linha(c, 1).at("DOTACAO"), Variant(1000.00));
    EXPECT_EQ(linha(c, 2).at("DOTACAO"), Variant(0.00));
}

// Row 25: with a FUNDEB gain what the FUNDEB expenses did not reach of the
// retention; with a loss, of the transfers received. Row 32 subtracts it
// from the retention, column by column.
struct CasoRetidoNaoAplicado {
    // Also becomes the suffix of the test name, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* nome;
    // Compared with `retido`, this decides between gain and loss.
    double recebido;
    double retido;
    double aplicado;
    // Expected row 25. In the four cases it equals the smaller of `recebido` and `retido`, less
    // `aplicado`, and never falls below zero.
    double naoAplicado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. It makes a failure show the case name in place of raw bytes.
void PrintTo(const CasoRetidoNaoAplicado& caso, std::ostream* os) { *os << caso.nome; }

// The base fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class TEnsinoQ6RetidoNaoAplicado : public TEnsinoQ6Test, public ::testing::WithParamInterface<CasoRetidoNaoAplicado> {};

TEST_P(TEnsinoQ6RetidoNaoAplicado, ComparesTheFundebExpensesWithTheRetentionOrTheTransfers) {
    const CasoRetidoNaoAplicado& caso = GetParam();
    retencaoFundeb(caso.retido, caso.retido);
    fundebRecebido(caso.recebido);
    despesaFundeb(caso.aplicado);

    const std::vector<Row> c = geraDespesas();

    EXPECT_EQ(execucao(c, 25), valores(caso.naoAplicado, caso.naoAplicado, caso.naoAplicado));
    const double liquida = caso.retido - caso.naoAplicado;
    EXPECT_EQ(execucao(c, 32), valores(liquida, liquida, liquida));
}

// The second and third cases tell the two bases apart. With a gain, 1200 applied covers the 1000
// retained, though 300 of the 1500 received is left. With a loss, 950 covers the 900 received,
// though 50 of the retention is left. Both must give 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, TEnsinoQ6RetidoNaoAplicado,
    ::testing::Values(CasoRetidoNaoAplicado{"GainRetentionAboveExpenses", 1500.00, 1000.00, 800.00, 200.00},
                      CasoRetidoNaoAplicado{"GainRetentionBelowExpenses", 1500.00, 1000.00, 1200.00, 0.00},
                      CasoRetidoNaoAplicado{"LossTransfersBelowExpenses", 900.00, 1000.00, 950.00, 0.00},
                      CasoRetidoNaoAplicado{"LossTransfersAboveExpenses", 900.00, 1000.00, 850.00, 50.00}),
    [](const auto& info) { return std::string(info.param.nome); });

// Committed expenses are 800 + 100 = 900 and leave 100 of the 1000 retained; liquidated and paid
// are 800 and leave 200. Row 32 then has 1000 - 100 = 900 and twice 1000 - 200 = 800.
TEST_F(TEnsinoQ6Test, RetainedAndNotAppliedGoesColumnByColumn) {
    retencaoFundeb(1000.00, 1000.00);
    fundebRecebido(1500.00);
    despesaFundeb(800.00);
    despesaFundeb(100.00, kEmpenhadoALiquidar);  // committed, not yet liquidated

    const std::vector<Row> c = geraDespesas();

    EXPECT_EQ(execucao(c, 25), valores(100.00, 200.00, 200.00));
    EXPECT_EQ(execucao(c, 32), valores(900.00, 800.00, 800.00));
}

// The nine rows appear even without postings. With a tax revenue of zero there is nothing to
// divide by, so the percentages are null while the amounts are 0.00.
TEST_F(TEnsinoQ6Test, NoPostingsGiveZeroAmountsAndBlankPercentages) {
    const std::vector<Row> c = geraDespesas();
    ASSERT_EQ(c.size(), 9u);
    for (const Row& r : c) {
        EXPECT_EQ(r.at("PAGO"), Variant(0.00)) << r.at("ORDEM").asInt();
        for (const char* campo : {"DOTACAO_PER", "EMPENHADO_PER", "LIQUIDADO_PER", "PAGO_PER"})
            EXPECT_TRUE(r.at(campo).isNull()) << r.at("ORDEM").asInt() << " " << campo;
    }
}

}  // namespace
}  // namespace vestrana
