/*
 * Checks that a command cannot write its output over the database it reads, even when that
 * database is named through a server address. The first test covers the reduction of an address to
 * a local path, the second the refusal that compares such a path with the output.
 */
#include "cli/destino_saida.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "base/errors.h"
#include "data/firebird/connection_params.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

TEST(DestinoSaida, ADatabaseOnAServerOfThisMachineIsItsLocalFileInEveryAddressForm) {
    char nome[256] = {};
    // Passing one byte less than the buffer keeps the last zero in place, so a truncated host name
    // still ends properly.
    ASSERT_EQ(gethostname(nome, sizeof nome - 1), 0);
    const std::string arquivo = "/srv/tavo/X.FDB";
    EXPECT_EQ(fb::fileOnThisMachine(arquivo), arquivo);
    for (const std::string& servidor : {std::string("localhost:"), std::string("LOCALHOST:"), std::string("127.0.0.1:"),
                                       std::string("127.0.0.1/3050:"), std::string("localhost/3051:"),
                                       std::string(nome) + ":", std::string("inet://127.0.0.1/"),
                                       std::string("inet4://127.0.0.1:3050/"), std::string("INET://localhost/"),
                                       std::string("inet6://[::1]:3050/"), std::string("inet://") + nome + "/"})
        EXPECT_EQ(fb::fileOnThisMachine(servidor + arquivo), arquivo) << servidor;
    // An empty result means the file is on another machine, so no local path can match it.
    for (const std::string& fora : {std::string("servidor-da-prefeitura:"), std::string("inet://10.1.2.3/"),
                                   std::string("inet4://servidor-da-prefeitura:3050/")})
        EXPECT_EQ(fb::fileOnThisMachine(fora + arquivo), "") << fora;
}

TEST(DestinoSaida, AnOutputOntoTheLocalServersFileIsRefused) {
    test::TemporaryFolder pasta;
    const std::string banco = pasta.file("X.FDB");
    std::ofstream(banco) << "banco";
    // The last, empty prefix gives the plain path, which must be refused like the addressed ones.
    for (const std::string nome : {"localhost:", "127.0.0.1/3050:", "inet://127.0.0.1/", "inet4://127.0.0.1:3050/", ""})
        EXPECT_THROW(cli::ConfereDestinoSaida(banco, nome + banco), AppError) << nome;
    // The same path on another host is a different file.
    EXPECT_NO_THROW(cli::ConfereDestinoSaida(banco, "outra-maquina:" + banco));
    EXPECT_NO_THROW(cli::ConfereDestinoSaida(pasta.file("Q1.pdf"), "localhost:" + banco));
    EXPECT_NO_THROW(cli::ConfereDestinoSaida(cli::kSaidaPadrao, banco));
}

}  // namespace
}  // namespace vestrana
