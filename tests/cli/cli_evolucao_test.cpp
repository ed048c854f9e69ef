// vestrana-cli evolucao: the minimums month by month as a table, and the
// chart as a PNG for the screen and an A4 landscape PDF like the reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    // Runs once, before the first test of the suite. The tests share this one file and only run
    // commands that report on it; a posting added by one of them would show in the figures of the
    // others.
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

    // Held by pointer so that the folder object is destroyed after the last test and not at
    // program exit, among the other static objects.
    static test::TemporaryFolder* pasta;
    static std::string banco;
};

test::TemporaryFolder* CliEvolucaoTest::pasta = nullptr;
std::string CliEvolucaoTest::banco;

// In calendar order: entry i is compared with row i of the table, so index 0 is January.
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
    // Amounts run from 1 January to the date in ATE, so December's row covers the whole year and
    // must exceed January's.
    EXPECT_GT(linhas[11]["RECEITA_IMPOSTOS"].get<double>(), linhas[0]["RECEITA_IMPOSTOS"].get<double>());
    EXPECT_GT(linhas[11]["ENSINO_PERCENTUAL"].get<double>(), 0);

    const auto info = test::PdfInfo(pdf);
    EXPECT_EQ(info.at("Pages"), "1");
    // A4 in points, 72 to the inch: 297 / 25.4 * 72 = 841.89 across and 210 / 25.4 * 72 = 595.28
    // down.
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
    // A null image means that the file is missing or is not a readable picture; without this stop
    // the sizes below would be compared with 0.
    ASSERT_FALSE(imagem.isNull());
    // A4 landscape across (297 mm); down to 2 mm under the chart, which
    // ends 2 mm above the footer's 8 mm and the 6.35 mm margin.
    EXPECT_EQ(imagem.width(), 1754);
    // The chart ends at 210 - 6.35 - 8 - 2 = 193.65 mm; 2 mm more gives 195.65 mm, or 1155.4
    // pixels at 150 to the inch. The width is 297 / 25.4 * 150 = 1753.9, rounded to 1754.
    EXPECT_EQ(imagem.height(), 1155);
}

