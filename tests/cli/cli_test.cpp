#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/journal_fixture.h"
#include "support/pdf_text.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Resultado {
    int codigo = -1;
    std::string saida;  // standard output
    std::string erros;  // standard error
};

// Runs vestrana-cli with the arguments (already quoted for the shell).
Resultado cli(const std::string& argumentos, const fs::path& pasta) {
    const std::string erros = (pasta / "stderr.txt").string();
    const std::string comando = std::string(VESTRANA_CLI_PATH) + " " + argumentos + " 2>" + erros;
    Resultado r;
    FILE* processo = popen(comando.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t lidos; (lidos = fread(buffer.data(), 1, buffer.size(), processo)) > 0;) r.saida.append(buffer.data(), lidos);
    r.codigo = WEXITSTATUS(pclose(processo));
    FILE* arquivo = fopen(erros.c_str(), "r");
    for (std::size_t lidos; arquivo && (lidos = fread(buffer.data(), 1, buffer.size(), arquivo)) > 0;) r.erros.append(buffer.data(), lidos);
    if (arquivo) fclose(arquivo);
    return r;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
        test::JournalFixture diario(db);
        diario.lanca({{"BALCO", "521110100"}, {"CODRE", "11125001"}, {"DEBIT", 1000.00}});
        diario.lanca({{"BALCO", "621200000"}, {"CODRE", "11125001"}, {"CREDI", 1250.75}, {"DATAE", Date{2026, 3, 2}}});
        // The command opens the database itself: an embedded file has one process at a time.
        db.connection().close();
        banco = "--db " + db.path();
    }

    test::TestDatabase db;
    std::string banco;
    fs::path pasta{db.folder()};
};

TEST_F(CliTest, QuadroWritesTheDatasetsAsJsonInPrintOrder) {
    const Resultado r = cli("quadro 1 " + banco + " --trimestre 1 --contar-sql", pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const auto json = nlohmann::json::parse(r.saida);
    EXPECT_EQ(json["quadro"], "1");
    const auto& linhas = json["datasets"]["cdsQ1"];
    ASSERT_EQ(linhas.size(), 14u);
    EXPECT_EQ(linhas[0]["SEQ"], 1);
    EXPECT_TRUE(linhas[0]["ACUMULADO"].is_null());
    EXPECT_EQ(linhas[3]["RECEITA"], "11125001");
    EXPECT_DOUBLE_EQ(linhas[3]["PREV_INICIAL"].get<double>(), 1000.00);
    EXPECT_DOUBLE_EQ(linhas[3]["ACUMULADO"].get<double>(), 1250.75);
    // The journal check, the revenue-code rewrite, one query per column of
    // each line, and a name look-up for the unnamed code in each of the three
    // queries that return it.
    EXPECT_THAT(r.erros, HasSubstr("Comandos SQL executados: 31"));
}

TEST_F(CliTest, QuadroInThousandsAsCsvAndText) {
    const Resultado csv = cli("quadro 1 " + banco + " --inicio 01/01/2026 --fim 31/03/2026 --unidade 1000 --formato csv", pasta);
    ASSERT_EQ(csv.codigo, 0) << csv.erros;
    EXPECT_THAT(csv.saida, HasSubstr("DATASET;QUADRO;SEQ;RECEITA;TITULO;PREV_INICIAL;PREV_ATUAL;ACUMULADO"));
    EXPECT_THAT(csv.saida, HasSubstr("cdsQ1;1;4;11125001;           11125001 - ;1,00;1,00;1,25"));

    const Resultado texto = cli("quadro 1 " + banco + " --trimestre 1 --formato texto", pasta);
    ASSERT_EQ(texto.codigo, 0) << texto.erros;
    EXPECT_THAT(texto.saida, HasSubstr("1.250,75"));
}

TEST_F(CliTest, ErrorsAreToldInPortugueseWithAnErrorStatus) {
    std::ofstream(pasta / "TEXTO.FDB") << "isto não é um banco de dados\n";
    struct Caso {
        std::string argumentos;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"quadro 9 " + banco + " --trimestre 1", "Quadro inexistente: 9"},
        {"quadro 1 " + banco + " --inicio 31/02/2026 --fim 31/03/2026", "Data inválida: \"31/02/2026\""},
        {"quadro 1 " + banco + " --inicio 01/04/2026 --fim 31/03/2026", "A data final é anterior à data inicial."},
        {"quadro 1 " + banco + " --trimestre 2",
         "O diário só foi lançado até a data de 02/03/2026. Modifique a data final até 02/03/2026"},
        {"quadro 1 --db " + (pasta / "NAOEXISTE.FDB").string() + " --trimestre 1",
         "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."},
        {"imprimir 1 " + banco + " --trimestre 2 --saida " + (pasta / "x.pdf").string(), "O diário só foi lançado"},
        {"quadro 1 --db " + (pasta / "TEXTO.FDB").string() + " --trimestre 1",
         "Não foi possível abrir o banco de dados"},
    };
    for (const auto& caso : casos) {
        const Resultado r = cli(caso.argumentos, pasta);
        EXPECT_NE(r.codigo, 0) << caso.argumentos;
        EXPECT_THAT(r.erros, HasSubstr(caso.mensagem)) << caso.argumentos;
        EXPECT_TRUE(r.saida.empty()) << caso.argumentos;
    }
    EXPECT_FALSE(fs::exists(pasta / "x.pdf"));
}

