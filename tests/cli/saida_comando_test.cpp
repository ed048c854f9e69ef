// Where a command's output goes: closed standard descriptors, a help text
// that cannot be written, page images into a used folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "cli/pasta_imagens.h"
#include "support/cli_runner.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::Resultado;
using test::cli;

class SaidaComandoTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        // The fixture lets go of the database before any command runs, so the colon test below
        // copies a file that this process no longer has open.
        db.connection().close();
        quadro1 = "quadro 1 --db " + db.path() + " --trimestre 1 --formato csv";
    }

    test::TestDatabase db;
    // Built from db, so it must stay declared after it: members are initialized in declaration
    // order.
    fs::path pasta{db.folder()};
    std::string quadro1;
};

TEST_F(SaidaComandoTest, AClosedStandardOutputIsAnErrorBeforeAnyWork) {
    // Only the output is closed; the error stream stays open, which is how the message can still
    // be read.
    const Resultado r = cli(quadro1 + " >&-", pasta);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, HasSubstr("Erro: A saída padrão está fechada"));
}

TEST_F(SaidaComandoTest, ClosedInputAndErrorAreNeverTakenByTheEngine) {
    // A process that starts with descriptor 0 closed gets that number for the next file it opens,
    // since the lowest free one is used. A database file could then sit where standard input is
    // expected.
    const Resultado semEntrada = cli(quadro1 + " <&-", pasta);
    EXPECT_EQ(semEntrada.codigo, 0) << semEntrada.erros;
    EXPECT_THAT(semEntrada.saida, HasSubstr("1250,75"));
    // All three closed: no abort, and the closed output is still the error (status on the pipe).
    const Resultado todos = cli(quadro1 + " <&- >&- 2>&-; echo status=$?", pasta);
    EXPECT_THAT(todos.saida, HasSubstr("status=1"));
}

TEST_F(SaidaComandoTest, HelpThatCannotBeWrittenFails) {
    // /dev/full opens normally and fails on write with "no space left". A short help text may sit
    // in the buffer until it is flushed, so the command has to check the flush as well to end with
    // 1.
    for (const std::string ajuda : {"--help", "quadro --help"}) {
        const Resultado r = cli(ajuda + " > /dev/full", pasta);
        EXPECT_EQ(r.codigo, 1) << ajuda;
        EXPECT_THAT(r.erros, HasSubstr("Erro: Não foi possível escrever na saída padrão")) << ajuda;
    }
}

TEST_F(SaidaComandoTest, ImagesIntoAUsedFolderHoldExactlyThePagesOfThePrint) {
    const fs::path imagens = pasta / "paginas";
    fs::create_directories(imagens);
    // Leftovers of a longer print mixed with other files. pagina-03.png looks like page 3, but its
    // leading zero makes it a name the print does not write, so it must survive while pagina-3.png
    // goes.
    for (const char* antigo : {"pagina-1.png", "pagina-3.png", "pagina-12.png", "pagina-03.png", "capa.png", "notas.txt"})
        std::ofstream(imagens / antigo) << "de antes";
    const Resultado r = cli("imprimir 1 --db " + db.path() + " --trimestre 1 --saida " + (pasta / "Q1.pdf").string() +
                                " --imagens " + imagens.string(),
                            pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    std::set<std::string> nomes;
    for (const auto& arquivo : fs::directory_iterator(imagens)) nomes.insert(arquivo.path().filename().string());
    // A two-page print: pages beyond 2 go, names it does not write stay.
    EXPECT_EQ(nomes, (std::set<std::string>{"pagina-1.png", "pagina-2.png", "pagina-03.png", "capa.png", "notas.txt"}));
    // The page count goes to the error stream, in the same form that QuantasPaginas(2) gives.
    EXPECT_THAT(r.erros, HasSubstr("(2 páginas)"));
}

TEST_F(SaidaComandoTest, PublicarHelpListsOnlyTheOptionsItAccepts) {
    const Resultado r = cli("publicar --help", pasta);
    EXPECT_EQ(r.codigo, 0);
    for (const char* aceita : {"--db", "--trimestre", "--unidade", "--usuario"}) EXPECT_THAT(r.saida, HasSubstr(aceita));
    // The search covers the whole help text, so even a passing mention of a refused option fails
    // the test.
    for (const char* recusa : {"--inicio", "--fim"}) EXPECT_THAT(r.saida, ::testing::Not(HasSubstr(recusa)));
}

TEST_F(SaidaComandoTest, ALocalDatabaseWithAColonInItsPathIsNamedNotTakenForAServer) {
    const fs::path comDoisPontos = pasta / "a:b.FDB";
    fs::copy_file(db.path(), comDoisPontos);
    const Resultado r = cli("quadro 1 --db " + comDoisPontos.string() + " --trimestre 1", pasta);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, ::testing::StartsWith("Erro: O banco de dados \"" + comDoisPontos.string() +
                                               "\" tem \":\" no caminho"));
    // Firebird reads the text before a colon as a server name; a message about the network would
    // mean the path had reached the engine.
    EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("network")));
}

TEST(PastaImagens, OnePageIsSingular) {
    EXPECT_EQ(cli::QuantasPaginas(1), "1 página");
    EXPECT_EQ(cli::QuantasPaginas(2), "2 páginas");
}

}  // namespace
}  // namespace vestrana
