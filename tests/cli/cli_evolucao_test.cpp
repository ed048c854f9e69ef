// vestrana-cli evolucao: the minimums month by month as a table, and the
// chart as a PNG for the screen and an A4 landscape PDF like the reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QImage>
#include <nlohmann/json.hpp>

#include "support/cli_runner.h"
#include "support/journal_fixture.h"
#include "support/pdf_text.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::Resultado;
using test::cli;

// The demo municipality's year, made once for the suite.
class CliEvolucaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta = new test::TemporaryFolder("vestrana-cli-evolucao");
        const Resultado r = cli("demo-db --saida " + pasta->file("DEMO.FDB") + " --lancamentos 3000", pasta->path());
        ASSERT_EQ(r.codigo, 0) << r.erros;
        banco = "--db " + pasta->file("DEMO.FDB");
    }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }

    static test::TemporaryFolder* pasta;
    static std::string banco;
};

test::TemporaryFolder* CliEvolucaoTest::pasta = nullptr;
std::string CliEvolucaoTest::banco;

const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

TEST_F(CliEvolucaoTest, EveryMonthOfTheYearAsJsonAndTheChartAsAnA4LandscapePdf) {
    const std::string pdf = pasta->file("evolucao.pdf");
    const Resultado r = cli("evolucao " + banco + " --formato json --grafico " + pdf, pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const auto linhas = nlohmann::json::parse(r.saida)["datasets"]["cdsEvolucao"];
    ASSERT_EQ(linhas.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(linhas[i]["MES"], kMeses[i]);
    EXPECT_EQ(linhas[0]["ATE"], "31/01/2026");
    EXPECT_EQ(linhas[11]["ATE"], "31/12/2026");
    EXPECT_GT(linhas[11]["RECEITA_IMPOSTOS"].get<double>(), linhas[0]["RECEITA_IMPOSTOS"].get<double>());
    EXPECT_GT(linhas[11]["ENSINO_PERCENTUAL"].get<double>(), 0);

    const auto info = test::PdfInfo(pdf);
    EXPECT_EQ(info.at("Pages"), "1");
    EXPECT_THAT(info.at("Page size"), HasSubstr("841.89 x 595.28"));  // landscape
    EXPECT_EQ(info.at("Author"), "Vorantis");
    const std::string texto = test::PdfText(pdf);
    for (const char* esperado :
         {"Evolução do Exercício", "Aplicações Mínimas em Educação", "Ensino Exercício: 2026", "PREFEITURA",
          "Período: 01/01/2026", "31/12/2026", "mín. 25 %", "mín. 70 %", "mín. 90 %", "Página 1 de 1"})
        EXPECT_THAT(texto, HasSubstr(esperado));
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        EXPECT_THAT(texto, HasSubstr(mes));
}

TEST_F(CliEvolucaoTest, ThePngIsThePageDownToTheChartAt150Dpi) {
    const std::string png = pasta->file("evolucao.png");
    const Resultado r = cli("evolucao " + banco + " --grafico " + png, pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const QImage imagem(QString::fromStdString(png));
    ASSERT_FALSE(imagem.isNull());
    // A4 landscape across (297 mm); down to 2 mm under the chart, which
    // ends 2 mm above the footer's 8 mm and the 6.35 mm margin.
    EXPECT_EQ(imagem.width(), 1754);
    EXPECT_EQ(imagem.height(), 1155);
}

TEST_F(CliEvolucaoTest, UpToADateInThousandsAsCsvAndText) {
    Resultado r = cli("evolucao " + banco + " --ate 15/03/2026 --unidade 1000 --formato csv", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("DATASET;MES;ATE;RECEITA_IMPOSTOS;ENSINO_APLICADO;ENSINO_PERCENTUAL;ENSINO_FALTA;"));
    EXPECT_THAT(r.saida, HasSubstr("cdsEvolucao;Fevereiro;28/02/2026;"));
    EXPECT_THAT(r.saida, HasSubstr("cdsEvolucao;Março;15/03/2026;"));
    EXPECT_THAT(r.saida, ::testing::Not(HasSubstr("Abril")));

    r = cli("evolucao " + banco + " --ate 31/03/2026", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("FUNDEB_PERCENTUAL"));
    EXPECT_THAT(r.saida, HasSubstr("31/03/2026"));
}

TEST_F(CliEvolucaoTest, BothEnginesWriteTheSameTable) {
    const std::string argumentos = "evolucao " + banco + " --ate 31/03/2026 --formato json --motor ";
    const Resultado memoria = cli(argumentos + "memoria", pasta->path());
    const Resultado sql = cli(argumentos + "sql", pasta->path());
    ASSERT_EQ(memoria.codigo, 0) << memoria.erros;
    ASSERT_EQ(sql.codigo, 0) << sql.erros;
    EXPECT_EQ(memoria.saida, sql.saida);
}

TEST_F(CliEvolucaoTest, ErrorsAreToldInPortugueseAndWriteNothing) {
    struct Caso {
        std::string argumentos;
        std::string mensagem;
    };
    const std::string svg = pasta->file("evolucao.svg");
    const Caso casos[] = {
        {"--grafico " + svg, "O gráfico é gravado em PNG ou PDF"},
        {"--ate 31/02/2026", "Data inválida: \"31/02/2026\""},
        {"--ate 30/06/2025", "A data final (30/06/2025) não é do exercício 2026."},
        {"--exercicio 26", "O exercício \"26\" não é um ano válido."},
        // The database holds 2026 only, as a print of another year is refused.
        {"--exercicio 2025", "O período de 01/01/2025 a 31/12/2025 está fora do exercício de 2026."},
        {"--exercicio 2027", "O período de 01/01/2027 a 31/12/2027 está fora do exercício de 2026."},
        {"--unidade 10", "--unidade"},
        {"--grafico " + pasta->file("nao/existe.png"), "Não foi possível gravar o arquivo"},
    };
    for (const Caso& caso : casos) {
        const Resultado r = cli("evolucao " + banco + " " + caso.argumentos, pasta->path());
        EXPECT_NE(r.codigo, 0) << caso.argumentos;
        EXPECT_THAT(r.erros, HasSubstr(caso.mensagem)) << caso.argumentos;
    }
    EXPECT_FALSE(fs::exists(svg));
}

TEST(CliEvolucao, AJournalNotPostedUpToTheDateIsTold) {
    test::TestDatabase db;
    test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
    db.connection().close();
    const Resultado r = cli("evolucao --db " + db.path() + " --ate 30/06/2026", db.folder());
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("O diário só foi lançado até a data de 02/03/2026."));
    // Up to its last posting, by default.
    const Resultado ate = cli("evolucao --db " + db.path() + " --formato csv", db.folder());
    ASSERT_EQ(ate.codigo, 0) << ate.erros;
    EXPECT_THAT(ate.saida, HasSubstr("cdsEvolucao;Março;02/03/2026;"));
}

// A stray posting of the next year does not stretch the table to December.
TEST(CliEvolucao, TheTableEndsAtTheLastPostingWithinTheExercise) {
    test::TestDatabase db;
    test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
    test::JournalFixture(db).lanca({{"BALCO", "621200000"}, {"CREDI", 1.0}, {"DATAE", Date{2027, 1, 4}}});
    db.connection().close();
    const Resultado r = cli("evolucao --db " + db.path() + " --formato csv", db.folder());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("cdsEvolucao;Março;02/03/2026;"));
    EXPECT_THAT(r.saida, ::testing::Not(HasSubstr("Abril")));
}

}  // namespace
}  // namespace vestrana
