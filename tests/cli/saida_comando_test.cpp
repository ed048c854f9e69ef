// Where a command's output goes: closed standard descriptors, a help text
// that cannot be written, page images into a used folder, and the one rule
// for where a file output may go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "base/output_target.h"
#include "cli/pasta_imagens.h"

#include "data/firebird/connection.h"
#include "data/firebird/connection_params.h"
#include "support/cli_runner.h"
#include "support/fixtures.h"
#include "support/journal_fixture.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::Resultado;
using test::cli;

// Members are built in declaration order, so `pasta` must stay after `db`, whose folder it is
// initialized from.
class SaidaComandoTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        // The commands run on this file and several tests copy it byte by byte, so the test's own
        // connection lets go of it first.
        db.connection().close();
        // The start of a shell command line: tests add redirections such as `>&-` to its end, so
        // paths put into it must hold no space or shell character.
        quadro1 = "quadro 1 --db " + db.path() + " --trimestre 1 --formato csv";
    }

    test::TestDatabase db;
    fs::path pasta{db.folder()};
    std::string quadro1;
};

TEST_F(SaidaComandoTest, AClosedStandardOutputIsAnErrorBeforeAnyWork) {
    // `>&-` starts the program without descriptor 1, so the message can only be looked for on the
    // error stream.
    const Resultado r = cli(quadro1 + " >&-", pasta);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, HasSubstr("Erro: A saída padrão está fechada"));
}

// On POSIX a newly opened file gets the lowest free descriptor. With 0 or 2 closed at the start, a
// database file could land on a standard number and be read or written as if it were the terminal.
TEST_F(SaidaComandoTest, ClosedInputAndErrorAreNeverTakenByTheEngine) {
    const Resultado semEntrada = cli(quadro1 + " <&-", pasta);
    EXPECT_EQ(semEntrada.codigo, 0) << semEntrada.erros;
    // An amount from the fixture's quadro 1: the exit code alone would not show that the table was
    // printed.
    EXPECT_THAT(semEntrada.saida, HasSubstr("1250,75"));
    // All three closed: no abort, and the closed output is still the error (status on the pipe).
    const Resultado todos = cli(quadro1 + " <&- >&- 2>&-; echo status=$?", pasta);
    // The three redirections belong to the first command only. `echo` still has its output, and so
    // the status gets out when the program itself can print nothing.
    EXPECT_THAT(todos.saida, HasSubstr("status=1"));
}

TEST_F(SaidaComandoTest, HelpThatCannotBeWrittenFails) {
    // /dev/full opens normally and fails on the write with "no space left". A short text may sit
    // in a buffer until it is flushed, so the failure can show up as late as that flush.
    for (const std::string ajuda : {"--help", "quadro --help"}) {
        const Resultado r = cli(ajuda + " > /dev/full", pasta);
        EXPECT_EQ(r.codigo, 1) << ajuda;
        EXPECT_THAT(r.erros, HasSubstr("Erro: Não foi possível escrever na saída padrão")) << ajuda;
    }
}

