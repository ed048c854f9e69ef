/*
 * Checks the five datasets of TEnsinoQ5 against postings made in a test database: FUNDEB revenue
 * (A), received against retained (B), spending by row (C) and the use of the VAAT complementation
 * (D and E). Account, revenue code and binding decide which row a posting reaches, so the tests
 * vary these and follow the amount. Dataset C needs the revenue totals as an argument, and
 * geraDespesas computes them with the same parameters before generating it. The other four share
 * one signature and can be passed straight to gera, which hands them a new dataset and returns its
 * rows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro5.h"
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

// FUNDEB revenue codes: transfers (principal), financial income, and the
// Union complementation VAAF, VAAT and VAAR.
const char* const kTransferencia = "17515001";
// One code serves the yield of every kind of FUNDEB money; the binding tells them apart. Under
// 261/001 it reaches row 2 of dataset A, under 263/001 row 4 and under 263/003 row 8.
const char* const kRendimento = "13210101";
const char* const kVAAF = "17155101";
const char* const kVAAT = "17155001";
const char* const kVAAR = "17155201";

class TEnsinoQ5Test : public ::testing::Test {
protected:
    // The account decides the side of the posting: a forecast is a debit and ends up in VALOR1, a
    // collection is a credit and ends up in VALOR2.
    void receita(const char* codre, const char* vingrupo, const char* vincodigo, double valor,
                 const char* balco = kArrecadado) {
        const bool previsao = balco == std::string(kPrevisao);
        diario.lanca({{"BALCO", balco},
                      {"CODRE", codre},
                      {"FONGRUPO", "02"},
                      {"VINGRUPO", vingrupo},
                      {"VINCODIGO", vincodigo},
                      {previsao ? "DEBIT" : "CREDI", valor}});
    }

    // An expense of function 12 paid with FUNDEB money (source 02), unless
    // `extra` says otherwise.
    void despesa(const char* catec, const char* subfuncao, const char* vingrupo, const char* vincodigo, double valor,
                 JournalFixture::Colunas extra = {}) {
        // One posting to the paid account is enough for the three execution stages: the tests find
        // its amount in EMPENHADO, LIQUIDADO and PAGO alike.
        JournalFixture::Colunas colunas{{"BALCO", kPago},       {"CREDI", valor},           {"FONGRUPO", "02"},
                                        {"CDFUNCAO", "12"},     {"CDSUBFUNCAO", subfuncao}, {"CDCATEC", catec},
                                        {"VINGRUPO", vingrupo}, {"VINCODIGO", vincodigo}};
        for (auto& [coluna, v] : extra) colunas[coluna] = v;
        diario.lanca(colunas);
    }

    void dotacao(const char* catec, const char* vingrupo, const char* vincodigo, double valor) {
        // Reuses despesa and overrides the account. The amount goes to DEBIT through `extra`,
        // while the zero passed as `valor` keeps the credit side empty, so the posting adds no
        // execution.
        despesa(catec, "361", vingrupo, vincodigo, 0, {{"BALCO", kDotacaoInicial}, {"DEBIT", valor}});
    }

    static RunParameters parametros(int divisor = 1) {
        return {"2026", Date{2026, 1, 1}, test::kDataFimPadrao, divisor};
    }

    using Etapa = std::function<void(const Calculo&, const RunParameters&, DataSet&)>;
    // Each call starts from an empty DataSet and a new Calculo on the fixture's connection, so a
    // test can run several stages one after the other on the same postings.
    std::vector<Row> gera(const Etapa& etapa, int divisor = 1) {
        DataSet cds;
        etapa(Calculo(db.connection()), parametros(divisor), cds);
        return test::RowsOf(cds);
    }

    // Dataset C on the revenue totals of dataset A of the same period.
    std::vector<Row> geraDespesas() {
        // GeraQuadroC takes the revenue totals as an extra argument and so does not fit Etapa
        // directly. The lambda computes them from the same `calculo` and `p`, which keeps the
        // percentage base in the same period and unit as the spending.
        return gera([](const Calculo& calculo, const RunParameters& p, DataSet& cds) {
            TEnsinoQ5::GeraQuadroC(calculo, p, TEnsinoQ5::Receitas(calculo, p), cds);
        });
    }

    // Meant for dataset C. In dataset A the values 9 and 10 of ORDEM each occur twice, so the
    // tests of A address rows by position.
    static Row linha(const std::vector<Row>& linhas, int ordem) { return test::RowWith(linhas, {{"ORDEM", ordem}}); }

    static double empenhado(const std::vector<Row>& linhas, int ordem) {
        return linha(linhas, ordem).at("EMPENHADO").asDouble();
    }

    // The journal is constructed from the database, so `db` has to come first; members are also
    // destroyed in reverse order, the journal before its database.
    test::TestDatabase db;
    JournalFixture diario{db};
};

// Revenues I to X come from the right Quadro 2 rows; the VAAR is in the
// total but not in the revenue without VAAR nor in the 70 % minimum.
TEST_F(TEnsinoQ5Test, ReceitasDoFundebEMinimoDosProfissionais) {
    receita(kTransferencia, "261", "001", 1200.00, kPrevisao);
    receita(kTransferencia, "261", "001", 1000.00);
    receita(kRendimento, "261", "001", 50.00);
    receita(kVAAF, "261", "001", 77.00);        // not FUNDEB principal: the VAAF line (III)
    receita(kRendimento, "263", "001", 5.00);   // VAAF yield (IV)
    receita(kVAAR, "261", "001", 300.00);       // VAAR principal (VII)
    receita(kRendimento, "263", "003", 30.00);  // VAAR yield (VIII)

    const std::vector<Row> a = gera(TEnsinoQ5::GeraQuadroA);

    ASSERT_EQ(a.size(), 12u);
    // The last two rows reuse ORDEM 9 and 10, hence the comparison by index. Row 11 is 1000.00 +
    // 50.00 + 77.00 + 5.00 = 1132.00, leaving out the 330.00 of VAAR, and row 12 is 70 % of it,
    // 792.40.
    const std::vector<std::pair<int, double>> esperado{{1, 1000.00}, {2, 50.00}, {3, 77.00},   {4, 5.00},
                                                       {5, 0.00},    {6, 0.00},  {7, 300.00},  {8, 30.00},
                                                       {9, 0.00},    {10, 0.00}, {9, 1132.00}, {10, 792.40}};
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(a[i].at("ORDEM"), Variant(esperado[i].first)) << i;
        EXPECT_EQ(a[i].at("VALOR2"), Variant(esperado[i].second)) << "row " << i;
    }
    EXPECT_EQ(a[0].at("VALOR1"), Variant(1200.00));
    EXPECT_EQ(a[10].at("VALOR1"), Variant(1200.00));
    // The minimum is also worked out on the forecast: 70 % of 1200.00.
    EXPECT_EQ(a[11].at("VALOR1"), Variant(840.00));
    EXPECT_EQ(a[0].at("GRUPO"), Variant("RECEITAS DO FUNDEB"));
    EXPECT_EQ(a[0].at("SUBGRUPO"), Variant("RECEITAS"));
    EXPECT_EQ(a[0].at("TITULO"), Variant("Impostos e Transf. de Impostos - Principal (I)"));
    EXPECT_EQ(a[11].at("GRUPO"), Variant("APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA"));
    EXPECT_EQ(a[11].at("SUBGRUPO"), Variant("APLICAÇÕES"));
    EXPECT_EQ(a[11].at("TITULO"), Variant("PROFISSIONAIS EDUCAÇÃO BÁSICA*(70%,exceto VAAR)"));
    const ReceitasFundeb receitas = TEnsinoQ5::Receitas(Calculo(db.connection()), parametros());
    // All collected revenue, VAAR included: 1132.00 + 300.00 + 30.00 = 1462.00. Dataset C divides
    // its total by this figure and the professionals by the next one.
    EXPECT_DOUBLE_EQ(receitas.arrecadada.valor, 1462.00);
    EXPECT_DOUBLE_EQ(receitas.arrecadadaSemVAAR.valor, 1132.00);
    EXPECT_DOUBLE_EQ(receitas.prevista.valor, 1200.00);
}

// With the unit R$ 1.000 every figure is taken in thousands as Quadro 2
// stored it, and the 70 % is rounded once.
TEST_F(TEnsinoQ5Test, ReceitasEmMilhares) {
    receita(kTransferencia, "261", "001", 1000.00);
    receita(kRendimento, "261", "001", 50.00);
    receita(kVAAF, "261", "001", 77.00);
    receita(kRendimento, "263", "001", 5.00);

    const std::vector<Row> a = gera(TEnsinoQ5::GeraQuadroA, 1000);

    // Each line is rounded on its own: 77.00 is 0.077 thousand and becomes 0.08, and 5.00 is 0.005
    // and becomes 0.01.
    EXPECT_EQ(a[2].at("VALOR2"), Variant(0.08));
    EXPECT_EQ(a[3].at("VALOR2"), Variant(0.01));
    // The total adds the rounded lines, 1.00 + 0.05 + 0.08 + 0.01 = 1.14; dividing the sum of
    // 1132.00 would give 1.13. The minimum is then 1.14 * 0.70 = 0.798, rounded to 0.80, where the
    // unrounded sum would lead to 0.79.
    EXPECT_EQ(a[10].at("VALOR2"), Variant(1.14));
    EXPECT_EQ(a[11].at("VALOR2"), Variant(0.80));
}

// Received against retained: the gain or loss of FUNDEB.
TEST_F(TEnsinoQ5Test, ResultadoDoFundeb) {
    struct Caso {
        double recebido;
        double retido;
        const char* resultado;
        double diferenca;
    };
    // The first case fixes the boundary: equal amounts are labelled as a loss, so a gain requires
    // received strictly above retained.
    for (const Caso& caso : {Caso{500.00, 500.00, "Recebido - Retido: (PERDA)", 0.00},
                             Caso{800.00, 500.00, "Recebido - Retido: (GANHO)", 300.00},
                             Caso{400.00, 500.00, "Recebido - Retido: (PERDA)", -100.00}}) {
        // Each case has its own database. In the fixture's shared one the postings of earlier
        // cases would add up, and the second case would see 1300.00 received.
        test::TestDatabase banco;
        JournalFixture lancamentos{banco};
        lancamentos.lanca({{"BALCO", kArrecadado},
                           {"CODRE", kTransferencia},
                           {"FONGRUPO", "02"},
                           {"VINGRUPO", "261"},
                           {"VINCODIGO", "001"},
                           {"CREDI", caso.recebido}});
        // Deductions run opposite to ordinary revenue: the amount retained is a debit and its
        // forecast, in the next posting, a credit.
        lancamentos.lanca({{"BALCO", kDeducaoFundeb}, {"CODRE", "17115101"}, {"DEBIT", caso.retido}});
        lancamentos.lanca({{"BALCO", kPrevisaoDeducaoFundeb}, {"CODRE", "17115101"}, {"CREDI", 600.00}});
        DataSet cds;
        TEnsinoQ5::GeraQuadroB(Calculo(banco.connection()), parametros(), cds);
        const std::vector<Row> b = test::RowsOf(cds);

        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(b[0].at("GRUPO"), Variant("RETENÇÕES AO FUNDEB"));
        EXPECT_EQ(b[0].at("VALOR1"), Variant(600.00));
        EXPECT_EQ(b[0].at("VALOR2"), Variant(caso.retido));
        EXPECT_EQ(b[1].at("COLUNA1"), Variant("Transferências Recebidas"));
        EXPECT_EQ(b[1].at("VALOR1"), Variant(caso.recebido));
        // The retained amount stands in both of the first two rows: beside its forecast in the
        // first and beside the transfers received in the second.
        EXPECT_EQ(b[1].at("VALOR2"), Variant(caso.retido));
        EXPECT_EQ(b[2].at("COLUNA2"), Variant(caso.resultado));
        // The difference keeps its sign, so a loss of 100.00 is shown as -100.00 as well as being
        // named in the label.
        EXPECT_EQ(b[2].at("VALOR2"), Variant(caso.diferenca));
        EXPECT_TRUE(b[2].at("COLUNA1").isNull());
        EXPECT_TRUE(b[2].at("VALOR1").isNull());
    }
}

// A personnel expense of the VAAR (code 003) counts in the total and the
// VAAR row, never in the 70 % row; with code 001 it is in the 70 % row.
TEST_F(TEnsinoQ5Test, PessoalDoVAARForaDoMinimoDe70) {
    despesa("3.1.90.11.00", "361", "261", "003", 100.00);
    despesa("3.1.90.11.00", "361", "261", "001", 40.00);

    const std::vector<Row> c = geraDespesas();

    // 100.00 + 40.00: the total takes both codes, and rows 2 and 3 then split it by code, leaving
    // nothing for row 4.
    EXPECT_DOUBLE_EQ(empenhado(c, 1), 140.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 2), 40.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 3), 100.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 4), 0.00);
}

// The intra-budget elements: 3.3.91.39.44 is in row 4's appropriation and
// execution, 3.3.91.39.34 only in row 1's appropriation; 3.1.91.04 passes no
// modality exclusion, 3.1.91.13 passes them.
TEST_F(TEnsinoQ5Test, ModalidadesIntraorcamentarias) {
    dotacao("3.3.91.39.44", "262", "001", 90.00);
    dotacao("3.3.91.39.34", "262", "001", 30.00);
    despesa("3.3.91.39.44", "361", "262", "001", 9.00);
    despesa("3.1.91.04.00", "361", "261", "001", 500.00);
    despesa("3.1.91.13.00", "361", "261", "001", 20.00);

    const std::vector<Row> c = geraDespesas();

    // Appropriation and execution of the same element are selected differently: the 90.00
    // appropriated to 3.3.91.39.44 is missing here, yet the 9.00 spent on it is in the total of
    // 29.00 below.
    EXPECT_EQ(linha(c, 1).at("DOTACAO"), Variant(30.00));
    EXPECT_EQ(linha(c, 4).at("DOTACAO"), Variant(90.00));
    EXPECT_DOUBLE_EQ(empenhado(c, 1), 29.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 2), 20.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 4), 9.00);
}

// Retirement under the other bindings is deducted in row 30, except under
// 263, where it stays in the execution of "OUTRAS".
TEST_F(TEnsinoQ5Test, AposentadoriaDeOutrosVinculos) {
    // Both expenses use subfunction 782 and still count, so here it is the binding group alone
    // that separates the two results.
    despesa("3.1.90.01.00", "782", "274", "001", 60.00);
    despesa("3.1.90.01.00", "782", "263", "001", 15.00);

    const std::vector<Row> c = geraDespesas();

    EXPECT_DOUBLE_EQ(empenhado(c, 4), 75.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 30), 60.00);
    // Row 43 is row 4 less the deduction of row 30: 75.00 - 60.00 = 15.00. The 15.00 under 263 is
    // not deducted and so survives.
    EXPECT_DOUBLE_EQ(empenhado(c, 43), 15.00);
    EXPECT_DOUBLE_EQ(empenhado(c, 40), 15.00);
    EXPECT_EQ(linha(c, 30).at("SUBGRUPO"), Variant("OUTRAS"));
    EXPECT_TRUE(linha(c, 30).at("DOTACAO").isNull());
    EXPECT_TRUE(linha(c, 30).at("EMPENHADO_PER").isNull());
}

// Percentages of the revenue of the same period: the total on all FUNDEB
// revenue, the professionals on the revenue without VAAR, "OUTRAS" none.
TEST_F(TEnsinoQ5Test, PercentuaisSobreAsReceitas) {
    // Forecast and collection differ on purpose: appropriations are measured against the 2000.00
    // forecast, execution against what was collected, 1200.00 in all or 1000.00 without the VAAR.
    receita(kTransferencia, "261", "001", 2000.00, kPrevisao);
    receita(kTransferencia, "261", "001", 1000.00);
    receita(kVAAR, "261", "001", 200.00);
    dotacao("3.1.90.11.00", "261", "001", 1500.00);
    despesa("3.1.90.11.00", "361", "261", "001", 700.00);
    despesa("3.1.90.01.00", "361", "261", "001", 100.00);  // deducted in row 10
    despesa("3.3.90.39.00", "361", "262", "001", 50.00);

    const std::vector<Row> c = geraDespesas();

    ASSERT_EQ(c.size(), 17u);
    EXPECT_EQ(linha(c, 1).at("DOTACAO_PER"), Variant(75.00));     // 1500 / 2000
    EXPECT_EQ(linha(c, 1).at("EMPENHADO_PER"), Variant(70.83));   // 850 / 1200
    EXPECT_EQ(linha(c, 2).at("EMPENHADO_PER"), Variant(80.00));   // 800 / 1000
    EXPECT_EQ(linha(c, 10).at("EMPENHADO_PER"), Variant(10.00));  // 100 / 1000
    // Net professionals: the 800.00 of row 2 less the 100.00 deducted in row 10. It is divided by
    // 1000.00, the same base as row 2.
    EXPECT_EQ(linha(c, 41).at("EMPENHADO"), Variant(700.00));
    EXPECT_EQ(linha(c, 41).at("EMPENHADO_PER"), Variant(70.00));
    // Net total: 700.00 + 100.00 + 50.00 = 850.00 gross, less the 100.00 of retirement.
    EXPECT_EQ(linha(c, 40).at("EMPENHADO"), Variant(750.00));
    EXPECT_EQ(linha(c, 40).at("PAGO_PER"), Variant(62.50));  // 750 / 1200
    // "OUTRAS" has 50.00 of execution and there is revenue to divide by; its percentages are null
    // because these rows have none, not because a base is zero.
    EXPECT_TRUE(linha(c, 4).at("EMPENHADO_PER").isNull());
    EXPECT_TRUE(linha(c, 4).at("DOTACAO_PER").isNull());
    EXPECT_TRUE(linha(c, 43).at("PAGO_PER").isNull());
    // The captions of rows 40 and 1 differ by one space after TOTAL, and the comparison is exact,
    // so they cannot share a constant.
    EXPECT_EQ(linha(c, 40).at("TITULO"), Variant("TOTAL (mín. 90%)**"));
    EXPECT_EQ(linha(c, 1).at("TITULO"), Variant("TOTAL(mín. 90%)**"));
}

// No FUNDEB postings: every amount 0.00 and every percentage blank.
TEST_F(TEnsinoQ5Test, SemLancamentosDoFundeb) {
    const std::vector<Row> a = gera(TEnsinoQ5::GeraQuadroA);
    const std::vector<Row> b = gera(TEnsinoQ5::GeraQuadroB);
    const std::vector<Row> c = geraDespesas();
    const std::vector<Row> d = gera(TEnsinoQ5::GeraQuadroD);
    const std::vector<Row> e = gera(TEnsinoQ5::GeraQuadroE);

    ASSERT_EQ(a.size(), 12u);
    for (const Row& r : a) EXPECT_EQ(r.at("VALOR2"), Variant(0.0));
    ASSERT_EQ(b.size(), 3u);
    // Nothing received and nothing retained is a tie, which takes the loss label with a difference
    // of 0.00.
    EXPECT_EQ(b[2].at("COLUNA2"), Variant("Recebido - Retido: (PERDA)"));
    EXPECT_EQ(b[2].at("VALOR2"), Variant(0.0));
    ASSERT_EQ(c.size(), 17u);
    // C, D and E share QUADRO and the execution columns, so their rows can be checked in one loop.
    std::vector<Row> todas = c;
    todas.insert(todas.end(), d.begin(), d.end());
    todas.insert(todas.end(), e.begin(), e.end());
    for (const Row& r : todas) {
        EXPECT_EQ(r.at("QUADRO"), Variant(5));
        for (const char* campo : {"EMPENHADO", "LIQUIDADO", "PAGO"}) {
            EXPECT_EQ(r.at(campo), Variant(0.0)) << campo;
            EXPECT_TRUE(r.at(std::string(campo) + "_PER").isNull()) << campo;
        }
        // The column is looked for first because a row may not have it, and at() throws on a
        // missing key.
        if (r.count("DOTACAO_PER")) {
            EXPECT_TRUE(r.at("DOTACAO_PER").isNull());
        }
    }
    EXPECT_EQ(TEnsinoQ5::ARRECADADO_VAAT(Calculo(db.connection()), parametros()), Currency{});
}

// The VAAT complementation collected (principal plus yield), and its
// application in capital expenses (D) and in infant education (E).
TEST_F(TEnsinoQ5Test, ComplementacaoVAAT) {
    receita(kVAAT, "261", "002", 1000.55);
    receita(kRendimento, "263", "002", 20.10);
    despesa("4.4.90.52.00", "361", "263", "002", 510.33);
    despesa("4.4.91.52.00", "361", "263", "002", 99.00);  // modality 91: not even as 3.1.91.13
    despesa("4.4.90.52.00", "361", "261", "001", 77.00);  // not VAAT money
    despesa("3.3.90.39.00", "365", "263", "002", 255.16);
    despesa("3.3.90.39.00", "361", "263", "002", 11.00);  // not a VAAT subfunction

    // `scaled` holds the amount times 10000: 1000.55 + 20.10 = 1020.65 is stored as 10206500.
    EXPECT_EQ(TEnsinoQ5::ARRECADADO_VAAT(Calculo(db.connection()), parametros()).scaled, 10206500);
    const std::vector<Row> d = gera(TEnsinoQ5::GeraQuadroD);
    const std::vector<Row> e = gera(TEnsinoQ5::GeraQuadroE);

    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].at("TITULO"), Variant("Complementação da União VAAT - Despesas de Capital"));
    EXPECT_EQ(d[0].at("EMPENHADO"), Variant(510.33));
    // 510.33 / 1020.65 is 50.0005 % and rounds to 50.00. The base includes the yield; on the
    // principal alone the result would be 51.00.
    EXPECT_EQ(d[0].at("EMPENHADO_PER"), Variant(50.00));
    EXPECT_EQ(d[0].at("PAGO_PER"), Variant(50.00));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].at("TITULO"), Variant("Complementação da União VAAT"));
    // Only the expense in subfunction 365 counts. Its 255.16 is 24.9998 % of 1020.65, shown as
    // 25.00.
    EXPECT_EQ(e[0].at("LIQUIDADO"), Variant(255.16));
    EXPECT_EQ(e[0].at("LIQUIDADO_PER"), Variant(25.00));

    // In thousands the amount is kept with two decimals, 1.02, hence 10200; the unrounded 1.02065
    // would be stored as 10206.
    EXPECT_EQ(TEnsinoQ5::ARRECADADO_VAAT(Calculo(db.connection()), parametros(1000)).scaled, 10200);
}

// The catalogue entry fills the five datasets and the VAAT caption value.
TEST_F(TEnsinoQ5Test, EntradaDoCatalogo) {
    receita(kVAAT, "261", "002", 300.00);
    const QuadroDefinicao& quadro = BuscaQuadro("5");
    EXPECT_EQ(quadro.sigla, "QUADRO 5_ENSINO");
    EXPECT_EQ(quadro.titulo, "QUADRO 5 - APLICAÇÕES COM RECURSOS DO FUNDEB");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    quadro.gera(Calculo(db.connection()), parametros(), dataSets);

    EXPECT_EQ(dataSets.nomes(), (std::vector<std::string>{"cdsQ5A", "cdsQ5B", "cdsQ5C", "cdsQ5D", "cdsQ5E"}));
    EXPECT_EQ(dataSets["cdsQ5A"].recordCount(), 12);
    EXPECT_EQ(dataSets["cdsQ5C"].recordCount(), 17);
    EXPECT_EQ(dataSets["cdsQ5E"].recordCount(), 1);
    // ASSERT and not EXPECT, because the next line dereferences the value and must not run if the
    // generator left it unset.
    ASSERT_TRUE(dataSets.arrecadadoVAAT);
    // 300.00 in units of a ten-thousandth. The caption value travels beside the datasets in the
    // same holder, so it is available only after `gera` has run.
    EXPECT_EQ(dataSets.arrecadadoVAAT->valor, Variant(Currency{3000000}));
}

}  // namespace
}  // namespace vestrana
