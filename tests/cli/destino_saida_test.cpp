/*
 * Checks how a database argument becomes a path on this machine, and how that path keeps an output
 * from overwriting the database: a local server name, with or without a port, gives the file
 * behind it, another machine's name gives an empty path, and an output is refused when it is that
 * same file.
 */
#include "cli/destino_saida.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "base/errors.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

TEST(DestinoSaida, ADatabaseOnAServerOfThisMachineIsItsLocalFile) {
    char nome[256] = {};
    // One byte less than the zeroed buffer is offered, so the name stays terminated even if it is
    // cut.
    ASSERT_EQ(gethostname(nome, sizeof nome - 1), 0);
    const std::string arquivo = "/srv/tavo/X.FDB";
    EXPECT_EQ(cli::ArquivoDoBancoNestaMaquina(arquivo), arquivo);
    for (const std::string& servidor : {std::string("localhost"), std::string("LOCALHOST"), std::string("127.0.0.1"),
                                       std::string("127.0.0.1/3050"), std::string("localhost/3051"),
                                       std::string(nome)})
        EXPECT_EQ(cli::ArquivoDoBancoNestaMaquina(servidor + ":" + arquivo), arquivo) << servidor;
    EXPECT_EQ(cli::ArquivoDoBancoNestaMaquina("servidor-da-prefeitura:" + arquivo), "");
}

TEST(DestinoSaida, AnOutputOntoTheLocalServersFileIsRefused) {
    test::TemporaryFolder pasta;
    const std::string banco = pasta.file("X.FDB");
    // The database exists on disk, while Q1.pdf below does not: an output still to be created must
    // pass the check too.
    std::ofstream(banco) << "banco";
    for (const std::string nome : {"localhost:", "127.0.0.1/3050:", ""})
        EXPECT_THROW(cli::RecusaSaidaSobreBanco(banco, nome + banco), AppError) << nome;
    EXPECT_NO_THROW(cli::RecusaSaidaSobreBanco(banco, "outra-maquina:" + banco));
    EXPECT_NO_THROW(cli::RecusaSaidaSobreBanco(pasta.file("Q1.pdf"), "localhost:" + banco));
}

}  // namespace
}  // namespace vestrana