TEST_F(SaidaComandoTest, ImagesIntoAUsedFolderReplaceOnlyThePagesOfThePrintAndDeleteNothing) {
    const fs::path imagens = pasta / "paginas";
    fs::create_directories(imagens);
    // The print has two pages. pagina-1 gets replaced, pagina-3 and pagina-12 are page names
    // beyond its end, and pagina-03 and capa are not names the print would give to a page.
    for (const char* antigo : {"pagina-1.png", "pagina-3.png", "pagina-12.png", "pagina-03.png", "capa.png"})
        std::ofstream(imagens / antigo) << "de antes";
    // A database named like a page is neither replaced nor deleted.
    fs::copy_file(db.path(), imagens / "pagina-2.png");
    // This database sits past the last page, so unlike pagina-2 it must not stop the print.
    fs::copy_file(db.path(), imagens / "pagina-4.png");
    const std::string banco = test::Conteudo(imagens / "pagina-4.png");
    const std::string imprimir = "imprimir 1 --db " + db.path() + " --trimestre 1 --saida " +
                                 (pasta / "Q1.pdf").string() + " --imagens " + imagens.string();
    // Page 2 would land on the database, so the whole command is refused. The file is called .png,
    // so the refusal cannot come from its extension.
    const Resultado recusado = cli(imprimir, pasta);
    EXPECT_NE(recusado.codigo, 0);
    EXPECT_THAT(recusado.erros, HasSubstr("pagina-2.png é um banco de dados Firebird"));
    fs::remove(imagens / "pagina-2.png");

    // The same command line, now with nothing in the way of pages 1 and 2.
    const Resultado r = cli(imprimir, pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    std::set<std::string> nomes;
    for (const auto& arquivo : fs::directory_iterator(imagens)) nomes.insert(arquivo.path().filename().string());
    // Comparing the whole set catches a deleted file as well as an unexpected new one, such as a
    // pagina-5.png.
    EXPECT_EQ(nomes, (std::set<std::string>{"pagina-1.png", "pagina-2.png", "pagina-3.png", "pagina-4.png",
                                            "pagina-12.png", "pagina-03.png", "capa.png"}));
    EXPECT_EQ(test::Conteudo((imagens / "pagina-3.png").string()), "de antes");
    // EXPECT_TRUE over `==` keeps a failure from printing the bytes of a whole database, which
    // EXPECT_EQ would do.
    EXPECT_TRUE(test::Conteudo(imagens / "pagina-4.png") == banco);
    EXPECT_THAT(r.erros, HasSubstr("(2 páginas)"));
    // The names come in page order, 3, 4, 12; sorted as text, 12 would come first. pagina-03.png
    // and capa.png are not in the list, though they are still in the folder.
    EXPECT_THAT(r.erros, HasSubstr("guarda ainda pagina-3.png, pagina-4.png, pagina-12.png, que esta impressão não "
                                   "gravou; não foram apagados"));
}

// Every file output of the command line under the one rule; the nodes are
// made in the test's folder.
TEST_F(SaidaComandoTest, OutputsOntoWhatIsNotAnOrdinaryFileAreRefusedByNameAndLeftAsTheyWere) {
    // Opening a FIFO for writing normally waits until someone reads it, so a command that opened
    // its target before checking it could hang here.
    ASSERT_EQ(mkfifo((pasta / "fila").c_str(), 0600), 0);
    // A link with an ordinary .pdf name: the reason must come from what it points to, while the
    // message names the link itself.
    fs::create_symlink(pasta / "fila", pasta / "fila.pdf");
    fs::create_directory(pasta / "pasta.pdf");
    // Like /dev/full: only root may make a device node.
    const bool dispositivo = mknod((pasta / "cheio").c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    if (dispositivo) fs::create_symlink(pasta / "cheio", pasta / "cheio.png");
    // Another database, closed, and another held open by this process.
    fs::copy_file(db.path(), pasta / "OUTRO.FDB");
    fs::copy_file(db.path(), pasta / "ABERTO.pdf");
    fb::Connection aberto;
    aberto.open(fb::ConnectionParams{(pasta / "ABERTO.pdf").string(), "", "", "", "WIN1252"});
    // `destino` is relative to the test's folder; `motivo` is the text the message puts right
    // after the full path.
    struct Caso {
        std::string destino;
        const char* motivo;
    };
    std::vector<Caso> casos = {{"fila", "é um pipe nomeado (FIFO)"},    {"fila.pdf", "é um pipe nomeado (FIFO)"},
                               {"pasta.pdf", "é uma pasta"},            {"OUTRO.FDB", "é um banco de dados Firebird"},
                               {"ABERTO.pdf", "é um banco de dados Firebird"}};
    // Without the right to make a device node these two cases drop out and the other five still
    // run.
    if (dispositivo) {
        casos.push_back({"cheio", "é um dispositivo do sistema"});
        casos.push_back({"cheio.png", "é um dispositivo do sistema"});
    }
    for (const Caso& caso : casos) {
        const std::string destino = (pasta / caso.destino).string();
        // lstat looks at the link and not at its target, so a link replaced by a plain file would
        // show as a changed inode or mode.
        struct stat antes {};
        ASSERT_EQ(lstat(destino.c_str(), &antes), 0) << destino;
        // Only regular files are read: reading the FIFO with no writer would block. The links
        // count as not regular here, because lstat was used.
        const std::string conteudo = S_ISREG(antes.st_mode) ? test::Conteudo(destino) : "";
        // The extension picks the command, so both the chart and the PDF output are tried:
        // cheio.png goes to `evolucao --grafico`, fila.pdf to `imprimir --saida`.
        const std::string opcao = caso.destino.ends_with(".png") ? "evolucao --grafico " : "imprimir 1 --trimestre 1 --saida ";
        const Resultado r = cli(opcao + destino + " --db " + db.path(), pasta);
        EXPECT_NE(r.codigo, 0) << destino;
        EXPECT_THAT(r.erros, HasSubstr("O destino " + destino + " " + caso.motivo)) << destino;
        struct stat depois {};
        ASSERT_EQ(lstat(destino.c_str(), &depois), 0) << destino;
        // The same inode means the target was not removed and made again, or renamed over.
        EXPECT_EQ(antes.st_ino, depois.st_ino) << destino;
        EXPECT_EQ(antes.st_mode, depois.st_mode) << destino;
        if (S_ISREG(antes.st_mode)) EXPECT_TRUE(test::Conteudo(destino) == conteudo) << destino;
    }
    EXPECT_FALSE(fs::exists(pasta / "pagina-1.png"));
}

TEST_F(SaidaComandoTest, TheDashIsStandardOutput) {
    const Resultado r = cli("imprimir 1 --db " + db.path() + " --trimestre 1 --saida -", pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // Searching back from position 0 can match only at the very start, so text printed ahead of
    // the PDF fails this. That is why the message below is expected on the error stream.
    EXPECT_EQ(r.saida.rfind("%PDF-", 0), 0u);
    EXPECT_THAT(r.erros, HasSubstr("PDF gravado na saída padrão (2 páginas)"));
    EXPECT_FALSE(fs::exists(pasta / "-"));
}

// The server's database file, named in every address form the server takes.
TEST(SaidaSobreBancoServido, TheServedDatabaseIsRefusedInEveryAddressForm) {
    auto servidor = test::ServerDatabase::IfConfigured();
    if (!servidor) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    fb::Connection preparo;
    servidor->create(preparo);
    preparo.close();
    // The child process inherits the account from the environment. Both variables are removed at
    // the end, so later tests in this process do not see them.
    setenv("VESTRANA_DB_USUARIO", servidor->params().user.c_str(), 1);
    setenv("VESTRANA_DB_SENHA", servidor->params().password.c_str(), 1);
    const std::string arquivo = fb::fileOnThisMachine(servidor->params().database);
    // An empty path would leave `--saida` without a target and the loop below would prove nothing.
    ASSERT_FALSE(arquivo.empty());
    test::TemporaryFolder pasta;
    // Each form ends where the path begins: "localhost:" and /srv/x.fdb make localhost:/srv/x.fdb.
    for (const std::string& endereco : {"inet://127.0.0.1/", "inet4://127.0.0.1:3050/", "inet://localhost:3050/",
                                        "127.0.0.1/3050:", "localhost:"}) {
        const Resultado r =
            cli("imprimir 1 --trimestre 1 --db " + endereco + arquivo + " --saida " + arquivo, pasta.path());
        EXPECT_NE(r.codigo, 0) << endereco;
        // The message repeats the address as it was typed, which shows that the output file was
        // matched to the database of this very command.
        EXPECT_THAT(r.erros, HasSubstr("é o banco de dados " + endereco)) << endereco << r.erros;
    }
    EXPECT_TRUE(IsFirebirdDatabase(arquivo));
    unsetenv("VESTRANA_DB_USUARIO");
    unsetenv("VESTRANA_DB_SENHA");
}

TEST_F(SaidaComandoTest, PublicarHelpListsOnlyTheOptionsItAccepts) {
    const Resultado r = cli("publicar --help", pasta);
    EXPECT_EQ(r.codigo, 0);
    for (const char* aceita : {"--db", "--trimestre", "--unidade", "--usuario"}) EXPECT_THAT(r.saida, HasSubstr(aceita));
    for (const char* recusa : {"--inicio", "--fim"}) EXPECT_THAT(r.saida, ::testing::Not(HasSubstr(recusa)));
}

TEST_F(SaidaComandoTest, ALocalDatabaseWithAColonInItsPathIsNamedNotTakenForAServer) {
    // Firebird reads host:path in a database name, so the text before this colon could pass for a
    // server's name.
    const fs::path comDoisPontos = pasta / "a:b.FDB";
    fs::copy_file(db.path(), comDoisPontos);
    const Resultado r = cli("quadro 1 --db " + comDoisPontos.string() + " --trimestre 1", pasta);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, ::testing::StartsWith("Erro: O banco de dados \"" + comDoisPontos.string() +
                                               "\" tem \":\" no caminho"));
    // A network error here would mean the path had been tried as a server address.
    EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("network")));
}

TEST(PastaImagens, OnePageIsSingular) {
    EXPECT_EQ(cli::QuantasPaginas(1), "1 página");
    EXPECT_EQ(cli::QuantasPaginas(2), "2 páginas");
}

}  // namespace
}  // namespace vestrana
