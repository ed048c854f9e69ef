/*
 * Checks TEnsinoQ51 by posting journal entries into a test database, running the generators and
 * comparing the rows they fill. Dataset A gives the resources to apply, B the spending with its
 * percentages of those resources, and C what remains of A after B's net spending. The results feed
 * one another in that order, so the tests of B and C go through the catalogue entry, while A can
 * also be generated alone. Expected amounts are sums of chosen postings, so a posting that is
 * wrongly selected or dropped changes a known figure.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro51.h"
#include "quadros/catalogo_quadros.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/plano_contas.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using namespace test::contas;
using test::JournalFixture;
using test::Row;

class TEnsinoQ51Test : public ::testing::Test {
protected:
    // An opening balance of FUNDEF money left by earlier years.
    void saldo(double valor, const Date& data, JournalFixture::Colunas extra = {}) {
        // IE 2 marks an opening posting, and the balance sits on the debit side. The defaults meet
        // the whole selection of dataset A, which lets a test break one condition at a time
        // through `extra`.
        JournalFixture::Colunas colunas{{"BALCO", kSaldoFundef}, {"DEBIT", valor},    {"DATAE", data},     {"IE", 2},
                                        {"CDFUNCAO", "12"},      {"VINGRUPO", "251"}, {"VINCODIGO", "001"}};
        // Indexing replaces a default that is present and adds a column that is not: {"VINGRUPO",
        // "254"} moves the balance to another group and leaves the other six columns alone.
        for (auto& [coluna, v] : extra) colunas[coluna] = v;
        diario.lanca(colunas);
    }

    // A yield is a credit, and its binding group decides whether it counts: the tests expect 253
    // in dataset A and 220 left out.
    void rendimento(const char* vingrupo, double valor) {
        diario.lanca({{"BALCO", "621200000"},
                      {"CODRE", "13210101"},
                      {"FONGRUPO", "02"},
                      {"VINGRUPO", vingrupo},
                      {"VINCODIGO", "001"},
                      {"CREDI", valor}});
    }

    // An expense of function 12, by default from FUNDEB sources (02).
    void despesa(const char* catec, const char* subfuncao, const char* vingrupo, double valor,
                 const char* fongrupo = "02", const char* balco = kPago) {
        // Comparing through std::string compares the text; two const char* would compare
        // addresses. The result picks the side of the posting: an appropriation is a debit, an
        // execution a credit.
        const bool dotacao = balco == std::string(kDotacaoInicial);
        diario.lanca({{"BALCO", balco},
                      {dotacao ? "DEBIT" : "CREDI", valor},
                      {"FONGRUPO", fongrupo},
                      {"CDFUNCAO", "12"},
                      {"CDSUBFUNCAO", subfuncao},
                      {"CDCATEC", catec},
                      {"VINGRUPO", vingrupo},
                      {"VINCODIGO", "001"}});
    }

    // The exercise year is passed as text, apart from the dates, because dataset A derives its 31
    // January cut-off from it and not from `fim`.
    static RunParameters parametros(int divisor = 1, const Date& fim = test::kDataFimPadrao) {
        return {"2026", Date{2026, 1, 1}, fim, divisor};
    }

    // Runs dataset A alone and drops the total that GeraQuadroA returns; a test that needs the
    // total calls the generator itself.
    std::vector<Row> geraA(int divisor = 1) {
        DataSet cds;
        TEnsinoQ51::GeraQuadroA(Calculo(db.connection()), parametros(divisor), cds);
        return test::RowsOf(cds);
    }

    // Datasets A, B and C as the catalogue runs them: B on A's resources to
    // apply, C on both results.
    std::vector<std::vector<Row>> geraTodos() {
        // The holder is built from the entry's own dataset list, so the names looked up below must
        // be among those the catalogue declares.
        DataSetsDoQuadro dataSets(BuscaQuadro("5.1").dataSets);
        BuscaQuadro("5.1").gera(Calculo(db.connection()), parametros(), dataSets);
        return {test::RowsOf(dataSets["cdsQ51A"]), test::RowsOf(dataSets["cdsQ51B"]),
                test::RowsOf(dataSets["cdsQ51C"])};
    }

    // ORDEM is not unique in dataset B: 11 and 21 each appear twice. `qual` counts from zero among
    // the rows with the same ORDEM, so linha(b, 21, 1) is the second deduction of "OUTRAS".
    static Row linha(const std::vector<Row>& linhas, int ordem, std::size_t qual = 0) {
        return test::RowWith(linhas, {{"ORDEM", ordem}}, qual);
    }

    static std::vector<double> valores(const std::vector<Row>& linhas) {
        std::vector<double> lista;
        for (const Row& r : linhas) lista.push_back(r.at("VALOR").asDouble());
        return lista;
    }

    // `db` must stay declared before `diario`, which is constructed from it. GoogleTest builds a
    // new fixture object for each test, so postings do not carry over.
    test::TestDatabase db;
    JournalFixture diario{db};
};

// The balance is taken at 31 January of the exercise year from opening
// postings of function 12 under groups 250 to 253, whatever the period.
TEST_F(TEnsinoQ51Test, SaldoEm31DeJaneiroMaisRendimento) {
    saldo(1000.00, Date{2026, 1, 31});
    saldo(500.00, Date{2026, 2, 1});                 // after 31 January
    saldo(300.00, Date{2026, 1, 20}, {{"IE", 10}});  // not an opening posting
    saldo(70.00, Date{2026, 1, 20}, {{"VINGRUPO", "254"}});
    saldo(90.00, Date{2026, 1, 20}, {{"CDFUNCAO", "10"}});
    // The cut-off is only an upper limit: a posting of the previous year still counts, under the
    // last group of the range. The balance is therefore 1000.00 + 200.00 = 1200.00.
    saldo(200.00, Date{2025, 12, 31}, {{"VINGRUPO", "253"}});
    rendimento("253", 40.00);
    rendimento("220", 15.00);  // not FUNDEF money

    // The period ends first on the cut-off date and then at year end. Both runs must give the same
    // rows, so the posting of 1 February stays out even when the period includes it.
    for (const Date& fim : {Date{2026, 1, 31}, Date{2026, 12, 31}}) {
        DataSet cds;
        const Montante total = TEnsinoQ51::GeraQuadroA(Calculo(db.connection()), parametros(1, fim), cds);
        const std::vector<Row> a = test::RowsOf(cds);
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(valores(a), (std::vector<double>{1200.00, 40.00, 1240.00})) << fim.toString();
        EXPECT_EQ(a[0].at("TITULO"), Variant("SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES"));
        EXPECT_EQ(a[2].at("TITULO"), Variant("TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO"));
        EXPECT_DOUBLE_EQ(total.valor, 1240.00);
    }

    // The unit divides each amount: 1200.00, 40.00 and 1240.00 become 1.20, 0.04 and 1.24.
    EXPECT_EQ(valores(geraA(1000)), (std::vector<double>{1.20, 0.04, 1.24}));
}

// The year enters a date of the statement: anything but four digits is
// refused with a message, and nothing reaches the database.
TEST_F(TEnsinoQ51Test, AnoDoExercicioInvalido) {
    // The third value begins with a valid year and the last has four characters, so neither a
    // check of the prefix nor one of the length alone would refuse them all.
    for (const std::string ano : {"", "26", "2026') OR (1=1", "20a6"}) {
        const RunParameters invalidos{ano, Date{2026, 1, 1}, Date{2026, 12, 31}, 1};
        DataSet cds;
        try {
            TEnsinoQ51::GeraQuadroA(Calculo(db.connection()), invalidos, cds);
            // Reached only if no exception was thrown. ADD_FAILURE does not end the test, so the
            // remaining years are still tried.
            ADD_FAILURE() << "accepted \"" << ano << "\"";
        } catch (const AppError& erro) {
            EXPECT_EQ(std::string(erro.what()), "Ano do exercício inválido: \"" + ano + "\"");
        }
    }
}

// What each row selects: "TOTAL" only by binding, "MAGISTÉRIO" only in
// subfunction 361; the pension of the other bindings from any source;
// 3.1.90.92.31 deducted only under "MAGISTÉRIO".
TEST_F(TEnsinoQ51Test, AplicacaoNoExercicio) {
    saldo(1000.00, Date{2026, 1, 31});
    despesa("3.1.90.11.00", "361", "251", 500.00, "02", kDotacaoInicial);
    despesa("3.1.90.11.00", "365", "251", 100.00);  // TOTAL only
    despesa("3.1.90.11.00", "361", "251", 200.00);
    despesa("3.3.90.39.00", "361", "253", 50.00);
    despesa("3.1.90.03.00", "361", "252", 30.00, "01");  // deducted in the pensions of OUTRAS
    despesa("3.1.90.03.00", "361", "251", 20.00, "01");  // not deducted: not FUNDEB source
    despesa("3.1.90.92.31", "361", "251", 10.00);        // retirement of MAGISTÉRIO
    despesa("3.1.90.92.31", "361", "252", 8.00);         // not retirement in OUTRAS

    const auto datasets = geraTodos();
    const std::vector<Row>& b = datasets[1];
    const std::vector<Row>& c = datasets[2];

    ASSERT_EQ(b.size(), 12u);
    // Rows 2 and 3 add up to 298.00, not to the 418.00 of row 1: the 100.00 of subfunction 365 and
    // the 20.00 from source 01 are in the total only. The net rows subtract the deductions: 418.00
    // - 10.00 - 30.00 = 378.00, 210.00 - 10.00 = 200.00 and 88.00 - 30.00 = 58.00.
    const std::vector<std::pair<int, double>> empenhado{{1, 418.00}, {2, 210.00},  {3, 88.00},   {10, 10.00},
                                                        {11, 0.00},  {11, 0.00},   {20, 0.00},   {21, 30.00},
                                                        {21, 0.00},  {30, 378.00}, {31, 200.00}, {32, 58.00}};
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(b[i].at("QUADRO"), Variant(5));
        EXPECT_EQ(b[i].at("ORDEM"), Variant(empenhado[i].first)) << i;
        EXPECT_EQ(b[i].at("EMPENHADO"), Variant(empenhado[i].second)) << "ORDEM " << empenhado[i].first;
    }
    EXPECT_EQ(linha(b, 1).at("DOTACAO"), Variant(500.00));
    // Percentages are taken on the 1000.00 of dataset A: 500.00 gives 50.00 here, and 418.00 gives
    // 41.80 below.
    EXPECT_EQ(linha(b, 1).at("DOTACAO_PER"), Variant(50.00));
    EXPECT_EQ(linha(b, 2).at("DOTACAO"), Variant(500.00));
    EXPECT_EQ(linha(b, 3).at("DOTACAO"), Variant(0.00));
    EXPECT_EQ(linha(b, 1).at("EMPENHADO_PER"), Variant(41.80));
    EXPECT_EQ(linha(b, 21).at("SUBGRUPO"), Variant("OUTRAS"));
    EXPECT_EQ(linha(b, 21).at("TITULO"), Variant("(-) Desp.c/ Pensões (3.1.90.03.00)"));
    EXPECT_EQ(linha(b, 21, 1).at("TITULO"), Variant("(-) Outras Despesas com Inativos"));
    EXPECT_EQ(linha(b, 21).at("EMPENHADO_PER"), Variant(3.00));
    // Deduction rows carry no appropriation, so the field is null, unlike row 3, whose
    // appropriation exists and is 0.00.
    EXPECT_TRUE(linha(b, 21).at("DOTACAO").isNull());
    EXPECT_EQ(linha(b, 30).at("GRUPO"), Variant("DESPESAS LÍQUIDAS"));
    EXPECT_EQ(linha(b, 30).at("PAGO_PER"), Variant(37.80));

    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].at("TITULO"), Variant("SALDO PENDENTE DE APLICAÇÃO"));
    // Resources less the net total of row 30: 1000.00 - 378.00 = 622.00. The gross 418.00 would
    // give 582.00.
    EXPECT_EQ(c[0].at("VALOR"), Variant(622.00));
}

// No FUNDEF balance and no yield: zeros, blank percentages, and a pending
// balance of minus what was applied.
TEST_F(TEnsinoQ51Test, SemSaldoAplicarGeraPendenciaNegativa) {
    despesa("3.1.90.11.00", "361", "251", 100.00);

    const auto datasets = geraTodos();
    const std::vector<Row>& a = datasets[0];
    const std::vector<Row>& b = datasets[1];
    const std::vector<Row>& c = datasets[2];

    EXPECT_EQ(valores(a), (std::vector<double>{0.00, 0.00, 0.00}));
    // With nothing to apply there is no base to divide by, so the percentages are null and not
    // 0.00, even in rows that have spending.
    for (const Row& r : b)
        for (const char* campo : {"DOTACAO_PER", "EMPENHADO_PER", "LIQUIDADO_PER", "PAGO_PER"})
            EXPECT_TRUE(r.at(campo).isNull()) << campo;
    EXPECT_EQ(c[0].at("VALOR"), Variant(-100.00));
}

TEST_F(TEnsinoQ51Test, EntradaDoCatalogo) {
    saldo(80.00, Date{2026, 1, 31});
    const QuadroDefinicao& quadro = BuscaQuadro("5.1");
    EXPECT_EQ(quadro.sigla, "QUADRO 5.1_ENSINO");
    EXPECT_EQ(quadro.titulo, "QUADRO 5.1 - DESPESAS COM RECURSOS DO FUNDEF");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    quadro.gera(Calculo(db.connection()), parametros(), dataSets);

    EXPECT_EQ(dataSets.nomes(), (std::vector<std::string>{"cdsQ51A", "cdsQ51B", "cdsQ51C"}));
    EXPECT_EQ(dataSets["cdsQ51A"].recordCount(), 3);
    EXPECT_EQ(dataSets["cdsQ51B"].recordCount(), 12);
    // The cursor is put on the first row before the field is read. With no spending, the whole
    // 80.00 is still pending.
    dataSets["cdsQ51C"].first();
    EXPECT_EQ(dataSets["cdsQ51C"].value("VALOR"), Variant(80.00));
}

}  // namespace
}  // namespace vestrana
