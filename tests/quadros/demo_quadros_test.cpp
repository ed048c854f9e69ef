// Every quadro of the catalogue on the demo municipality: each dataset has
// figures, and the summary (Quadro 8) repeats those it reads from Quadro 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/display_mask.h"
#include "demo/demo_database.h"
#include "quadros/calcula_quadro.h"
#include "quadros/conferencia/conferencia.h"
#include "quadros/evolucao_exercicio.h"
#include "quadros/motor/calculo.h"
#include "support/dataset_rows.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// The demo database is costly to build, so the whole suite shares one file through the static
// `pasta`, while each test gets its own fixture object and with it its own connection.
class DemoQuadrosTest : public ::testing::Test {
protected:
    // Runs once, before the first test. The year 2026 given here has to match the exercise that
    // `calcula` and the evolution request ask for, or the quadros would find no postings of their
    // year.
    static void SetUpTestSuite() {
        pasta = new test::TemporaryFolder("vestrana-demo-quadros");
        demo::CreateDemoDatabase({pasta->file("DEMO.FDB"), 2026, 20000, 1}, [](const std::string&) {});
    }
    // The connections belong to the fixture objects, which are gone by the time this runs, so none
    // of them still holds the file when the folder is deleted.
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

    // The quadro computed from 01/01 to `fim` (the whole exercise by default).
    std::unique_ptr<DataSetsDoQuadro> calcula(const std::string& numero, int unidade = 0,
                                              const Date& fim = {2026, 12, 31}) {
        const QuadroDefinicao& quadro = BuscaQuadro(numero);
        auto dataSets = std::make_unique<DataSetsDoQuadro>(quadro.dataSets);
        test::ScriptedUi ui;
        // Period start and exercise are fixed, so callers vary just the end date and the unit. The
        // datasets are filled in place and handed to the caller, who owns them.
        CalculaQuadro(quadro, Calculo(conexao), ui, {{2026, 1, 1}, fim, unidade, "2026"}, *dataSets);
        return dataSets;
    }

    // A pointer, so that the folder is created when the suite starts and not during static
    // initialisation.
    static test::TemporaryFolder* pasta;
    fb::Connection conexao;
};

test::TemporaryFolder* DemoQuadrosTest::pasta = nullptr;

TEST_F(DemoQuadrosTest, EveryDatasetOfEveryQuadroHasFigures) {
    for (const auto& quadro : CatalogoQuadros()) {
        auto dataSets = calcula(quadro.numero);
        for (const auto& nome : quadro.dataSets) {
            if (nome == "cdsQ9A2") continue;  // the report module fills it from cdsQ9A1
            DataSet& ds = (*dataSets)[nome];
            EXPECT_GT(ds.recordCount(), 0) << "quadro " << quadro.numero << " " << nome;
            EXPECT_TRUE(test::HasFigures(ds)) << "quadro " << quadro.numero << " " << nome;
        }
    }
}

TEST_F(DemoQuadrosTest, SummaryRepeatsTheTaxRevenueOfQuadro1) {
    auto q1 = calcula("1");
    auto q8 = calcula("8");
    const std::pair<int, int> linhas[] = {{1, 2}, {2, 30}, {3, 50}};  // summary SEQ, Quadro 1 SEQ
    for (const auto& [seqResumo, seqQuadro1] : linhas) {
        DataSet& receitas = (*q1)["cdsQ1"];
        // `locate` moves the dataset to the row that `value` then reads. A missing line must end
        // the test here, since the comparison below would otherwise read some other row.
        ASSERT_TRUE(receitas.locate("SEQ", {seqQuadro1}));
        DataSet& resumo = (*q8)["cdsQ9A1"];
        ASSERT_TRUE(resumo.locate("SEQ", {seqResumo}));
        // The summary keeps VALOR as formatted text, so Quadro 1's number is put through the same
        // mask and the two agree to two decimals.
        EXPECT_EQ(resumo.value("VALOR").asString(),
                  FormatFloat("#,##0.00", receitas.value("ACUMULADO").asDouble()))
            << seqResumo;
    }
}