TEST_F(CliEvolucaoTest, UpToADateInThousandsAsCsvAndText) {
    // The end date falls inside March: February closes on its own last day, March stops at the
    // 15th, and April gets no row.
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

// The projection continues the table's last month: its collections and
// applications are the month's, and every amount adds up.
TEST_F(CliEvolucaoTest, TheProjectionTo31DecemberInJsonCsvAndText) {
    // 30 September leaves three whole months, which is the 3 expected in MESES and the divisor of
    // POR_MES below.
    Resultado r = cli("evolucao " + banco + " --ate 30/09/2026 --projecao --formato json", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const auto documento = nlohmann::json::parse(r.saida)["datasets"];
    const auto setembro = documento["cdsEvolucao"].back();
    const auto projecao = documento["cdsProjecao"];
    // One row per minimum: the first is the 25 % on tax revenue, the last the 90 % on FUNDEB
    // revenue.
    ASSERT_EQ(projecao.size(), 3u);
    EXPECT_EQ(projecao[0]["MINIMO"], 25);
    EXPECT_EQ(projecao[0]["ARRECADADO"], setembro["RECEITA_IMPOSTOS"]);
    EXPECT_EQ(projecao[0]["APLICADO"], setembro["ENSINO_APLICADO"]);
    EXPECT_EQ(projecao[1]["APLICADO"], setembro["PROFISSIONAIS_APLICADO"]);
    EXPECT_EQ(projecao[2]["ARRECADADO"], setembro["RECEITA_FUNDEB"]);
    EXPECT_EQ(projecao[2]["APLICADO"], setembro["FUNDEB_APLICADO"]);
    for (const auto& linha : projecao) {
        EXPECT_EQ(linha["MESES"], 3);
        const double base = linha["BASE_ANUAL"].get<double>();
        // 0.005 allows half a cent of difference, so that rounding to cents does not fail the sum.
        EXPECT_NEAR(base, linha["ARRECADADO"].get<double>() + linha["A_ARRECADAR"].get<double>(), 0.005);
        // The year's base may exceed the forecast, when more has been collected than was forecast,
        // but must not fall below it.
        EXPECT_GE(base, linha["PREVISTO"].get<double>() - 0.005);
        EXPECT_NEAR(linha["MINIMO_ANUAL"].get<double>(), base * linha["MINIMO"].get<double>() / 100, 0.005);
        // For example, a base of 1000 at 25 % asks for 250; with 190 applied, 60 is missing, or 20
        // in each of the three months. With 260 applied the difference is -10 and FALTA stays at
        // 0.
        EXPECT_NEAR(linha["FALTA"].get<double>(),
                    std::max(0.0, linha["MINIMO_ANUAL"].get<double>() - linha["APLICADO"].get<double>()), 0.005);
        EXPECT_NEAR(linha["POR_MES"].get<double>(), linha["FALTA"].get<double>() / 3, 0.005);
    }
    // The forecasts stated beside the assumption must be the very ones the 25 % and 90 % rows were
    // computed from.
    const auto premissa = documento["cdsPremissa"][0];
    EXPECT_EQ(premissa["PREVISAO_IMPOSTOS"], projecao[0]["PREVISTO"]);
    EXPECT_EQ(premissa["PREVISAO_FUNDEB"], projecao[2]["PREVISTO"]);
    EXPECT_THAT(premissa["PREMISSA"].get<std::string>(),
                HasSubstr("Supõe que a receita prevista seja arrecadada como orçada"));

    r = cli("evolucao " + banco + " --ate 30/09/2026 --projecao --formato csv", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // The header is matched up to its line end, so a column added, moved or renamed fails here.
    EXPECT_THAT(r.saida, HasSubstr("DATASET;ORDEM;MINIMO;TITULO;ARRECADADO;PREVISTO;A_ARRECADAR;BASE_ANUAL;"
                                   "MINIMO_ANUAL;APLICADO;FALTA;POR_MES;MESES;NOTA\n"));
    EXPECT_THAT(r.saida, HasSubstr("cdsProjecao;3;90;"));
    r = cli("evolucao " + banco + " --ate 30/09/2026 --projecao", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("cdsProjecao\n"));
    EXPECT_THAT(r.saida, HasSubstr("previsões atualizadas usadas: receita de impostos (Quadro 1, total das receitas) R$ "));
    // Without the option, the table alone.
    r = cli("evolucao " + banco + " --ate 30/09/2026", pasta->path());
    EXPECT_THAT(r.saida, ::testing::Not(HasSubstr("cdsProjecao")));
}

// Every projected amount has its origin, down to the forecast and collection
// postings, like a quadro's figures.
TEST_F(CliEvolucaoTest, OrigemExplainsAProjectedAmount) {
    // The third quarter ends on 30 September, so three months are left, as in the projection test
    // above. The row is picked by the value of a column, such as MINIMO=90, and not by its
    // position.
    const std::string projecao = "origem projecao " + banco + " --trimestre 3 --dataset cdsProjecao ";
    Resultado r = cli(projecao + "--linha MINIMO=90 --campo POR_MES", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("«FUNDEB total - art. 25, § 3º (mín. 90 %)» (por mês até 31/12)\n"));
    EXPECT_THAT(r.saida, HasSubstr("meses inteiros até 31/12: 3,00"));
    EXPECT_THAT(r.saida, HasSubstr("«Complementação da União VAAR» (previsão atualizada)"));  // forecast of VII
    EXPECT_THAT(r.saida, HasSubstr("percentual mínimo: 90,00"));
    EXPECT_THAT(r.saida, HasSubstr("Confere: a aritmética da árvore dá o valor do quadro"));

    r = cli(projecao + "--linha MINIMO=25 --campo BASE_ANUAL --formato csv", pasta->path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("PREV_ATUAL"));

    // 30 is not one of the minimums, so no row matches; that is an error and not an empty answer.
    r = cli(projecao + "--linha MINIMO=30 --campo FALTA", pasta->path());
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("Nenhuma linha de cdsProjecao tem esses valores."));
    // Written out in full because the projecao string already carries --dataset cdsProjecao.
    r = cli("origem projecao " + banco + " --trimestre 3 --dataset cdsQ1 --linha SEQ=50 --campo FALTA", pasta->path());
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("A projeção não tem o conjunto de dados cdsQ1 (tem cdsProjecao, cdsPremissa)."));
}

TEST_F(CliEvolucaoTest, BothEnginesWriteTheSameTable) {
    const std::string argumentos = "evolucao " + banco + " --ate 31/03/2026 --formato json --motor ";
    const Resultado memoria = cli(argumentos + "memoria", pasta->path());
    const Resultado sql = cli(argumentos + "sql", pasta->path());
    // Both statuses are checked first: two failed runs could each print nothing and would then
    // compare equal.
    ASSERT_EQ(memoria.codigo, 0) << memoria.erros;
    ASSERT_EQ(sql.codigo, 0) << sql.erros;
    EXPECT_EQ(memoria.saida, sql.saida);
}

TEST_F(CliEvolucaoTest, ErrorsAreToldInPortugueseAndWriteNothing) {
    struct Caso {
        std::string argumentos;
        std::string mensagem;
    };
    // Kept in a variable because the end of the test checks that the refused format left no file
    // behind.
    const std::string svg = pasta->file("evolucao.svg");
    // Each case has a single bad option, so the message can only come from that one. 31/02 is no
    // date at all, while 30/06/2025 is a real date of the wrong year.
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
    // A database of its own, because the demo's journal reaches December and could not show a date
    // past the last posting.
    test::TestDatabase db;
    test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
    db.connection().close();
    const Resultado r = cli("evolucao --db " + db.path() + " --ate 30/06/2026", db.folder());
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("O diário só foi lançado até a data de 02/03/2026."));
    // Up to its last posting, by default.
    const Resultado ate = cli("evolucao --db " + db.path() + " --formato csv", db.folder());
    ASSERT_EQ(ate.codigo, 0) << ate.erros;
    // The row is still called Março but ends at the last posting, 2 March, and not on the 31st.
    EXPECT_THAT(ate.saida, HasSubstr("cdsEvolucao;Março;02/03/2026;"));
}

// A stray posting of the next year does not stretch the table to December.
TEST(CliEvolucao, TheTableEndsAtTheLastPostingWithinTheExercise) {
    test::TestDatabase db;
    test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
    // This is now the latest date in the journal, so a table that simply ran to the latest posting
    // would go on past March.
    test::JournalFixture(db).lanca({{"BALCO", "621200000"}, {"CREDI", 1.0}, {"DATAE", Date{2027, 1, 4}}});
    db.connection().close();
    const Resultado r = cli("evolucao --db " + db.path() + " --formato csv", db.folder());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("cdsEvolucao;Março;02/03/2026;"));
    // Rows come in month order, so no April means that nothing follows March.
    EXPECT_THAT(r.saida, ::testing::Not(HasSubstr("Abril")));
}

}  // namespace
}  // namespace vestrana