TEST_F(CliTest, ImprimirWritesThePdfAndOneImagePerPage) {
    const fs::path pdf = pasta / "Q1.pdf";
    const fs::path imagens = pasta / "paginas";
    const Resultado r = cli("imprimir 1 " + banco + " --trimestre 1 --saida " + pdf.string() + " --imagens " + imagens.string(), pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(test::PdfInfo(pdf.string()).at("Pages"), "2");
    EXPECT_THAT(test::PdfText(pdf.string()), HasSubstr("1.250,75"));
    EXPECT_TRUE(fs::exists(imagens / "pagina-1.png"));
    EXPECT_TRUE(fs::exists(imagens / "pagina-2.png"));
    EXPECT_FALSE(fs::exists(imagens / "pagina-3.png"));
}

TEST_F(CliTest, ImprimirTodosWritesNinePdfsAndTellsTheOneThatFails) {
    const fs::path saida = pasta / "quadros";
    const std::vector<std::string> nomes{"quadro-1", "quadro-2", "quadro-3",   "quadro-4", "quadro-5",
                                         "quadro-5.1", "quadro-6", "quadro-7", "quadro-8"};
    Resultado r = cli("imprimir todos " + banco + " --trimestre 1 --saida " + saida.string() + " --imagens " +
                          (pasta / "paginas").string(),
                      pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    for (const std::string& nome : nomes) {
        EXPECT_GE(std::stoi(test::PdfInfo((saida / (nome + ".pdf")).string()).at("Pages")), 1) << nome;
        EXPECT_TRUE(fs::exists(pasta / "paginas" / nome / "pagina-1.png")) << nome;
    }
    EXPECT_THAT(test::PdfText((saida / "quadro-1.pdf").string()), HasSubstr("1.250,75"));

    // A quadro whose file cannot be written is named; the others are written.
    const fs::path outra = pasta / "outra";
    fs::create_directories(outra / "quadro-3.pdf");
    r = cli("imprimir todos " + banco + " --trimestre 1 --saida " + outra.string(), pasta);
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("Quadro 3: "));
    EXPECT_THAT(r.erros, HasSubstr("Quadros não impressos: 3."));
    for (const std::string& nome : nomes)
        if (nome != "quadro-3") EXPECT_TRUE(fs::is_regular_file(outra / (nome + ".pdf"))) << nome;
}

}  // namespace
}  // namespace vestrana
