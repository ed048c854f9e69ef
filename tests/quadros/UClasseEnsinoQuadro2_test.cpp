/*
 * Posts journal rows into a test database, runs the generators of Quadro 2 and compares the
 * dataset rows with figures worked out by hand. GeraQuadro fills one dataset with blocks 1 and 2,
 * whose rows arise from the postings, and GeraQuadro2 fills another with the four fixed lines of
 * block 3. Names and postings have to be in the database before a generator runs, since the run
 * reads them from its connection. The parameterised suite at the end follows one collected amount
 * through Quadro 2, the quadro that reads it and Quadro 8, on both engines. The last test does the
 * same on both engines for a revenue code that has no name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro2.h"
#include "quadros/calcula_quadro.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/soma_selecao.h"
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

// The tests fill this by position, so the order of the fields matters: {kArrecadacao, "17185001",
// "02", "220", "001", 0, 300.00} is a credit of 300.00 and leaves ie at its default. A new field
// belongs at the end, or the existing lists shift.
struct Posting {
    std::string balco;
    std::string codre;
    std::string fonte;
    std::string vinculo;  // binding group; "" for none
    std::string codigo;   // binding code
    double debito = 0;
    double credito = 0;
    // Kind 10 counts as movement; the case with kind 33 further down expects to land in no line.
    int ie = 10;
};

class TEnsinoQ2Test : public ::testing::Test {
protected:
    // An empty vinculo or codigo leaves its column out of the posting instead of storing an empty
    // text, which is how a posting with no binding is made. The merge keeps entries that colunas
    // already has, so extra can add a column such as CDCATEC but can't replace one set from the
    // Posting.
    void lanca(const Posting& p, JournalFixture::Colunas extra = {}) {
        JournalFixture::Colunas colunas{{"BALCO", p.balco}, {"CODRE", p.codre}, {"FONGRUPO", p.fonte},
                                        {"DEBIT", p.debito}, {"CREDI", p.credito}, {"IE", p.ie}};
        if (!p.vinculo.empty()) colunas["VINGRUPO"] = p.vinculo;
        if (!p.codigo.empty()) colunas["VINCODIGO"] = p.codigo;
        colunas.merge(extra);
        diario.lanca(colunas);
    }

    // The divisor is the unit the amounts are printed in: with 1000, a collection of 850.00 comes
    // out as 0.85. The other parameters stay the same, so two runs in one test differ by the unit
    // alone.
    static RunParameters parametros(int divisor) {
        return {"2026", Date{2026, 1, 1}, test::kDataFimPadrao, divisor};
    }
    // Each run empties the dataset first, as the report module does.
    std::vector<Row> gera(int divisor = 1) {
        // The dataset is a member and outlives the call, and the deductions test runs it twice,
        // with divisors 1 and 1000. Without the emptying, rows of the first run could still be
        // there in the second. The check skips a dataset that isn't active yet.
        if (cds.active()) cds.emptyDataSet();
        TEnsinoQ2::GeraQuadro(Calculo(db.connection()), parametros(divisor), cds, "O");
        return test::RowsOf(cds);
    }
    // Block 3 goes to a dataset of its own, so a test can run it after gera() without disturbing
    // the rows of blocks 1 and 2. Its lines carry SEQ 22 to 25.
    std::vector<Row> geraComplementacao(int divisor = 1) {
        if (fundeb.active()) fundeb.emptyDataSet();
        TEnsinoQ2::GeraQuadro2(Calculo(db.connection()), parametros(divisor), fundeb);
        return test::RowsOf(fundeb);
    }

    // The database has to stay declared before the fixture, because members are constructed in
    // order of declaration and diario is built from db.
    test::TestDatabase db;
    JournalFixture diario{db};
    DataSet cds{"cdsQ2"};
    DataSet fundeb{"cdsFundeb"};
};

// No forecast is posted, so the collection has to create the row by itself: both forecast columns
// come out as 0.0 and ACUMULADO takes the 300.00.
TEST_F(TEnsinoQ2Test, CollectionUnderABindingOfTheCollectionListMakesItsOwnRow) {
    diario.insere("FONGRUPO", {{"FONGRUPO", "02"}, {"FONGRUPODESC", "TRANSFERENCIAS E CONVENIOS ESTADUAIS"}});
    diario.insere("VINCODIGO", {{"VINGRUPO", "220"}, {"VINCODIGO", "001"}, {"VINCODIGONOME", "SALARIO-EDUCACAO"}});
    // The posting's 17185001 must find this name although the numeric code here has four more
    // zeros, 171850010000.
    diario.insere("RECTAB", {{"CODRE", "1718.50.01.00"}, {"CODRENUMERO", "171850010000"}, {"NOMRE", "OUTRAS"}});
    // 17185001 is none of the forecast codes; binding 220 is in the collection list.
    lanca({kArrecadacao, "17185001", "02", "220", "001", 0, 300.00});

    const std::vector<Row> linhas = gera();
    ASSERT_EQ(linhas.size(), 1u);
    const Row& r = linhas[0];
    EXPECT_EQ(r.at("QUADRO"), Variant(1));
    EXPECT_EQ(r.at("SEQ"), Variant(1));
    EXPECT_EQ(r.at("TITULO"), Variant("TRANSFERÊNCIAS"));
    EXPECT_EQ(r.at("FONGRUPODESC"), Variant("TRANSFERENCIAS E CONVENIOS ESTADUAIS"));
    EXPECT_EQ(r.at("VINCODIGONOME"), Variant("SALARIO-EDUCACAO"));
    EXPECT_EQ(r.at("CODRE"), Variant("17185001"));
    EXPECT_EQ(r.at("NOMRE"), Variant("OUTRAS"));
    // The posting has no category, and the row is expected to show that as an empty text.
    EXPECT_EQ(r.at("CATEC"), Variant(""));
    EXPECT_EQ(r.at("PREV_INICIAL"), Variant(0.0));
    EXPECT_EQ(r.at("PREV_ATUAL"), Variant(0.0));
    EXPECT_EQ(r.at("ACUMULADO"), Variant(300.00));
    EXPECT_EQ(r.at("ACUMULADOF"), Variant(0.0));
}

// The two forecasts share code, source and binding and differ in CATEC alone, so they make two
// rows. A collection is matched without the category and goes whole to the first of them, even
// when it names the category of the second.
TEST_F(TEnsinoQ2Test, CollectionLandsOnTheFirstOfTwoForecastRowsThatDifferOnlyInCategory) {
    diario.insere("TABCATEC", {{"CATEC", "1.7.1.4.50.01"}, {"NOME", "PRIMEIRA"}});
    diario.insere("TABCATEC", {{"CATEC", "1.7.1.4.50.02"}, {"NOME", "SEGUNDA"}});
    lanca({kPrevisaoInicial, "17145001", "02", "220", "001", 100.00, 0}, {{"CDCATEC", "1.7.1.4.50.01"}});
    lanca({kPrevisaoInicial, "17145001", "02", "220", "001", 50.00, 0}, {{"CDCATEC", "1.7.1.4.50.02"}});
    lanca({kPrevisaoAdicional, "17145001", "02", "220", "001", 20.00, 0}, {{"CDCATEC", "1.7.1.4.50.02"}});
    // This names category .02, yet the 120.00 is expected on the .01 row, and the .02 row keeps a
    // collection of 0.0.
    lanca({kArrecadacao, "17145001", "02", "220", "001", 0, 120.00}, {{"CDCATEC", "1.7.1.4.50.02"}});

    const std::vector<Row> linhas = gera();
    ASSERT_EQ(linhas.size(), 2u);
    // The at(0) throws when no row matches, so a missing row fails the test here instead of being
    // read out of bounds.
    const Row primeira = RowsWith(linhas, {{"CATEC", "1.7.1.4.50.01"}}).at(0);
    const Row segunda = RowsWith(linhas, {{"CATEC", "1.7.1.4.50.02"}}).at(0);
    // The updated forecast is located with the category, the collection without it.
    EXPECT_EQ(primeira.at("PREV_INICIAL"), Variant(100.00));
    EXPECT_EQ(primeira.at("PREV_ATUAL"), Variant(100.00));
    EXPECT_EQ(primeira.at("ACUMULADO"), Variant(120.00));
    EXPECT_EQ(segunda.at("PREV_INICIAL"), Variant(50.00));
    // The additional forecast is matched with its category: 50.00 + 20.00 = 70.00 here, while the
    // first row stays at 100.00.
    EXPECT_EQ(segunda.at("PREV_ATUAL"), Variant(70.00));
    EXPECT_EQ(segunda.at("ACUMULADO"), Variant(0.0));
}

// A deduction lowers the collection by its amount whether it is a debit or a credit: 1000.00 less
// 150.00 gives 850.00 both ways. Where nothing was collected, the deduction makes a row by itself
// with -150.00.
TEST_F(TEnsinoQ2Test, DeductionsLowerTheCollectionWhicheverSideTheyArePostedOn) {
    struct Caso {
        const char* receita;
        double arrecadado;  // 0: no collection row
        double debito, credito;
        double esperado;
    };
    // Every case has a revenue code of its own, so its postings meet in one row and can be found
    // by CODRE.
    const Caso casos[] = {
        {"1714500101", 1000.00, 150.00, 0, 850.00},
        {"1714500102", 1000.00, 0, 150.00, 850.00},
        {"1714500103", 0, 150.00, 0, -150.00},
        {"1714500104", 0, 0, 150.00, -150.00},
    };
    for (const Caso& c : casos) {
        if (c.arrecadado != 0) lanca({kArrecadacao, c.receita, "02", "220", "001", 0, c.arrecadado});
        lanca({kDeducao, c.receita, "02", "220", "001", c.debito, c.credito});
        // If this were taken off too, the first case would give 850.00 - 999.00 = -149.00.
        lanca({"621310100", c.receita, "02", "220", "001", 0, 999.00});  // FUNDEB retention: not deducted here
    }
    const std::vector<Row> linhas = gera();
    for (const Caso& c : casos) {
        const std::vector<Row> doCaso = RowsWith(linhas, {{"CODRE", c.receita}});
        ASSERT_EQ(doCaso.size(), 1u) << c.receita;
        EXPECT_EQ(doCaso[0].at("ACUMULADO"), Variant(c.esperado)) << c.receita;
        EXPECT_EQ(doCaso[0].at("PREV_INICIAL"), Variant(0.0)) << c.receita;
    }
    // With the unit R$ 1.000 the deduction is rounded before it is taken off.
    EXPECT_EQ(RowsWith(gera(1000), {{"CODRE", "1714500101"}}).at(0).at("ACUMULADO"), Variant(0.85));
}

// Checks the selections by posting all cases first and running once, so a posting that strays into
// another line, or into two lines, shows up under its own code. Neighbouring cases often differ in
// one value: 21125001 counts under binding 203 and is left out under 220.
TEST_F(TEnsinoQ2Test, EachPostingLandsInTheLineItsSelectionNames) {
    struct Caso {
        const char* nome;
        Posting posting;
        int quadro, seq;  // 0: in no line
    };
    const Caso casos[] = {
        {"forecast by code (a)", {kPrevisaoInicial, "24145101", "05", "", "", 10, 0}, 1, 1},
        {"source 06 only in the updated forecast", {kPrevisaoAdicional, "17145001", "06", "", "", 10, 0}, 1, 1},
        {"forecast by code (b)", {kPrevisaoInicial, "21225001", "07", "", "", 10, 0}, 1, 1},
        {"forecast (c)", {kPrevisaoInicial, "17225201", "02", "205", "001", 10, 0}, 1, 1},
        {"collection (b') binding 203", {kArrecadacao, "21125001", "07", "203", "001", 0, 10}, 1, 1},
        {"collection of (b) codes outside 203", {kArrecadacao, "21125001", "07", "220", "001", 0, 10}, 0, 0},
        {"collection (a') leaves out 1321", {kArrecadacao, "13210011", "02", "220", "001", 0, 10}, 1, 2},
        {"financial income of source 01", {kArrecadacao, "13210011", "01", "212", "001", 0, 10}, 1, 2},
        {"financial income of FUNDEB", {kArrecadacao, "13210011", "02", "261", "001", 0, 10}, 2, 4},
        {"restitution to FUNDEB", {kArrecadacao, "19225101", "05", "270", "001", 0, 10}, 2, 4},
        {"FUNDEB transfer", {kArrecadacao, "17515001", "02", "261", "001", 0, 10}, 2, 3},
        {"FUNDEB transfer forecast", {kPrevisaoInicial, "17515001", "02", "", "", 10, 0}, 2, 3},
        {"posting kind above 32", {kArrecadacao, "17515001", "02", "261", "001", 0, 10, 33}, 0, 0},
    };
    // Each case under a code of its own (its prefix plus the case number).
    const auto codigo = [&](std::size_t i) { return casos[i].posting.codre + std::to_string(10 + i); };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        Posting p = casos[i].posting;
        // Several cases share a code, so the case number is added to tell their rows apart: case 0
        // posts 2414510110 and case 12 posts 1751500122. Counting from 10 keeps the suffix at two
        // digits. This relies on the selections going by the start of the code.
        p.codre = codigo(i);
        lanca(p);
    }
    const std::vector<Row> linhas = gera();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& caso = casos[i];
        const std::vector<Row> doCaso = RowsWith(linhas, {{"CODRE", codigo(i)}});
        if (caso.quadro == 0) {
            EXPECT_TRUE(doCaso.empty()) << caso.nome;
            continue;
        }
        // A size of 2 would mean that the posting was taken by two selections.
        ASSERT_EQ(doCaso.size(), 1u) << caso.nome;
        EXPECT_EQ(doCaso[0].at("QUADRO"), Variant(caso.quadro)) << caso.nome;
        EXPECT_EQ(doCaso[0].at("SEQ"), Variant(caso.seq)) << caso.nome;
    }
}

TEST_F(TEnsinoQ2Test, FundebTransfersLeaveOutTheComplementationBindingThatBlock3Reports) {
    lanca({kArrecadacao, "17515001", "02", "261", "001", 0, 400.00});
    lanca({kArrecadacao, "17155101", "02", "263", "001", 0, 500.00});

    const std::vector<Row> bloco2 = RowsWith(gera(), {{"QUADRO", 2}});
    ASSERT_EQ(bloco2.size(), 1u);
    EXPECT_EQ(bloco2[0].at("VINGRUPO"), Variant("261"));
    EXPECT_EQ(bloco2[0].at("ACUMULADO"), Variant(400.00));

    const Row vaaf = RowsWith(geraComplementacao(), {{"SEQ", 22}}).at(0);
    // ACUMULADOF holds what was collected under the line's own binding, here 263/001, and
    // ACUMULADO holds the rest, which is nothing.
    EXPECT_EQ(vaaf.at("ACUMULADOF"), Variant(500.00));
    EXPECT_EQ(vaaf.at("ACUMULADO"), Variant(0.0));
}

// Blocks 1 and 2 have no rows without postings, while block 3 prints its four lines regardless.
// The rows are read by index, so their order is checked as well: index 0 is SEQ 22 and index 3 is
// SEQ 25.
TEST_F(TEnsinoQ2Test, NoPostingsLeaveBlocks1And2EmptyAndBlock3FourLinesOfZeros) {
    EXPECT_TRUE(gera().empty());
    const std::vector<Row> linhas = geraComplementacao();
    ASSERT_EQ(linhas.size(), 4u);
    const char* titulos[] = {"Complementação da União VAAF", "Complementação da União VAAT",
                             "Complementação da União VAAR", "Complementação da União ETI (**)"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linhas[i].at("QUADRO"), Variant(3));
        EXPECT_EQ(linhas[i].at("SEQ"), Variant(22 + i));
        EXPECT_EQ(linhas[i].at("TITULO"), Variant(titulos[i]));
        for (const char* campo : {"PREV_INICIAL", "PREV_ATUAL", "PREV_ATUALF", "ACUMULADO", "ACUMULADOF"})
            EXPECT_EQ(linhas[i].at(campo), Variant(0.0)) << campo << " of " << 22 + i;
    }
}

TEST_F(TEnsinoQ2Test, EveryComplementationForecastIsDebitsMinusCredits) {
    struct Linha {
        int seq;
        const char* receita;
        const char* vinculo;
    };
    const Linha linhas[] = {{22, "17155101", "001"}, {23, "17155001", "002"}, {24, "17155201", "003"},
                            {25, "17155301", "004"}};
    for (const Linha& l : linhas) {
        lanca({kPrevisaoInicial, l.receita, "02", "261", "001", 1000.00, 0});
        lanca({kPrevisaoInicial, l.receita, "02", "261", "001", 0, 100.00});  // a reversal lowers the forecast
        lanca({kPrevisaoAdicional, l.receita, "02", "261", "001", 250.00, 0});
        // The binding alone brings this into PREV_ATUALF, since 13210011 is none of the four
        // revenue codes above. It must not raise PREV_ATUAL, which stays at 1150.00.
        lanca({kPrevisaoAdicional, "13210011", "02", "263", l.vinculo, 40.00, 0});  // own binding, any code
    }
    for (const Row& r : geraComplementacao()) {
        const int seq = r.at("SEQ").asInt();
        EXPECT_EQ(r.at("PREV_INICIAL"), Variant(900.00)) << seq;
        EXPECT_EQ(r.at("PREV_ATUAL"), Variant(1150.00)) << seq;
        EXPECT_EQ(r.at("PREV_ATUALF"), Variant(40.00)) << seq;
    }
}

// In units of 1000, the rest is 700.00 + 30.00 = 0.73 less the deduction of 0.07, which gives
// 0.66. The own binding 263/002 has 2000.00 + 12.34 = 2012.34, which is rounded to 2.01.
TEST_F(TEnsinoQ2Test, ComplementationCollectionSplitsItsOwnBindingFromTheRest) {
    lanca({kArrecadacao, "17155001", "02", "261", "001", 0, 700.00});
    // A posting with no binding at all is not tied to the VAAT's own binding either.
    lanca({kArrecadacao, "17155001", "02", "", "", 0, 30.00});
    lanca({kDeducao, "17155001", "02", "261", "001", 70.00, 0});
    lanca({"621310100", "17155001", "02", "261", "001", 0, 5000.00});  // FUNDEB retention: left out
    lanca({kArrecadacao, "13210011", "02", "263", "002", 0, 12.34});  // income of the VAAT's own binding
    lanca({kArrecadacao, "17155001", "02", "263", "002", 0, 2000.00});

    const Row vaat = RowsWith(geraComplementacao(1000), {{"SEQ", 23}}).at(0);
    EXPECT_EQ(vaat.at("ACUMULADO"), Variant(0.66));
    EXPECT_EQ(vaat.at("ACUMULADOF"), Variant(2.01));
}

// A key collected under two categories, on both engines: the collections add
// up in Quadro 2 and every quadro that reads the key takes the sum; a code
// with two names in RECTAB, whose join repeats the collection row, counts
// its collection once.
struct CasoArrecadacao {
    const char* nome;
    const char* codre;
    const char* fonte;
    const char* vinculo;
    std::vector<std::pair<double, const char*>> arrecadacoes;  // amount, category ("" for none)
    double esperado;
    // When this is nullptr, the three fields after it are nullptr too and aren't read.
    const char* quadro;  // the quadro that reads the key, with its cell (none: Quadro 8 alone)
    const char* dataSet;
    const char* filtro;
    const char* coluna;
    std::optional<FiguraResumo> figura;  // and Quadro 8's figure of it
    // Inserts two RECTAB names for the numeric code 1751500000, so it suits a case whose code
    // belongs to that number. It comes last so that the other cases can leave it out.
    bool doisNomes = false;
};

// The parameter pairs an engine with a case, so the five cases make ten runs, each with a fresh
// database.
class ArrecadacaoPorCategoriaTest : public ::testing::TestWithParam<std::tuple<Motor, CasoArrecadacao>> {
protected:
    // Takes the quadro from the catalogue by its number, builds the datasets that its definition
    // lists and announces the parameters to calculo before generating. Calls with the same calculo
    // use the same engine and the same period, so their figures can be compared.
    DataSetsDoQuadro calcula(const std::string& numero, const Calculo& calculo) {
        const QuadroDefinicao& quadro = BuscaQuadro(numero);
        DataSetsDoQuadro dataSets(quadro.dataSets);
        const RunParameters parametros = PeriodoQuadro{{2026, 1, 1}, test::kDataFimPadrao, 0, "2026"}.parametros();
        calculo.preveParametros(parametros);
        quadro.gera(calculo, parametros, dataSets);
        return dataSets;
    }

    test::TestDatabase db;
    JournalFixture diario{db};
};

// The postings are 31000.00 without a category and 4000.00 with one, and 35000.00 is expected
// wherever the key is read. In the case with two names, a collection counted once per name would
// show 62000.00 instead of 31000.00.
TEST_P(ArrecadacaoPorCategoriaTest, CollectionsOfOneKeyAddUpEachCategoryOnce) {
    const auto& [motor, caso] = GetParam();
    diario.insere("TABCATEC", {{"CATEC", "3.3.90.30.00"}, {"NOME", "MATERIAL DE CONSUMO"}});
    if (caso.doisNomes) {
        diario.insere("RECTAB", {{"CODRE", "1751.50.00.00"}, {"CODRENUMERO", "1751500000"}, {"NOMRE", "FUNDEB"}});
        diario.insere("RECTAB",
                      {{"CODRE", "1751-50-00-00"}, {"CODRENUMERO", "1751500000"}, {"NOMRE", "TRANSFERÊNCIAS DO FUNDEB"}});
    }
    for (const auto& [valor, categoria] : caso.arrecadacoes) {
        JournalFixture::Colunas colunas{{"BALCO", kArrecadacao}, {"CODRE", caso.codre}, {"FONGRUPO", caso.fonte},
                                        {"VINGRUPO", caso.vinculo}, {"VINCODIGO", "001"}, {"CREDI", valor}};
        // The posting without a category gets no CDCATEC column at all.
        if (*categoria != '\0') colunas["CDCATEC"] = categoria;
        diario.lanca(colunas);
    }
    const Calculo calculo(db.connection(), motor);

    DataSetsDoQuadro q2 = calcula("2", calculo);
    const std::string chave = "CODRE = '" + std::string(caso.codre) + "' AND VINGRUPO = '" + caso.vinculo + "'";
    // The sum runs over whatever rows match the key, so the check holds whether the categories
    // share a row or not.
    EXPECT_EQ(SomaSelecao(q2["cdsQ2"], chave, {"ACUMULADO"})[0].valor, caso.esperado);
    if (caso.quadro) {
        DataSetsDoQuadro leitor = calcula(caso.quadro, calculo);
        EXPECT_EQ(Absoluto(SomaSelecao(leitor[caso.dataSet], caso.filtro, {caso.coluna})[0]).valor, caso.esperado)
            << "Quadro " << caso.quadro;
    }
    if (caso.figura) {
        DataSetsDoQuadro q8 = calcula("8", calculo);
        EXPECT_EQ((*q8.figurasResumo)[*caso.figura].valor, caso.esperado);
    }
}

// One amount without a category and one with, so that a reader taking just one of them shows
// 31000.00 or 4000.00.
const std::vector<std::pair<double, const char*>> kDuasCategorias{{31000.00, ""}, {4000.00, "3.3.90.30.00"}};

INSTANTIATE_TEST_SUITE_P(
    Quadro2, ArrecadacaoPorCategoriaTest,
    ::testing::Combine(
        ::testing::Values(Motor::Memoria, Motor::Sql),
        ::testing::Values(
            CasoArrecadacao{"FundebInQuadro5", "17515001", "02", "261", kDuasCategorias, 35000.00, "5", "cdsQ5A",
                            "ORDEM = 1", "VALOR2", FiguraResumo::Fundeb1},
            CasoArrecadacao{"FundefYieldInQuadro51", "13210001", "02", "253", kDuasCategorias, 35000.00, "5.1",
                            "cdsQ51A", "ORDEM = 2", "VALOR", FiguraResumo::FundefAplicacoes},
            CasoArrecadacao{"OwnYieldInQuadro6", "13210001", "01", "221", kDuasCategorias, 35000.00, "6", "cdsQ6C",
                            "ORDEM = 10", "EMPENHADO", std::nullopt},
            CasoArrecadacao{"LinkedResourceInQuadro8", "17185001", "02", "220", kDuasCategorias, 35000.00, nullptr,
                            nullptr, nullptr, nullptr, FiguraResumo::VinculadosRecebidos},
            CasoArrecadacao{"OneCodeTwoNames", "175150", "02", "261", {{31000.00, ""}}, 31000.00, "5", "cdsQ5A",
                            "ORDEM = 1", "VALOR2", FiguraResumo::Fundeb1, true})),
    [](const auto& info) {
        // GoogleTest needs unique names made of letters, digits and underscores. The engine's text
        // tells the two runs of a case apart, and nome can't contain spaces here, unlike the case
        // names in the tables above.
        return std::string(std::get<1>(info.param).nome) + "_" + TextoDoMotor(std::get<0>(info.param));
    });

// A code the revenue table does not name prints the marker in its name, on
// both engines, and keeps its figures.
TEST(TEnsinoQ2SemNome, ACodeWithoutANameSaysSo) {
    for (const Motor motor : {Motor::Memoria, Motor::Sql}) {
        // A new database for each engine; in a shared one the second run would find the posting
        // twice and give 600.00.
        test::TestDatabase db;
        JournalFixture(db).lanca({{"BALCO", kArrecadacao}, {"CODRE", "17185099"}, {"FONGRUPO", "02"},
                                  {"VINGRUPO", "220"}, {"VINCODIGO", "001"}, {"CREDI", 300.00}});
        DataSet cds{"cdsQ2"};
        TEnsinoQ2::GeraQuadro(Calculo(db.connection(), motor), {"2026", Date{2026, 1, 1}, test::kDataFimPadrao, 1},
                              cds, "O");
        const Row linha = test::OnlyRowWith(test::RowsOf(cds), {{"CODRE", "17185099"}});
        EXPECT_EQ(linha.at("NOMRE"), Variant("(código sem nome na tabela de receitas)")) << TextoDoMotor(motor);
        EXPECT_EQ(linha.at("ACUMULADO"), Variant(300.00)) << TextoDoMotor(motor);
    }
}

}  // namespace
}  // namespace vestrana
