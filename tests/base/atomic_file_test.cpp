// Files written whole or not at all: the previous file stays until the new
// one is complete, nothing half-written is left beside it, and a staged file
// never replaces one that appeared at its name.
#include "base/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Gives each test a folder of its own, so that any name left in it can only come from the code
// under test.
class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() {
        // Must be a writable array: mkdtemp replaces the six X's in place with the name it
        // created.
        char name[] = "/tmp/vestrana-atomic-XXXXXX";
        folder_ = mkdtemp(name);
    }
    ~AtomicFileTest() override { fs::remove_all(folder_); }

    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Everything in the folder but the names given.
    std::vector<std::string> Others(std::initializer_list<std::string> known) {
        // Temporary names are not known in advance, so leftovers are found by exclusion: whatever
        // is not expected counts.
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
        }
        return others;
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesTheFileWithTheWholeNewContentAndTheUsualMode) {
    const fs::path file = folder_ / "Q1.pdf";
    // The longer old text would leave its tail behind if the file were overwritten in place
    // without truncation. The unnamed stream closes at the end of the statement, so the content is
    // on file before the write under test.
    std::ofstream(file) << "versão anterior, mais longa que a nova";
    WriteFileAtomically(file.string(), "nova");
    EXPECT_EQ(Read(file), "nova");
    EXPECT_TRUE(Others({"Q1.pdf"}).empty());
    // umask can be read only by setting it, so the old value is put back at once; it belongs to
    // the whole process.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // With a mask of 022 this is 0644. A file made by mkstemp starts as 0600, and keeping that
    // mode would shut out other users.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsWhatWasThereAndLeavesNoTemporaryFile) {
    // A folder in the file's place cannot be replaced by a file.
    const fs::path occupied = folder_ / "Q1.pdf";
    fs::create_directories(occupied / "conteudo");
    try {
        WriteFileAtomically(occupied.string(), "novo");
        FAIL() << "writing over a folder must fail";
    } catch (const AppError& error) {
        EXPECT_THAT(error.what(), HasSubstr("O destino " + occupied.string() + " é uma pasta"));
    }
    EXPECT_TRUE(fs::is_directory(occupied / "conteudo"));
    EXPECT_TRUE(Others({"Q1.pdf"}).empty());

    // A missing parent folder is an error too; it is not created on the way.
    EXPECT_THROW(WriteFileAtomically((folder_ / "nao-existe" / "Q1.pdf").string(), "novo"), AppError);
}

TEST_F(AtomicFileTest, AFailedWriteSaysWhy) {
    // The second name has 304 characters, above the 255 bytes that Linux file systems usually
    // allow for one name.
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {folder_ / "nao-existe" / "Q1.pdf", ": a pasta não existe. Crie a pasta ou informe outro caminho."},
        {folder_ / (std::string(300, 'q') + ".pdf"), ": o nome é longo demais. Informe um caminho mais curto."},
    };
    for (const auto& c : cases) {
        try {
            WriteFileAtomically(c.file.string(), "novo");
            // ADD_FAILURE lets the remaining case run, where FAIL would leave the test.
            ADD_FAILURE() << c.file;
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), "Não foi possível gravar o arquivo " + c.file.string() + c.reason);
        }
    }
}

TEST_F(AtomicFileTest, AStagedFileAppearsOnlyWhenPublishedAndItsFolderGoes) {
    const fs::path target = folder_ / "DEMO.FDB";
    {
        // The inner block makes the destructor run before the checks on what remains in the
        // folder.
        StagingFolder staging(target.string());
        EXPECT_EQ(fs::path(staging.file()).filename(), "DEMO.FDB");
        // The staging folder sits beside the target, open to its owner alone, and the staged file
        // already bears its final name.
        EXPECT_EQ(fs::path(staging.file()).parent_path().parent_path(), folder_);
        EXPECT_EQ(fs::status(fs::path(staging.file()).parent_path()).permissions(), fs::perms::owner_all);
        std::ofstream(staging.file()) << "banco completo";
        EXPECT_FALSE(fs::exists(target));
        staging.publish();
    }
    EXPECT_EQ(Read(target), "banco completo");
    EXPECT_TRUE(Others({"DEMO.FDB"}).empty());
}

TEST_F(AtomicFileTest, AnUnpublishedStagedFileGoesWithItsFolder) {
    {
        StagingFolder staging((folder_ / "DEMO.FDB").string());
        std::ofstream(staging.file()) << "pela metade";
    }
    EXPECT_TRUE(Others({}).empty());
}

TEST_F(AtomicFileTest, PublishingNeverReplacesAFileThatAppearedMeanwhile) {
    const fs::path target = folder_ / "DEMO.FDB";
    {
        StagingFolder staging(target.string());
        std::ofstream(staging.file()) << "perdedor";
        // The rival file appears after staging began, so a check made only in the constructor
        // would miss it; publish itself has to refuse.
        std::ofstream(target) << "vencedor";
        try {
            staging.publish();
            FAIL() << "an existing file must not be replaced";
        } catch (const AppError& error) {
            EXPECT_THAT(error.what(), HasSubstr("já existe"));
        }
    }
    EXPECT_EQ(Read(target), "vencedor");
    EXPECT_TRUE(Others({"DEMO.FDB"}).empty());
}

}  // namespace
}  // namespace vestrana