// One figure, one value: at every month end the check, the year table and
// the printed Quadro 8 show the same minimums, applications and shortfalls,
// and the 90 % minimum stands above the liquidated application exactly when
// the percentage beside it is below 90 %.
TEST_F(DemoQuadrosTest, TheCheckTheYearTableAndQuadro8AgreeToTheCentAtEveryMonthEnd) {
    test::ScriptedUi ui;
    const EvolucaoExercicio evolucao = CalculaEvolucao(Calculo(conexao), ui, {"2026", std::nullopt, 0});
    ASSERT_EQ(evolucao.meses.size(), 12u);
    // Each row ties together one minimum as three places know it: the start of the check's item
    // title, the member of the month's figures, and the title start and ORDEM of its two summary
    // lines.
    const struct {
        const char* conferencia;
        AplicacaoMinima MesEvolucao::*aplicacao;
        const char* tituloResumo;
        int ordemResumo;
    } minimos[] = {
        {"Educação: mínimo de 25 %", &MesEvolucao::ensino, "Aplicação mínima de 25%", 1},
        {"FUNDEB: mínimo de 70 %", &MesEvolucao::profissionais, "Magistério - art.26", 2},
        {"FUNDEB: mínimo de 90 %", &MesEvolucao::fundeb, "Aplicação total - art.25", 4},
    };
    int abaixoDe90 = 0;
    for (const MesEvolucao& mes : evolucao.meses) {
        const std::string quando = "até " + mes.fim.toString();
        // Check, year table and Quadro 8 all use unit 0 and the same end date. The comparisons
        // below are exact, so a different unit in one of them would break every one.
        const Conferencia conferencia = ConfereAntesDeAssinar(conexao, ui, {{2026, 1, 1}, mes.fim, 0, "2026"});
        auto resumo = calcula("8", 0, mes.fim);
        const auto linhasA = test::RowsOf((*resumo)["cdsQ9A1"]);
        const auto linhasB = test::RowsOf((*resumo)["cdsQ9B"]);
        for (const auto& minimo : minimos) {
            const AplicacaoMinima& noAno = mes.*minimo.aplicacao;
            const std::string contexto = quando + ", " + minimo.conferencia;
            const auto item = std::find_if(conferencia.itens.begin(), conferencia.itens.end(),
                                           [&](const ItemConferencia& i) { return i.titulo.starts_with(minimo.conferencia); });
            ASSERT_NE(item, conferencia.itens.end()) << contexto;
            std::map<std::string, double> valores;
            // The key is the label's first word, so a label such as "Mínimo 25 %" is stored under
            // "Mínimo". A label without a blank is kept whole.
            for (const ValorItem& v : item->valores) valores[v.rotulo.substr(0, v.rotulo.find(' '))] = v.valor;
            EXPECT_EQ(valores["Mínimo"], noAno.exigido) << contexto;
            EXPECT_EQ(valores["Liquidado"], noAno.aplicado) << contexto;
            // An item without a "Falta" value counts as nothing missing and must meet a shortfall
            // of 0 in the year table.
            EXPECT_EQ(valores.count("Falta") ? valores["Falta"] : 0.0, noAno.falta) << contexto;
            const auto linhaA = std::find_if(linhasA.begin(), linhasA.end(), [&](const test::Row& r) {
                return r.at("TITULO").asString().starts_with(minimo.tituloResumo);
            });
            ASSERT_NE(linhaA, linhasA.end()) << contexto;
            EXPECT_EQ(linhaA->at("VALOR").asString(), FormatFloat("#,##0.00", noAno.exigido)) << contexto;
            const test::Row& linhaB = test::RowWith(linhasB, {{"ORDEM", minimo.ordemResumo}});
            EXPECT_EQ(linhaB.at("LIQUIDADO").asDouble(), noAno.aplicado) << contexto;
            EXPECT_EQ(linhaB.at("LIQUIDADO_PER").asDouble(), noAno.percentual) << contexto;
        }
        // Both sides are booleans, so they must hold together or fail together: 900,000 required
        // against 850,000 applied has to come with a percentage under 90.
        EXPECT_EQ(mes.fundeb.exigido > mes.fundeb.aplicado, mes.fundeb.percentual < 90) << quando;
        abaixoDe90 += mes.fundeb.percentual < 90 ? 1 : 0;
    }
    // Without one month under 90 % the equivalence above would have been tried on its met side
    // only.
    EXPECT_GT(abaixoDe90, 0) << "the demo's year misses the 90 % in some month";
}

}  // namespace
}  // namespace vestrana
