// Catalogue QUADRO 8 (generator TEnsinoQ9): the summary of the minimum
// applications in education.
#include <gtest/gtest.h>

#include <algorithm>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro9.h"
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

// Postings of revenue, expenses and opening balances feed one calculation of figures, which the
// two halves of the summary then lay out as rows. The upper half shows the bases and their
// minimums, the lower half what was applied.
class TEnsinoQ9Test : public ::testing::Test {
protected:
    // Collected revenue of a code under a source and binding.
    void receita(const char* codre, double valor, JournalFixture::Colunas extra = {}) {
        JournalFixture::Colunas colunas{{"BALCO", kArrecadado}, {"CODRE", codre}, {"CREDI", valor}};
        // Entries of `extra` take precedence over the defaults above, because they are assigned by
        // key.
        for (auto& [coluna, v] : extra) colunas[coluna] = v;
        diario.lanca(colunas);
    }
    // Used in two ways: as the `extra` of a revenue, and as the starting set of columns for
    // expenses and balances.
    static JournalFixture::Colunas vinculo(const char* fonte, const char* grupo, const char* codigo) {
        return {{"FONGRUPO", fonte}, {"VINGRUPO", grupo}, {"VINCODIGO", codigo}};
    }

    // An expense of function 12, committed, liquidated and paid.
    void despesa(const char* fonte, const char* grupo, const char* codigo, const char* subfuncao, const char* catec,
                 double valor) {
        JournalFixture::Colunas colunas = vinculo(fonte, grupo, codigo);
        // The columns added here have no name in common with those of vinculo, which matters
        // because insert does not replace a column already present.
        colunas.insert(
            {{"BALCO", kPago}, {"CREDI", valor}, {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", subfuncao}, {"CDCATEC", catec}});
        diario.lanca(colunas);
    }

    // Opening balance of earlier exercises' linked resources (Quadro 4 line 7).
    void saldoVinculado(double credito, double debito) {
        // Source 92 with binding 220/001 marks resources of an earlier exercise. Credit less debit
        // is the balance, so a debit alone makes it negative.
        JournalFixture::Colunas colunas = vinculo("92", "220", "001");
        colunas.insert({{"BALCO", kControleAnteriores}, {"IE", 1}, {"CREDI", credito}, {"DEBIT", debito}});
        diario.lanca(colunas);
    }

    // FUNDEF balance left by earlier years, at 31 January.
    void saldoFundef(double valor) {
        // This balance stands on the debit side, unlike the linked balance above, and is given no
        // source.
        diario.lanca({{"BALCO", kSaldoFundef}, {"CDFUNCAO", "12"}, {"IE", 1}, {"VINGRUPO", "251"}, {"DEBIT", valor}});
    }

    // Takes GeraQuadroA or GeraQuadroB, which share one signature. They receive finished figures
    // and no connection, so the database is read in CalculaFiguras, before either of them runs.
    std::vector<Row> gera(void (*procedimento)(const FigurasResumo&, DataSet&)) {
        DataSet cds;
        procedimento(TEnsinoQ9::CalculaFiguras(Calculo(db.connection()), {"2026", Date{2026, 1, 1}, test::kDataFimPadrao, 1}),
                     cds);
        return test::RowsOf(cds);
    }

    // Comes before `diario` because members are constructed in this order and the journal needs
    // the database.
    test::TestDatabase db;
    JournalFixture diario{db};
};

struct LinhaResumo {
    int seq;
    std::string titulo;
    // A Variant and not a string, because rows that hold just text have a null value here, which
    // is different from an empty string or "0,00".
    Variant valor;
};

// Keeps the three fields that the long expected table lists; QUADRO and GRUPO are checked apart
// from it.
std::vector<LinhaResumo> Resumo(const std::vector<Row>& linhas) {
    std::vector<LinhaResumo> resumo;
    for (const Row& r : linhas) resumo.push_back({r.at("SEQ").asInt(), r.at("TITULO").asString(), r.at("VALOR")});
    return resumo;
}

// Compares field by field and names the SEQ and title on failure, so one wrong amount among the 28
// rows can be found at once.
void ExpectResumo(const std::vector<LinhaResumo>& obtido, const std::vector<LinhaResumo>& esperado) {
    // On a mismatch this leaves the helper, not the calling test, so expectations after the call
    // still run.
    ASSERT_EQ(obtido.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(obtido[i].seq, esperado[i].seq) << i;
        EXPECT_EQ(obtido[i].titulo, esperado[i].titulo) << i;
        EXPECT_EQ(obtido[i].valor, esperado[i].valor) << "SEQ " << esperado[i].seq << " " << esperado[i].titulo;
    }
}

TEST_F(TEnsinoQ9Test, UpperHalfTakesTheRevenueBasesAndTheirMinimums) {
    receita("11125001", 8000.00);                                // own tax
    receita("17115101", 3000.00);                                // Union transfer
    receita("17215001", 4000.00);                                // State transfer
    // The three principals of FUNDEB, VAAF and VAAR share source 02 and binding 261/001, so their
    // revenue codes alone send them to SEQ 10, 12 and 16.
    receita("17515001", 10000.00, vinculo("02", "261", "001"));  // FUNDEB principal (I)
    receita("17155101", 1000.00, vinculo("02", "261", "001"));   // VAAF principal (III)
    receita("17155201", 300.00, vinculo("02", "261", "001"));    // VAAR principal (VII)
    // The yield goes to the VAAR row, SEQ 17; it carries binding 263/003 and not the 261/001 of
    // the principals.
    receita("13210101", 30.00, vinculo("02", "263", "003"));     // VAAR yield (VIII)
    saldoFundef(2000.00);
    receita("13210001", 100.00, vinculo("02", "253", "001"));  // FUNDEF yield
    receita("17185001", 500.00, vinculo("02", "220", "001"));  // linked resource received
    saldoVinculado(200.00, 0);

    const std::vector<Row> a = gera(TEnsinoQ9::GeraQuadroA);

    const Variant vazio;
    // The minimums follow from the totals above them. 25 % of 15000 is 3750. The FUNDEB total is
    // 10000 + 1000 + 300 + 30 = 11330; the 70 % leaves out VAAR, so 11000 gives 7700, while the 90
    // % takes it all and gives 10197. For FUNDEF 2000 + 100 = 2100, of which 60 % is 1260. The
    // linked resources are 500 + 200 = 700.
    ExpectResumo(Resumo(a), {{1, "Impostos Próprios", "8.000,00"},
                             {2, "Transferências Constitucionais", "7.000,00"},
                             {3, "Total da Receita de Impostos", "15.000,00"},
                             {4, "Aplicação mínima de 25% das Receitas de", "3.750,00"},
                             {5, "Impostos, conforme artigo 212", vazio},
                             {10, "Impostos e Transf. de Impostos - Principal (I)", "10.000,00"},
                             {11, "Impostos e Transf. de Impostos - Rend. Aplic. Financ. (II)", "0,00"},
                             {12, "Complementação União - VAAF - Principal (III)", "1.000,00"},
                             {13, "Compl. União - VAAF - Rend. Aplic. Financ. (IV)", "0,00"},
                             {14, "Complementação União - VAAT - Principal (V)", "0,00"},
                             {15, "Compl. União - VAAT - Rend. Aplic. Financ. (VI)", "0,00"},
                             {16, "Complementação União - VAAR - Principal (VII)", "300,00"},
                             {17, "Compl. União - VAAR - Rend. Aplic. Financ. (VIII)", "30,00"},
                             {18, "Complementação União - ETI - Principal (IX)", "0,00"},
                             {19, "Compl. União - ETI - Rend. Aplic. Financ. (X)", "0,00"},
                             {20, "Total do FUNDEB", "11.330,00"},
                             {21, "Magistério - art.26 - mínimo 70% (I+II+III+IV+V+VI+IX+X)", "7.700,00"},
                             {21, "Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI+VII+VIII+IX+X)",
                              "10.197,00"},
                             {30, "Saldo de Exer.Anteriores", "2.000,00"},
                             {31, "Aplicações Financeiras", "100,00"},
                             {32, "Total do FUNDEF", "2.100,00"},
                             {40, "Magistério - mínimo de 60%", "1.260,00"},
                             {41, "Total - 100% dos recursos", "2.100,00"},
                             {50, "Recebidos no Exercício", "500,00"},
                             {51, "Saldo de Exer.Anteriores", "200,00"},
                             {52, "Total de Rec.Vinculados", "700,00"},
                             {53, "APLICAÇÃO TOTAL DE 100% Eventual saldo não aplicado", vazio},
                             {54, "deverá ser aplicado no exercício seguinte", vazio}});
    for (const Row& r : a) EXPECT_EQ(r.at("QUADRO"), Variant(0));
    // The indexes are row positions, not SEQ values: 3 is SEQ 4, 16 is the first row with SEQ 21,
    // 22 is SEQ 41 and 23 is SEQ 50. A row added higher up shifts them.
    EXPECT_EQ(a[0].at("GRUPO"), Variant("RECEITAS DE IMPOSTOS"));
    EXPECT_EQ(a[3].at("GRUPO"), Variant("CONSTITUIÇÃO FEDERAL"));
    EXPECT_EQ(a[16].at("GRUPO"), Variant("LEI Nº 14.113, DE 25/12/2020"));
    EXPECT_EQ(a[22].at("GRUPO"), Variant("LEI Nº 9424, de 24/12/96"));
    EXPECT_EQ(a[23].at("GRUPO"), Variant("RECURSOS VINCULADOS"));
}

TEST_F(TEnsinoQ9Test, NegativeLinkedTotalsShowAsAbsoluteValuesBeforeTheirSum) {
    receita("17185001", 100.00, vinculo("02", "220", "001"));
    // Posted directly because receita can only credit. The net received is 100 - 500 = -400.
    diario.lanca({{"BALCO", kArrecadado},
                  {"CODRE", "17185002"},
                  {"FONGRUPO", "02"},
                  {"VINGRUPO", "220"},
                  {"VINCODIGO", "001"},
                  {"DEBIT", 500.00}});
    saldoVinculado(0, 200.00);

    const auto linhas = gera(TEnsinoQ9::GeraQuadroA);

    EXPECT_EQ(test::RowWith(linhas, {{"SEQ", 50}}).at("VALOR"), Variant("400,00"));
    EXPECT_EQ(test::RowWith(linhas, {{"SEQ", 51}}).at("VALOR"), Variant("200,00"));
    // 400 + 200, the two amounts as they are shown above it, so the printed column adds up.
    EXPECT_EQ(test::RowWith(linhas, {{"SEQ", 52}}).at("VALOR"), Variant("600,00"));
}

TEST_F(TEnsinoQ9Test, LowerHalfTakesTheNetApplicationsOfOwnResourcesFundebAndFundef) {
    receita("11125001", 10000.00);  // tax revenue: the own-resource percentage base
    // The retention has a part in the own resources, but not all of it: the part retained and not
    // applied is taken off, which depends on the FUNDEB postings below.
    diario.lanca({{"BALCO", kDeducaoFundeb}, {"CODRE", "17215001"}, {"DEBIT", 1600.00}});  // FUNDEB retention
    despesa("01", "220", "001", "361", "3.3.90.39.00", 2000.00);                        // fundamental education
    despesa("01", "211", "001", "365", "3.3.90.39.00", 1000.00);                        // infant education
    // Does two things: it is the base of the FUNDEB percentages, and, being below the 1600
    // retained, it makes a loss. What was not applied is therefore measured against these 1000:
    // 1000 - 775 = 225.
    receita("17515001", 1000.00, vinculo("02", "261", "001"));   // FUNDEB received: the FUNDEB bases
    despesa("02", "261", "001", "361", "3.1.90.11.00", 700.00);  // professionals except VAAR
    despesa("02", "261", "003", "361", "3.1.90.11.00", 50.00);   // professionals, VAAR
    despesa("02", "262", "001", "361", "3.3.90.39.00", 25.00);   // other FUNDEB expenses
    // With no yield posted, the FUNDEF base is exactly 2000, so 600 gives 30 % and the total of
    // 1000 gives 50 %.
    saldoFundef(2000.00);                                        // FUNDEF to apply: the FUNDEF base
    despesa("02", "251", "001", "361", "3.1.90.11.00", 600.00);  // FUNDEF, teaching staff
    despesa("02", "252", "001", "361", "3.3.90.39.00", 400.00);  // FUNDEF, others

    const std::vector<Row> b = gera(TEnsinoQ9::GeraQuadroB);

    // One `valor` and one `percentual` serve the three stages, since despesa posts on the paid
    // account. The percentage is a Variant so that the OUTRAS row can have none.
    const auto linha = [](int ordem, const char* grupo, const char* titulo, double valor, const Variant& percentual) {
        return Row{{"QUADRO", 2},
                   {"ORDEM", ordem},
                   {"GRUPO", grupo},
                   {"TITULO", titulo},
                   {"EMPENHADO", valor},
                   {"LIQUIDADO", valor},
                   {"PAGO", valor},
                   {"EMPENHADO_PER", percentual},
                   {"LIQUIDADO_PER", percentual},
                   {"PAGO_PER", percentual}};
    };
    // Own resources: net rows 30 (2000), 31 (1000) and 32 (the retention 1600
    // less the 225 of it the FUNDEB expenses did not reach), of 10000.
    EXPECT_EQ(b, (std::vector<Row>{
                     linha(1, "Recursos Próprios - Ed. Básica", "Recursos Próprios - Ed. Básica", 4375.00, 43.75),
                     linha(2, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)", 700.00, 70.00),
                     linha(3, "FUNDEB", "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR", 50.00, 5.00),
                     linha(3, "FUNDEB", "OUTRAS", 25.00, Variant()),
                     linha(4, "FUNDEB", "TOTAL (mín. 90%)**", 775.00, 77.50),
                     linha(5, "FUNDEF EXERC.ANTERIORES", "Magistério", 600.00, 30.00),
                     linha(6, "FUNDEF EXERC.ANTERIORES", "Total", 1000.00, 50.00),
                 }));
}

// The catalogue fills the upper half into its first dataset (the report
// module splits it into its two printed columns) and the lower half into B.
// The conference finds each figure on the row that shows it.
TEST(FiguraResumoTest, EachFigureHasItsRow) {
    // The FUNDEB figures are numbered 1 to 10, in the order of the Roman numerals in the titles,
    // and occupy SEQ 10 to 19: figure 1 is on SEQ 10 and figure 10 on SEQ 19. Number 11 is out of
    // range and throws.
    for (int ordem = 1; ordem <= 10; ++ordem) EXPECT_EQ(SeqDaFigura(FiguraFundeb(ordem)), 9 + ordem) << ordem;
    EXPECT_EQ(SeqDaFigura(FiguraResumo::ReceitaImpostos), 3) << "the figure itself, not its 25 %";
    EXPECT_EQ(SeqDaFigura(FiguraResumo::FundefTotal), 32);
    EXPECT_EQ(SeqDaFigura(FiguraResumo::VinculadosTotal), 52);
    EXPECT_THROW(FiguraFundeb(11), std::out_of_range);
    EXPECT_EQ(SeqDaFigura(FiguraResumo::MinimoEnsino), 4);
    // The FUNDEB total without VAAR has no row of its own. In the upper-half test it is the 11000
    // behind the 7.700,00 of SEQ 21, so asking for its row throws instead of pointing to a
    // different amount.
    EXPECT_THROW(SeqDaFigura(FiguraResumo::FundebSemVAAR), std::out_of_range) << "shown only as its minimum";
}

TEST_F(TEnsinoQ9Test, CatalogueFillsBothHalves) {
    // The catalogue is searched by the printed number, 8, while the module and the generator carry
    // 9 in their names. The two numberings must not be mixed.
    const QuadroDefinicao& quadro = BuscaQuadro("8");
    EXPECT_EQ(quadro.modulo, "TdmQuadroEnsino9");
    EXPECT_EQ(quadro.sigla, "QUADRO 8_ENSINO");
    EXPECT_EQ(quadro.titulo, "QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    const RunParameters parametros{"2026", Date{2026, 1, 1}, test::kDataFimPadrao, 1};
    // A module prints any number of times, emptying its datasets before each.
    for (int impressao = 0; impressao < 2; ++impressao) {
        for (const auto& nome : dataSets.nomes())
            if (dataSets[nome].active()) dataSets[nome].emptyDataSet();
        quadro.gera(Calculo(db.connection()), parametros, dataSets);
    }

    std::vector<int> seqs;
    for (const Row& r : test::RowsOf(dataSets["cdsQ9A1"])) seqs.push_back(r.at("SEQ").asInt());
    // Sorting limits this check to which rows exist. Their order is covered by the upper-half
    // test, and the repeated 21 is kept.
    std::sort(seqs.begin(), seqs.end());
    EXPECT_EQ(seqs, (std::vector<int>{1,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                      19, 20, 21, 21, 30, 31, 32, 40, 41, 50, 51, 52, 53, 54}));
    // Either closed or open without rows is accepted. The record count is read only when the
    // dataset is active.
    EXPECT_FALSE(dataSets["cdsQ9A2"].active() && dataSets["cdsQ9A2"].recordCount() > 0);
    // SEQ 21 stands on two rows, the 70 % and the 90 % minimum, so the title is needed to find the
    // second one.
    EXPECT_TRUE(dataSets["cdsQ9A1"].locate(
        "SEQ;TITULO", {21, "Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI+VII+VIII+IX+X)"}));
    EXPECT_EQ(test::RowsOf(dataSets["cdsQ9B"]).size(), 7u);
}

}  // namespace
}  // namespace vestrana
