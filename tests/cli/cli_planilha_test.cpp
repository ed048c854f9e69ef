// The quadros' spreadsheets, read back by a real client (openpyxl) and held
// to the CSV of the same computation, on the demo's first quarter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/cli_runner.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::cli;
using test::Resultado;

// The numbers stay text because 5.1 is one of them: each goes unchanged into the command line and
// into a file name such as quadro-5.1.xlsx.
const char* const kQuadros[] = {"1", "2", "3", "4", "5", "5.1", "6", "7", "8"};

// Both tests share one folder and one demo database, built once for the suite. Files of one test
// are still there when the other runs, so their names must not clash.
class PlanilhaCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new test::TemporaryFolder("vestrana-planilha");
        // pasta_ has to be set before this line, since banco() and pasta() both read through it.
        const Resultado demo = cli("demo-db --lancamentos 5000 --saida " + banco(), pasta());
        ASSERT_EQ(demo.codigo, 0) << demo.erros;
    }
    static void TearDownTestSuite() {
        // With --gtest_repeat the suite is set up again in the same process, so one round's folder
        // ends here before the next round assigns a new one.
        delete pasta_;
        pasta_ = nullptr;
    }
    static fs::path pasta() { return pasta_->path(); }
    static std::string banco() { return (pasta() / "DEMO.FDB").string(); }

    // openpyxl's verdict on `xlsx` against the quadro's CSV.
    static Resultado confere(const fs::path& xlsx, const std::string& numero) {
        const Resultado csv = cli("quadro " + numero + " --db " + banco() + " --trimestre 1 --formato csv", pasta());
        // EXPECT rather than ASSERT: ASSERT returns without a value and would not compile in a
        // function that gives a Resultado.
        EXPECT_EQ(csv.codigo, 0) << csv.erros;
        const fs::path arquivoCsv = pasta() / ("quadro-" + numero + ".csv");
        // The stream is a temporary, destroyed at the end of this statement, so the CSV is flushed
        // and closed before the script opens it.
        std::ofstream(arquivoCsv) << csv.saida;
        Resultado r;
        const fs::path relatorio = pasta() / "confere.txt";
        const std::string comando = "/usr/bin/python3 " VESTRANA_TEST_SCRIPTS_DIR "/confere_planilha.py " +
                                    xlsx.string() + " " + arquivoCsv.string() + " > " + relatorio.string() + " 2>&1";
        // std::system gives a wait status, not the exit code: on Linux a script that exits with 1
        // yields 256 here. Callers may compare it with 0 and nothing finer. What the script
        // printed, errors included, is read back from the report into saida.
        r.codigo = std::system(comando.c_str());
        std::ifstream entrada(relatorio);
        r.saida.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
        return r;
    }

    static test::TemporaryFolder* pasta_;
};

test::TemporaryFolder* PlanilhaCli::pasta_ = nullptr;

TEST_F(PlanilhaCli, EveryQuadroOfImprimirTodosHoldsTheCsvFiguresAsNumbers) {
    const fs::path planilhas = pasta() / "planilhas";
    // One command writes the PDFs into one folder and the spreadsheets into another; only the
    // spreadsheets are compared below.
    const Resultado r = cli("imprimir todos --db " + banco() + " --trimestre 1 --saida " + (pasta() / "pdf").string() +
                                " --planilha " + planilhas.string(),
                            pasta());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    for (const char* numero : kQuadros) {
        const Resultado conferencia = confere(planilhas / ("quadro-" + std::string(numero) + ".xlsx"), numero);
        // EXPECT lets the loop go on, so one run names all the quadros that differ.
        EXPECT_EQ(conferencia.codigo, 0) << "Quadro " << numero << "\n" << conferencia.saida;
    }
}

TEST_F(PlanilhaCli, QuadroWritesOneSpreadsheetAndRefusesAMissingFile) {
    const fs::path xlsx = pasta() / "Q1.xlsx";
    Resultado r = cli("quadro 1 --db " + banco() + " --trimestre 1 --formato xlsx --saida " + xlsx.string(), pasta());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.erros, HasSubstr("Planilha gravada em " + xlsx.string()));
    const Resultado conferencia = confere(xlsx, "1");
    EXPECT_EQ(conferencia.codigo, 0) << conferencia.saida;

    r = cli("quadro 1 --db " + banco() + " --trimestre 1 --formato xlsx", pasta());
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("Informe em --saida o arquivo da planilha"));
    // The folder "falta" is never created, so the file cannot be opened for writing.
    r = cli("quadro 1 --db " + banco() + " --trimestre 1 --formato xlsx --saida " +
                (pasta() / "falta" / "Q1.xlsx").string(),
            pasta());
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("Não foi possível gravar"));
    // Nothing is left behind beside the database but what the test wrote.
    for (const auto& entrada : fs::directory_iterator(pasta()))
        EXPECT_NE(entrada.path().filename().string().front(), '.') << entrada.path();
}

}  // namespace
}  // namespace vestrana
