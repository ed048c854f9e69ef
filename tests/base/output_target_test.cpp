// Where an output may go: a new file, or a regular file that is neither a
// Firebird database nor a database this program has open. Everything else is
// refused by name and left as it was. The nodes are made in a temporary
// folder; no test touches the machine's own devices.
#include "base/output_target.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/atomic_file.h"
#include "base/errors.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The first bytes of a Firebird 3 database: a header page of 16 KB, ODS 12.
std::string FirebirdHeader() {
    std::string header(1024, '\0');
    header[0] = 1;
    header[16] = 0x00;
    header[17] = 0x40;
    header[18] = 0x0C;
    header[19] = static_cast<char>(0x80);
    return header;
}

class OutputTargetTest : public ::testing::Test {
protected:
    OutputTargetTest() {
        char name[] = "/tmp/vestrana-destino-XXXXXX";
        folder_ = mkdtemp(name);
    }
    ~OutputTargetTest() override { fs::remove_all(folder_); }

    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string at(const char* name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(OutputTargetTest, NodesThatAreNotRegularFilesAreRefusedByNameAndLeftAsTheyWere) {
    struct Caso {
        const char* nome;
        std::function<bool(const std::string&)> cria;
        const char* tipo;
    };
    const std::vector<Caso> casos = {
        {"fila", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "pipe nomeado (FIFO)"},
        {"pasta", [](const std::string& p) { return fs::create_directory(p); }, "uma pasta"},
        {"socket",
         [](const std::string& p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un endereco{};
             endereco.sun_family = AF_UNIX;
             p.copy(endereco.sun_path, sizeof endereco.sun_path - 1);
             const bool feito = bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
             close(fd);
             return feito;
         },
         "um socket"},
        // Like /dev/full (character device 1, 7): only root may make one.
        {"cheio", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0; },
         "um dispositivo do sistema"},
    };
    for (const Caso& caso : casos) {
        const std::string no = at(caso.nome);
        if (!caso.cria(no)) {
            ASSERT_STREQ(caso.nome, "cheio") << "não foi possível criar " << no;
            continue;  // no device node without root
        }
        const std::string link = no + ".lnk";
        fs::create_symlink(no, link);
        for (const std::string& destino : {no, link}) {
            struct stat antes {};
            ASSERT_EQ(lstat(destino.c_str(), &antes), 0);
            try {
                WriteFileAtomically(destino, "%PDF-1.4");
                ADD_FAILURE() << destino << " foi aceito";
            } catch (const AppError& e) {
                EXPECT_THAT(e.what(), HasSubstr(destino)) << destino;
                EXPECT_THAT(e.what(), HasSubstr(caso.tipo)) << destino;
            }
            struct stat depois {};
            ASSERT_EQ(lstat(destino.c_str(), &depois), 0);
            EXPECT_EQ(antes.st_ino, depois.st_ino) << destino;
            EXPECT_EQ(antes.st_mode, depois.st_mode) << destino;
        }
    }
    // Nothing was left beside them either.
    for (const auto& entrada : fs::directory_iterator(folder_))
        EXPECT_NE(entrada.path().filename().string()[0], '.') << entrada.path();
}

TEST_F(OutputTargetTest, AFirebirdDatabaseIsKnownByItsHeaderWhateverItsName) {
    for (const char* nome : {"Q1.pdf", "pagina-1.png", "origem.csv"}) {
        std::ofstream(at(nome), std::ios::binary) << FirebirdHeader();
        EXPECT_THROW(
            try { WriteFileAtomically(at(nome), "novo"); } catch (const AppError& e) {
                EXPECT_THAT(e.what(), HasSubstr("é um banco de dados Firebird"));
                throw;
            },
            AppError)
            << nome;
        EXPECT_EQ(Read(at(nome)), FirebirdHeader()) << nome;
    }
    // A short file, another page type or no Firebird flag is an ordinary file.
    std::string outro = FirebirdHeader();
    outro[19] = 0;
    for (const std::string& conteudo : {std::string("\x01"), std::string("%PDF-1.4"), outro}) {
        std::ofstream(at("velho.pdf"), std::ios::binary) << conteudo;
        EXPECT_NO_THROW(WriteFileAtomically(at("velho.pdf"), "novo"));
        EXPECT_EQ(Read(at("velho.pdf")), "novo");
    }
}

TEST_F(OutputTargetTest, AnOpenDatabaseIsRefusedInAnySpellingUntilItsLastConnectionCloses) {
    // Its header unreadable to the check (a server's file may be), yet open.
    const std::string banco = at("X.FDB");
    std::ofstream(banco) << "conteúdo do banco";
    fs::create_symlink(banco, at("LINK.pdf"));
    fs::create_hard_link(banco, at("DURO.pdf"));
    ProtectOpenDatabase(banco);
    ProtectOpenDatabase(at("LINK.pdf"));  // a second connection, another spelling
    for (const std::string& destino : {banco, at("LINK.pdf"), at("DURO.pdf"), at("./../") +
                                           folder_.filename().string() + "/X.FDB"})
        EXPECT_THROW(WriteFileAtomically(destino, "%PDF"), AppError) << destino;
    ReleaseOpenDatabase(banco);
    EXPECT_THROW(CheckOutputTarget(banco), AppError);
    ReleaseOpenDatabase(banco);
    EXPECT_EQ(Read(banco), "conteúdo do banco");
    EXPECT_NO_THROW(CheckOutputTarget(banco));
}

TEST_F(OutputTargetTest, ALinkToAFileKeepsLeadingToTheNewContent) {
    std::ofstream(at("real.pdf")) << "antes";
    fs::create_symlink("real.pdf", at("atalho.pdf"));
    WriteFileAtomically(at("atalho.pdf"), "depois");
    EXPECT_TRUE(fs::is_symlink(at("atalho.pdf")));
    EXPECT_EQ(Read(at("real.pdf")), "depois");
}

TEST_F(OutputTargetTest, AFolderOutputMustBeAFolderOrNew) {
    EXPECT_NO_THROW(CheckOutputFolder(at("nova")));
    fs::create_directory(at("pasta"));
    EXPECT_NO_THROW(CheckOutputFolder(at("pasta")));
    std::ofstream(at("arquivo")) << "x";
    ASSERT_EQ(mkfifo(at("fila").c_str(), 0600), 0);
    for (const char* nome : {"arquivo", "fila"}) EXPECT_THROW(CheckOutputFolder(at(nome)), AppError) << nome;
}

}  // namespace
}  // namespace vestrana
