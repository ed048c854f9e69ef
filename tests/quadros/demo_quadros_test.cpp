// Every quadro of the catalogue on the demo municipality: each dataset has
// figures, and the summary (Quadro 8) repeats those it reads from Quadro 1.
#include <gtest/gtest.h>

#include <cmath>

#include "base/display_mask.h"
#include "demo/demo_database.h"
#include "quadros/calcula_quadro.h"
#include "quadros/motor/calculo.h"
#include "support/dataset_rows.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Creating the demo database is done once for the whole suite. Each test opens its own connection
// to that file, so anything a test wrote and committed would be seen by those after it.
class DemoQuadrosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Made before the first test and deleted after the last, as every test opens the file
        // inside this folder.
        pasta = new test::TemporaryFolder("vestrana-demo-quadros");
        demo::CreateDemoDatabase({pasta->file("DEMO.FDB"), 2026, 20000, 1}, [](const std::string&) {});
    }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }

    void SetUp() override {
        fb::ConnectionParams params;
        params.database = pasta->file("DEMO.FDB");
        params.user = "SYSDBA";
        conexao.open(params);
    }

    // The quadro computed for the whole exercise.
    std::unique_ptr<DataSetsDoQuadro> calcula(const std::string& numero, int unidade = 0) {
        const QuadroDefinicao& quadro = BuscaQuadro(numero);
        // The definition's list of names decides which datasets exist, and CalculaQuadro() then
        // fills them.
        auto dataSets = std::make_unique<DataSetsDoQuadro>(quadro.dataSets);
        test::ScriptedUi ui;
        CalculaQuadro(quadro, Calculo(conexao), ui, {{2026, 1, 1}, {2026, 12, 31}, unidade, "2026"}, *dataSets);
        return dataSets;
    }

    static test::TemporaryFolder* pasta;
    fb::Connection conexao;
};

// A static data member that is not inline needs this definition outside the class.
test::TemporaryFolder* DemoQuadrosTest::pasta = nullptr;

TEST_F(DemoQuadrosTest, EveryDatasetOfEveryQuadroHasFigures) {
    for (const auto& quadro : CatalogoQuadros()) {
        auto dataSets = calcula(quadro.numero);
        for (const auto& nome : quadro.dataSets) {
            if (nome == "cdsQ9A2") continue;  // the report module fills it from cdsQ9A1
            DataSet& ds = (*dataSets)[nome];
            EXPECT_GT(ds.recordCount(), 0) << "quadro " << quadro.numero << " " << nome;
            // Asked besides the row count, because a quadro can have its lines and still show no
            // figures in them.
            EXPECT_TRUE(test::HasFigures(ds)) << "quadro " << quadro.numero << " " << nome;
        }
    }
}

TEST_F(DemoQuadrosTest, SummaryRepeatsTheTaxRevenueOfQuadro1) {
    // The two quadros are computed separately, each into its own datasets, so equal figures are
    // not one row read twice.
    auto q1 = calcula("1");
    auto q8 = calcula("8");
    const std::pair<int, int> linhas[] = {{1, 2}, {2, 30}, {3, 50}};  // summary SEQ, Quadro 1 SEQ
    for (const auto& [seqResumo, seqQuadro1] : linhas) {
        DataSet& receitas = (*q1)["cdsQ1"];
        ASSERT_TRUE(receitas.locate("SEQ", {seqQuadro1}));
        DataSet& resumo = (*q8)["cdsQ9A1"];
        ASSERT_TRUE(resumo.locate("SEQ", {seqResumo}));
        // VALOR is text and ACUMULADO a number, so the number is formatted first and the two are
        // compared as they would be printed.
        EXPECT_EQ(resumo.value("VALOR").asString(),
                  FormatFloat("#,##0.00", receitas.value("ACUMULADO").asDouble()))
            << seqResumo;
    }
}

}  // namespace
}  // namespace vestrana
