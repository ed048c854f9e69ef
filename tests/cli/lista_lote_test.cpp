// The list of a batch: every form --db takes, labels, comments, and the
// lines that are no database location kept with their number and reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/errors.h"
#include "cli/lote/lista_lote.h"
#include "support/test_database.h"

namespace vestrana::cli {
namespace {

using ::testing::HasSubstr;

TEST(ListaLote, ReadsEveryFormWithItsLabelAndSkipsCommentsAndBlankLines) {
    const auto bancos = InterpretaListaLote(
        "# o escritório, 1º trimestre\n"
        "/dados/CAMPINAS.FDB; Campinas\n"
        "\n"
        "   \t\n"
        "servidor:/dados/SANTOS.FDB\r\n"
        "  inet://127.0.0.1:3050//dados/JUNDIAI.FDB ;  Jundiaí  \n"
        "inet4://srv/dados/X.FDB\n"
        "srv/3051:/dados/Y.FDB;Y;com ponto e vírgula\n"
        "Contabilidade 2026/Município.FDB\n");
    // An assertion rather than an expectation, because the loop below indexes the result by
    // position.
    ASSERT_EQ(bancos.size(), 6u);
    const std::vector<std::tuple<int, std::string, std::string>> esperados{
        {2, "/dados/CAMPINAS.FDB", "Campinas"},
        {5, "servidor:/dados/SANTOS.FDB", ""},
        {6, "inet://127.0.0.1:3050//dados/JUNDIAI.FDB", "Jundiaí"},
        {7, "inet4://srv/dados/X.FDB", ""},
        {8, "srv/3051:/dados/Y.FDB", "Y;com ponto e vírgula"},
        {9, "Contabilidade 2026/Município.FDB", ""}};
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(bancos[i].linha, std::get<0>(esperados[i]));
        EXPECT_EQ(bancos[i].local, std::get<1>(esperados[i]));
        EXPECT_EQ(bancos[i].rotulo, std::get<2>(esperados[i]));
        EXPECT_EQ(bancos[i].defeito, "") << bancos[i].local;
    }
}

// A bad line does not throw: it comes back as an entry with its reason in defeito, and its
// neighbours are still read.
TEST(ListaLote, LinesThatAreNoLocationKeepTheirNumberAndSayWhy) {
    struct Caso {
        const char* linha;
        const char* motivo;
    };
    // The port cases sit just outside the range on the low side (0) and well above it (99999).
    for (const Caso& caso : {Caso{"; Sem banco", "falta o banco de dados antes do \";\""},
                             Caso{"servidor:", "falta o caminho do banco depois de \"servidor:\""},
                             Caso{"inet://servidor", "não é um endereço de banco: use inet://servidor[:porta]/caminho"},
                             Caso{"http://servidor/x.fdb", "não é um endereço de banco"},
                             Caso{"inet://servidor:99999/x.fdb", "não é uma porta (1 a 65535)"},
                             Caso{"inet://servidor:0/x.fdb", "não é uma porta"}}) {
        // The good first line puts the faulty one at index 1 with number 2, and shows that the
        // fault does not spill over to it.
        const auto bancos = InterpretaListaLote(std::string("/dados/A.FDB\n") + caso.linha + "\n");
        ASSERT_EQ(bancos.size(), 2u) << caso.linha;
        EXPECT_EQ(bancos[1].linha, 2);
        EXPECT_THAT(bancos[1].defeito, HasSubstr(caso.motivo)) << caso.linha;
        EXPECT_EQ(bancos[0].defeito, "");
    }
}

// The message a list file gets, or "" when it is taken.
std::string Recusa(const std::string& arquivo) {
    // Only AppError is turned into text; another exception type leaves the helper and fails the
    // test.
    try {
        LeListaLote(arquivo);
    } catch (const AppError& e) {
        return e.what();
    }
    return "";
}

TEST(ListaLote, AFileThatCannotBeReadOrNamesNothingIsRefused) {
    test::TemporaryFolder pasta("vestrana-lista-lote");
    EXPECT_THAT(Recusa(pasta.file("FALTA.txt")), HasSubstr("não é um arquivo que se possa ler"));
    EXPECT_THAT(Recusa(pasta.path()), HasSubstr("não é um arquivo que se possa ler"));  // a folder
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is read.
    std::ofstream(pasta.file("vazia.txt")) << "# só comentários\n\n";
    EXPECT_THAT(Recusa(pasta.file("vazia.txt")), HasSubstr("não tem nenhum banco"));
}

}  // namespace
}  // namespace vestrana::cli
