/*
 * Runs the built vestrana-cli as a child process on temporary Firebird databases and checks its
 * exit status, its two output streams and the files it leaves. The main fixture fills a database
 * for the first quarter and closes its own connection before a command opens the file; tests that
 * need other rows, or want to see what a command stored, open a short connection of their own.
 * Settings reach the child through inherited environment variables, which is why they are set just
 * before a command and put back after it. The CSV cell writer and the runtime folder are called
 * directly, without a child process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/celula_csv.h"
#include "cli/pasta_runtime.h"
#include "quadros/catalogo_quadros.h"
#include "support/fixtures.h"
#include "support/cli_runner.h"
#include "support/journal_fixture.h"
#include "support/pdf_text.h"
#include "support/test_database.h"
#include "support/variavel_temporaria.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using test::Conteudo;
using ::testing::HasSubstr;

using test::Resultado;
using test::cli;

// Each test gets a new database, so it may add rows or let a command change them. pasta is the
// database's own folder: commands run there and their outputs land beside the file.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        // The command opens the database itself.
        db.connection().close();
        // Option and path are kept together to be joined into argument strings. Nothing quotes the
        // path, so it must hold no blanks.
        banco = "--db " + db.path();
    }

    // Two bank lines whose XML account has a bank account, one without.
    void LancaContasDoXml() {
        // DESCON knows 45678 but not 99999, so a fix can fill two of the three lines and must
        // leave the third. The check digit is '9' on all three, which leaves the account number as
        // the one thing that sets the third apart.
        fb::Connection c;
        c.open(db.params());
        c.execute("INSERT INTO DESCON (CONTA, CONTA_XML, DV_CONTA_XML) VALUES ('1001', '45678', '9')");
        for (const char* xml : {"45678", "45678", "99999"})
            c.execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CONTA_XML, DVCONTA_XML) VALUES "
                      "('2026-01-15', '111110200', 10, ?, '9')",
                      {xml});
    }

    // The journal lines that still carry only the XML account.
    int semConta() {
        // A new connection sees what the command's process committed. After LancaContasDoXml the
        // count is 3; once both 45678 lines are filled it is 1.
        fb::Connection c;
        c.open(db.params());
        return c.query("SELECT COUNT(*) FROM CONDIA_TCE WHERE CONTA_XML IS NOT NULL AND CONTA IS NULL")
            .rows.at(0)[0]
            .asInt();
    }

    // db must stay declared before pasta, whose initialiser calls db.folder(): members are built
    // in the order of their declaration.
    test::TestDatabase db;
    std::string banco;
    fs::path pasta{db.folder()};
};

TEST_F(CliTest, QuadroWritesTheDatasetsAsJsonInPrintOrder) {
    // The engine is named because the statement count checked at the end holds for the sql engine
    // alone. The count goes to standard error, which keeps standard output parseable.
    const Resultado r = cli("quadro 1 " + banco + " --trimestre 1 --motor sql --contar-sql", pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // parse throws on text before or after the document, so this also shows that standard output
    // holds the JSON and nothing else.
    const auto json = nlohmann::json::parse(r.saida);
    EXPECT_EQ(json["quadro"], "1");
    const auto& linhas = json["datasets"]["cdsQ1"];
    ASSERT_EQ(linhas.size(), 14u);
    EXPECT_EQ(linhas[0]["SEQ"], 1);
    // A line without a figure must give null, not 0, or a reader could not tell an empty cell from
    // a zero amount.
    EXPECT_TRUE(linhas[0]["ACUMULADO"].is_null());
    // Index 3 is the line with SEQ 4, the same one the CSV test looks for.
    EXPECT_EQ(linhas[3]["RECEITA"], "11125001");
    EXPECT_DOUBLE_EQ(linhas[3]["PREV_INICIAL"].get<double>(), 1000.00);
    EXPECT_DOUBLE_EQ(linhas[3]["ACUMULADO"].get<double>(), 1250.75);
    // The journal's column types, the journal check, the revenue-code
    // rewrite, one query per column of each line, and a name look-up for the
    // unnamed code in each of the three queries that return it.
    EXPECT_THAT(r.erros, HasSubstr("Comandos SQL executados: 32"));
}

TEST_F(CliTest, BothEnginesWriteTheSameJsonAndTheMemoryEngineReadsTheJournalOnce) {
    // The sql engine's output is the reference for the two runs of the memory engine, with one
    // reader and with four.
    const Resultado sql = cli("quadro 8 " + banco + " --trimestre 1 --motor sql --contar-sql", pasta);
    const auto memoria = [&](const char* leitores) {
        // The child inherits the variable, so it has to stay set until the command has ended. The
        // returned value is computed before this object goes out of scope and puts the variable
        // back.
        const test::VariavelTemporaria variavel("VESTRANA_LEITORES_DIARIO", leitores);
        return cli("quadro 8 " + banco + " --trimestre 1 --contar-sql", pasta);
    };
    const Resultado umLeitor = memoria("1");
    const Resultado quatro = memoria("4");
    ASSERT_EQ(sql.codigo, 0) << sql.erros;
    ASSERT_EQ(umLeitor.codigo, 0) << umLeitor.erros;
    ASSERT_EQ(quatro.codigo, 0) << quatro.erros;
    // Compared as raw text, so the order of lines and the writing of numbers must agree too, not
    // just the values.
    EXPECT_EQ(umLeitor.saida, sql.saida);
    EXPECT_EQ(quatro.saida, sql.saida);
    // The journal's column types, the journal check, then the snapshot:
    // eight joined tables, the revenue names, and one reading of each of the
    // eight slices of accounts the quadro reads; with four readers each slice
    // is read in four ranges of keys, found with two more statements.
    const auto comandos = [](const std::string& erros) {
        // stoi stops at the first character that is not a digit, so text after the number does no
        // harm. Without the label the result is -1, which fails each of the checks below.
        const std::string rotulo = "Comandos SQL executados: ";
        const auto posicao = erros.find(rotulo);
        return posicao == std::string::npos ? -1 : std::stoi(erros.substr(posicao + rotulo.size()));
    };
    // 2 checks + 8 joined tables + 1 for the revenue names + 8 slices = 19.
    EXPECT_EQ(comandos(umLeitor.erros), 19);
    // Four ranges instead of one reading add three statements to each of the eight slices, and
    // finding the ranges adds two: 19 + 24 + 2 = 45.
    EXPECT_EQ(comandos(quatro.erros), 19 + 3 * 8 + 2);
    // The designed statements, column by column, base quadros run again and again.
    EXPECT_GT(comandos(sql.erros), 300);
}

// The catalogue as scripts read it: one line a quadro, number, title and
// datasets apart by tabs.
TEST_F(CliTest, QuadrosListsTheCatalogue) {
    // No --db is given: the catalogue must be listed without a database.
    const Resultado r = cli("quadros", pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    std::string esperado;
    // The expected text comes from the catalogue linked into the test, so a new quadro needs no
    // change here. The two literal lines further down pin the format itself, which this loop could
    // not catch if both sides changed together.
    for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
        esperado += quadro.numero + "\t" + quadro.titulo + "\t";
        // The comma goes before each name but the first: at i = 0 the prefix is empty.
        for (std::size_t i = 0; i < quadro.dataSets.size(); ++i) esperado += (i ? "," : "") + quadro.dataSets[i];
        esperado += "\n";
    }
    EXPECT_EQ(r.saida, esperado);
    EXPECT_THAT(r.saida, HasSubstr("5.1\tQUADRO 5.1 - DESPESAS COM RECURSOS DO FUNDEF\tcdsQ51A,cdsQ51B,cdsQ51C\n"));
    // Quadro 7's data set is called cdsQ8, so the number in a data set's name cannot be taken for
    // the quadro's number.
    EXPECT_THAT(r.saida, HasSubstr("7\tQUADRO 7 - CÁLCULO ESTIMADO DO REPASSE DECENDIAL\tcdsQ8\n"));
}

// A month is computed from its first to its last day, as two dates would be;
// like two dates it is never published.
TEST_F(CliTest, AMonthIsItsFirstToItsLastDayAndIsNeverPublished) {
    // 2026 is not a leap year, so month 2 must end on the 28th. A command that took 30 or 31 days
    // for each month would fail on this pair.
    for (const auto& [mes, datas] : {std::pair{"1", "--inicio 01/01/2026 --fim 31/01/2026"},
                                     std::pair{"2", "--inicio 01/02/2026 --fim 28/02/2026"}}) {
        const Resultado doMes = cli("quadro 1 " + banco + " --mes " + mes, pasta);
        const Resultado dasDatas = cli("quadro 1 " + banco + " " + datas, pasta);
        ASSERT_EQ(doMes.codigo, 0) << doMes.erros;
        ASSERT_EQ(dasDatas.codigo, 0) << dasDatas.erros;
        EXPECT_EQ(doMes.saida, dasDatas.saida) << mes;
    }

    // Only --trimestre satisfies publicar, so giving a month is answered as a missing quarter.
    const Resultado publicar = cli("publicar 1 " + banco + " --mes 2", pasta);
    EXPECT_NE(publicar.codigo, 0);
    EXPECT_THAT(publicar.erros, HasSubstr("Erro: Falta informar a opção --trimestre."));
}

TEST_F(CliTest, QuadroInThousandsAsCsvAndText) {
    // The journal ends on 02/03/2026, yet 31/03 is accepted because the journal check compares
    // months. A final date in April would be refused.
    const Resultado csv = cli("quadro 1 " + banco + " --inicio 01/01/2026 --fim 31/03/2026 --unidade 1000 --formato csv", pasta);
    ASSERT_EQ(csv.codigo, 0) << csv.erros;
    EXPECT_THAT(csv.saida, HasSubstr("DATASET;QUADRO;SEQ;RECEITA;TITULO;PREV_INICIAL;PREV_ATUAL;ACUMULADO"));
    // In thousands, 1000.00 becomes 1,00 and 1250.75 becomes 1,25, cut to two decimals from
    // 1.25075. The blanks that indent the title are kept in the cell, and they alone do not cause
    // quoting.
    EXPECT_THAT(csv.saida, HasSubstr("cdsQ1;1;4;11125001;           11125001 - (código sem nome na tabela de receitas);1,00;1,00;1,25"));

    const Resultado texto = cli("quadro 1 " + banco + " --trimestre 1 --formato texto", pasta);
    ASSERT_EQ(texto.codigo, 0) << texto.erros;
    // The text format puts a point between thousands; the CSV figures above have just the decimal
    // comma.
    EXPECT_THAT(texto.saida, HasSubstr("1.250,75"));
}

TEST_F(CliTest, ErrorsAreToldInPortugueseWithAnErrorStatus) {
    // The file exists but is not a database, which sets its message apart from the one for a
    // missing file.
    std::ofstream(pasta / "TEXTO.FDB") << "isto não é um banco de dados\n";
    struct Caso {
        std::string argumentos;
        std::string mensagem;
    };
    // The second quarter is refused because it ends in June while the journal stops in March. That
    // case appears for quadro and for imprimir, since both must make the check.
    const Caso casos[] = {
        {"quadro 9 " + banco + " --trimestre 1", "Quadro inexistente: 9"},
        {"quadro 1 " + banco + " --inicio 31/02/2026 --fim 31/03/2026", "Data inválida: \"31/02/2026\""},
        {"quadro 1 " + banco + " --inicio 01/04/2026 --fim 31/03/2026", "A data final é anterior à data inicial."},
        // The journal check compares months only: another year is refused before it.
        {"quadro 1 " + banco + " --inicio 01/01/2025 --fim 31/03/2025",
         "O período de 01/01/2025 a 31/03/2025 está fora do exercício de 2026."},
        {"imprimir 1 " + banco + " --inicio 01/12/2025 --fim 31/03/2026 --saida " + (pasta / "x.pdf").string(),
         "está fora do exercício de 2026"},
        {"quadro 1 " + banco + " --trimestre 2",
         "O diário só foi lançado até a data de 02/03/2026. Modifique a data final até 02/03/2026"},
        {"quadro 1 --db " + (pasta / "NAOEXISTE.FDB").string() + " --trimestre 1",
         "Base de Dados do sistema não encontrada !!! O Sistema será finalizado."},
        {"imprimir 1 " + banco + " --trimestre 2 --saida " + (pasta / "x.pdf").string(), "O diário só foi lançado"},
        {"quadro 1 --db " + (pasta / "TEXTO.FDB").string() + " --trimestre 1",
         "não é um banco de dados Firebird"},
        {"imprimir 1 " + banco + " --trimestre 1 --saida " + (pasta / "naoexiste" / "x.pdf").string(),
         "Não foi possível gravar o arquivo"},
    };
    for (const auto& caso : casos) {
        const Resultado r = cli(caso.argumentos, pasta);
        EXPECT_NE(r.codigo, 0) << caso.argumentos;
        EXPECT_THAT(r.erros, HasSubstr(caso.mensagem)) << caso.argumentos;
        // Nothing may reach standard output before the refusal, or a script reading it would take
        // a partial result for a whole one.
        EXPECT_TRUE(r.saida.empty()) << caso.argumentos;
    }
    // Two refused imprimir cases name this file, so its absence shows the checks come before the
    // file is created.
    EXPECT_FALSE(fs::exists(pasta / "x.pdf"));
}

// Checks one print run three ways: the page count of the PDF, its text, and the images written
// next to it.
TEST_F(CliTest, ImprimirWritesThePdfAndOneImagePerPage) {
    const fs::path pdf = pasta / "Q1.pdf";
    const fs::path imagens = pasta / "paginas";
    const Resultado r = cli("imprimir 1 " + banco + " --trimestre 1 --saida " + pdf.string() + " --imagens " + imagens.string(), pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // The count has to match the images below: pagina-1 and pagina-2 exist and pagina-3 does not,
    // which makes it exactly one image a page.
    EXPECT_EQ(test::PdfInfo(pdf.string()).at("Pages"), "2");
    const std::string texto = test::PdfText(pdf.string());
    EXPECT_THAT(texto, HasSubstr("1.250,75"));
    // The accented letter shows that the PDF's text can be searched and copied, not just drawn.
    EXPECT_THAT(texto, HasSubstr("PRÓPRIOS"));
    // The footer ends with the layout version, as the module's period dialog prints it.
    EXPECT_THAT(texto, HasSubstr("Planilha Ensino - Versão 2025"));
    EXPECT_TRUE(fs::exists(imagens / "pagina-1.png"));
    EXPECT_TRUE(fs::exists(imagens / "pagina-2.png"));
    EXPECT_FALSE(fs::exists(imagens / "pagina-3.png"));
}

TEST_F(CliTest, AnOutputThatIsTheDatabaseIsRefusedBeforeAnythingIsWritten) {
    // A comparison of path strings would catch the first of the three spellings and miss the link
    // and the one with "/./" in it. The command has to recognise the file itself.
    fs::create_symlink(db.path(), pasta / "LINK.FDB");
    // Joining paths does not normalise them, so the "." stays in the middle of the string.
    const std::string outraGrafia = (pasta / "." / fs::path(db.path()).filename()).string();
    for (const std::string& saida : {db.path(), (pasta / "LINK.FDB").string(), outraGrafia}) {
        const Resultado r = cli("imprimir 1 " + banco + " --trimestre 1 --saida " + saida, pasta);
        EXPECT_NE(r.codigo, 0) << saida;
        EXPECT_THAT(r.erros, HasSubstr("é o banco de dados")) << saida;
    }
    // Through a link to the database on the command line too.
    const Resultado r = cli("imprimir 1 --db " + (pasta / "LINK.FDB").string() + " --trimestre 1 --saida " + db.path(), pasta);
    EXPECT_NE(r.codigo, 0);
    // Still the database, not a PDF.
    EXPECT_NE(Conteudo(db.path()).rfind("%PDF", 0), 0u);
    // A file that was truncated or partly overwritten would lack the PDF mark and still be ruined,
    // so a full computation on it is the stronger proof.
    EXPECT_EQ(cli("quadro 1 " + banco + " --trimestre 1", pasta).codigo, 0);
}

TEST_F(CliTest, AFailedWriteToStandardOutputIsAnError) {
    // On Linux /dev/full can be opened but each write fails as if the disk were full. The
    // redirection sends the command's output there, so the failure shows when the output is
    // written, after the figures have been computed.
    const Resultado r = cli("quadro 1 " + banco + " --trimestre 1 > /dev/full", pasta);
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("Não foi possível escrever na saída padrão"));
}

TEST_F(CliTest, SeveralProcessesShareTheDatabaseAndGetTheFiguresTheyGetAlone) {
    // The run alone gives the reference. It must come before the local string named cli below,
    // which hides the function of that name for the rest of the test.
    const Resultado sozinho = cli("quadro 8 " + banco + " --trimestre 1", pasta);
    ASSERT_EQ(sozinho.codigo, 0) << sozinho.erros;
    // This process keeps the file open while the others run.
    db.connection().open(db.params());
    const std::string cli = VESTRANA_CLI_PATH;
    // The three commands start in the background and overlap. Each has its own output and error
    // file, so their texts do not mix and a failure can be told by process.
    const std::string comando = "cd " + pasta.string() + " && (" +
                                cli + " quadro 8 " + banco + " --trimestre 1 > a.json 2> a.err & " +
                                cli + " quadro 8 " + banco + " --trimestre 1 > b.json 2> b.err & " +
                                cli + " imprimir 1 " + banco + " --trimestre 1 --saida Q1.pdf 2> p.err & " +
                                "wait)";
    // A bare wait returns 0 whatever the commands returned, so this shows only that the shell ran.
    // A command that failed is caught below, when its output differs from the reference.
    ASSERT_EQ(std::system(comando.c_str()), 0);
    EXPECT_EQ(Conteudo(pasta / "a.json"), sozinho.saida) << Conteudo(pasta / "a.err");
    EXPECT_EQ(Conteudo(pasta / "b.json"), sozinho.saida) << Conteudo(pasta / "b.err");
    EXPECT_THAT(test::PdfText((pasta / "Q1.pdf").string()), HasSubstr("1.250,75")) << Conteudo(pasta / "p.err");
}

// Both runs ask for the same new name at the same time. One must win with a whole database and the
// other must say the name is taken; which one wins is left open.
TEST(DemoDbCli, TwoRunsOntoTheSameNewFileLeaveTheWinnersDatabase) {
    test::TemporaryFolder pasta("vestrana-demo-cli");
    const std::string arquivo = pasta.file("DEMO.FDB");
    const std::string demo = std::string(VESTRANA_CLI_PATH) + " demo-db --lancamentos 3000 --saida " + arquivo;
    // Each subshell writes its own exit status to a file, because the wait at the end does not
    // pass them on.
    const std::string comando = "cd " + pasta.path() + " && { (" + demo + " > 1.out 2>&1; echo $? > 1.rc) & (" + demo +
                                " > 2.out 2>&1; echo $? > 2.rc) & wait; }";
    // The single quotes keep the outer shell from expanding $? itself; it has to be expanded by
    // the inner subshells, after each run.
    ASSERT_EQ(std::system(("bash -c '" + comando + "'").c_str()), 0);
    // The codes are joined as text: "0\n1\n" when the first run wins and "1\n0\n" when the second
    // does. Two zeros would mean one run overwrote the other, two ones that neither finished.
    const std::string codigos = Conteudo(pasta.file("1.rc")) + Conteudo(pasta.file("2.rc"));
    EXPECT_TRUE(codigos == "0\n1\n" || codigos == "1\n0\n")
        << codigos << Conteudo(pasta.file("1.out")) << Conteudo(pasta.file("2.out"));
    EXPECT_THAT(Conteudo(pasta.file("1.out")) + Conteudo(pasta.file("2.out")), HasSubstr("já existe"));
    fb::ConnectionParams params;
    params.database = arquivo;
    params.user = "SYSDBA";
    fb::Connection conexao;
    conexao.open(params);
    // The winner's file must open and hold postings, so the loser has neither emptied nor replaced
    // it.
    EXPECT_GT(conexao.query("select count(*) from CONDIA_TCE").rows[0][0].asInt64(), 0);
    // Nothing but the database and what the test wrote is left beside it.
    for (const auto& entrada : fs::directory_iterator(pasta.path()))
        EXPECT_THAT(entrada.path().filename().string(), ::testing::MatchesRegex("DEMO\\.FDB|[12]\\.(out|rc)"));
}

TEST(DemoDbCli, AKilledRunLeavesNothingAtItsName) {
    test::TemporaryFolder pasta("vestrana-demo-cli");
    const std::string arquivo = pasta.file("DEMO.FDB");
    // fork and exec are used directly, so that filho is the command's own process and the signal
    // reaches it rather than a shell in between.
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The child's standard output is sent away to keep it out of the test's report.
        freopen("/dev/null", "w", stdout);
        execl(VESTRANA_CLI_PATH, "vestrana-cli", "demo-db", "--lancamentos", "400000", "--saida", arquivo.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves at once, without the destructors and exit
        // handlers of the copied test process, one of which could remove the parent's folder.
        _exit(127);
    }
    // Two seconds should fall in the middle of a run of 400000 postings. If the run is faster, the
    // assertion on the signal fails instead of letting the test pass without having tested
    // anything.
    sleep(2);
    kill(filho, SIGKILL);
    int estado = 0;
    // Waiting reaps the child and makes sure it is gone before its folder is looked at.
    waitpid(filho, &estado, 0);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the run ended before it could be killed";
    // A half-made database must not be found under the requested name, where it could be taken for
    // a finished one.
    EXPECT_FALSE(fs::exists(arquivo));
}

TEST(CelulaCsv, QuotesWhatWouldSplitTheCellAndKeepsFormulasAsText) {
    struct Caso {
        std::string texto;
        bool numero;
        std::string celula;
    };
    // The flag tells a figure from text that begins with the same sign: "-1250,75" as a number
    // stays as it is, while "-ISS" as text gets an apostrophe so that a spreadsheet does not read
    // it as a formula. The apostrophe goes in before the quotes: =A;B becomes '=A;B and then
    // "'=A;B". Quotes inside a cell are doubled.
    const Caso casos[] = {
        {"PROPRIOS", false, "PROPRIOS"},
        {"A;B", false, "\"A;B\""},
        {"diz \"sim\"", false, "\"diz \"\"sim\"\"\""},
        {"linha\nnova", false, "\"linha\nnova\""},
        {"retorno\rcarro", false, "\"retorno\rcarro\""},
        {"=SOMA(A1:A9)", false, "'=SOMA(A1:A9)"},
        {"+55 11", false, "'+55 11"},
        {"-ISS", false, "'-ISS"},
        {"@usuario", false, "'@usuario"},
        {"=A;B", false, "\"'=A;B\""},
        {"-1250,75", true, "-1250,75"},
        {"", false, ""},
    };
    for (const Caso& caso : casos) EXPECT_EQ(CelulaCsv(caso.texto, caso.numero), caso.celula) << caso.texto;
}

// Keeps an environment variable as it was around a test.
class VariavelGuardada {
public:
    // The value is copied because the pointer from getenv may stop being valid once the variable
    // is changed. An empty optional means the variable was not set, which is different from set to
    // an empty text.
    explicit VariavelGuardada(const char* nome) : nome_(nome) {
        if (const char* valor = std::getenv(nome)) valor_ = valor;
    }
    // Runs also when an ASSERT leaves the test early, so later tests in the process find the
    // variable as it was.
    ~VariavelGuardada() {
        if (valor_) setenv(nome_, valor_->c_str(), 1);
        else unsetenv(nome_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed in
    // this file do.
    const char* nome_;
    std::optional<std::string> valor_;
};

// With no runtime folder given, a new one is expected, even though a link stands at the name that
// could be foreseen from the user's id.
TEST(PastaRuntime, WithoutTheVariableANewPrivateFolderNeverThroughAPlantedLink) {
    VariavelGuardada guardada("XDG_RUNTIME_DIR");
    unsetenv("XDG_RUNTIME_DIR");
    // What an attacker could plant at a name made from the user's id.
    test::TemporaryFolder alvo("vestrana-alvo");
    // Mode 0744 differs on purpose from the 0700 of a private folder: if the link were followed
    // and the permissions tightened, the check at the end would see it.
    fs::permissions(alvo.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    const fs::path plantado = fs::temp_directory_path() / ("vestrana-runtime-" + std::to_string(getuid()));
    // A link left by an interrupted run would make create_symlink throw, so it is removed first.
    fs::remove(plantado);
    fs::create_symlink(alvo.path(), plantado);

    std::string criada;
    {
        cli::PastaRuntime pasta;
        // A second folder while the first is still alive: creating it must neither fail nor
        // disturb the first, which is examined below.
        cli::PastaRuntime outra;
        criada = pasta.caminho();
        ASSERT_FALSE(criada.empty());
        EXPECT_NE(fs::path(criada), plantado);
        // symlink_status does not follow links, so a link to a directory would fail here where a
        // plain status would pass.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(criada)));
        // Mode 0700: the owner has all rights and nobody else has any.
        EXPECT_EQ(fs::status(criada).permissions(), fs::perms::owner_all);
        struct stat info {};
        ASSERT_EQ(stat(criada.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, geteuid());
    }
    // The inner block has ended, so the objects' destructors have run and the folder they made
    // must be gone.
    EXPECT_FALSE(fs::exists(criada));
    EXPECT_EQ(fs::status(alvo.path()).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    // Removes the link itself and not the folder it points to.
    fs::remove(plantado);
}

// The opposite case: the variable names a folder, and that one is used, with nothing created.
TEST(PastaRuntime, TheUsersOwnRuntimeFolderIsKept) {
    VariavelGuardada guardada("XDG_RUNTIME_DIR");
    test::TemporaryFolder propria("vestrana-runtime-proprio");
    setenv("XDG_RUNTIME_DIR", propria.path().c_str(), 1);
    {
        cli::PastaRuntime pasta;
        EXPECT_EQ(pasta.caminho(), propria.path());
    }
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), propria.path().c_str());
    // The object is destroyed by now. It did not create this folder, so it must not remove it, nor
    // change the variable checked above.
    EXPECT_TRUE(fs::is_directory(propria.path()));
}

// Bad input of every kind: a non-zero status and a first line in Portuguese
// that names what was wrong.
TEST_F(CliTest, BadInputGetsAPortugueseFirstLine) {
    // Three things that exist but do not fit: a text file with a database's name, a plain file
    // where a folder is wanted, and a folder with a database's name. Each needs its own message
    // rather than a general failure to open.
    std::ofstream(pasta / "TEXTO.FDB") << "isto não é um banco de dados\n";
    std::ofstream(pasta / "arquivo.txt") << "um arquivo, não uma pasta\n";
    fs::create_directory(pasta / "PASTA.FDB");
    // A copy of the parameters with another file name gives a valid Firebird database without the
    // system's tables, so opening it succeeds and the refusal has to come from the check of its
    // tables.
    fb::ConnectionParams outroPrograma = db.params();
    outroPrograma.database = (pasta / "OUTRO.FDB").string();
    fb::Connection().createDatabase(outroPrograma, 8192);
    const std::string q1 = "quadro 1 " + banco;
    const std::string pdf = " --saida " + (pasta / "Q1.pdf").string();
    struct Caso {
        std::string argumentos;
        std::string primeiraLinha;
    };
    // Each text is the beginning of the expected line, not always the whole of it. An argument of
    // 3000 characters is shown as its first 60 followed by "... (3000 caracteres)", so that one
    // bad argument cannot flood the terminal.
    const Caso casos[] = {
        {q1 + " --trimestre 1 --cor azul", "Erro: Opção ou argumento desconhecido: --cor azul."},
        {"quadro 1 --trimestre 1 --db", "Erro: Falta o valor da opção --db. Esperado: Arquivo do banco de dados"},
        {q1 + " --trimestre 5", "Erro: Valor inválido para a opção --trimestre. Esperado: Trimestre do exercício (1 a 4)."},
        {q1 + " --trimestre 1 --unidade 7", "Erro: Valor inválido para a opção --unidade. Esperado: Unidade dos valores"},
        {q1 + " --trimestre 1 --formato xml", "Erro: Valor inválido para a opção --formato. Esperado: json, csv, texto ou xlsx (planilha, com --saida)."},
        {q1 + " --trimestre 1 --motor rapido", "Erro: Valor inválido para a opção --motor. Esperado: memoria ou sql."},
        {q1 + " --inicio 01/01/2026", "Erro: A opção --inicio exige também a opção --fim."},
        {q1 + " --trimestre 1 --inicio 01/01/2026 --fim 31/03/2026", "Erro: As opções --inicio e --trimestre não podem ser usadas juntas"},
        {q1 + " --mes 13", "Erro: Valor inválido para a opção --mes. Esperado: Mês do exercício (1 a 12)"},
        {q1 + " --mes 2 --trimestre 1", "Erro: As opções --trimestre e --mes não podem ser usadas juntas"},
        {"", "Erro: Informe um dos comandos: quadro, quadros, demo-db, imprimir, assinaturas, publicar, acertar-contas, evolucao, conferir, origem, lote."},
        {"quadro --db x", "Erro: Falta informar o argumento numero. Esperado: Quadro do catálogo"},
        {"imprimir 1 " + banco + " --trimestre 1", "Erro: Falta informar a opção --saida. Esperado: Arquivo PDF a gravar"},
        {q1 + " --trimestre 1 --trimestre 2", "Erro: A opção --trimestre foi informada mais de uma vez: informe-a uma só vez."},
        {q1 + " --trimestre 0x1", "Erro: Valor inválido para a opção --trimestre."},
        {q1 + " --trimestre 1 --unidade +1", "Erro: Valor inválido para a opção --unidade."},
        {"evolucao " + banco + " --grafico ''", "Erro: Valor inválido para a opção --grafico."},
        {"imprimir 1 " + banco + " --trimestre 1 --saida ''", "Erro: Valor inválido para a opção --saida."},
        {"quadro 1 --db 127.0.0.1/1:/srv/X.FDB --trimestre 1",
         "Erro: O servidor do banco de dados \"127.0.0.1/1:/srv/X.FDB\" não respondeu. Verifique se o servidor"},
        {"quadro 1 --db " + outroPrograma.database + " --trimestre 1",
         "Erro: O banco de dados \"" + outroPrograma.database + "\" é um banco Firebird, mas não o do sistema: não tem "
         "as tabelas CADCLI, CONDIA_TCE, VERSAO."},
        {"quadro 9 " + banco + " --trimestre 1", "Erro: Quadro inexistente: 9. Os quadros são 1, 2, 3, 4, 5, 5.1, 6, 7 e 8."},
        {"quadro " + std::string(3000, '7') + " " + banco + " --trimestre 1",
         "Erro: Quadro inexistente: " + std::string(60, '7') + "... (3000 caracteres). Os quadros são"},
        {q1 + " --trimestre 1 " + std::string(3000, 'x'),
         "Erro: Opção ou argumento desconhecido: " + std::string(60, 'x') + "... (3000 caracteres)."},
        {"quadro 1 --db " + (pasta / "TEXTO.FDB").string() + " --trimestre 1",
         "Erro: O arquivo \"" + (pasta / "TEXTO.FDB").string() + "\" não é um banco de dados Firebird."},
        {"quadro 1 --db " + (pasta / "PASTA.FDB").string() + " --trimestre 1",
         "Erro: \"" + (pasta / "PASTA.FDB").string() + "\" é uma pasta, não um banco de dados."},
        {"imprimir 1 " + banco + " --trimestre 1 --saida " + (pasta / "falta" / "Q1.pdf").string(),
         "Erro: Não foi possível gravar o arquivo " + (pasta / "falta" / "Q1.pdf").string()},
        {"imprimir 1 " + banco + " --trimestre 1" + pdf + " --imagens " + (pasta / "arquivo.txt").string(),
         "Erro: O destino " + (pasta / "arquivo.txt").string() + " é um arquivo, e não uma pasta. Informe uma pasta; nada foi gravado."},
        {"demo-db --saida " + (pasta / "falta" / "D.FDB").string(),
         "Erro: Não foi possível gravar o arquivo " + (pasta / "falta" / "D.FDB").string()},
        {"demo-db --saida " + (pasta / "D.FDB").string() + " --exercicio abc",
         "Erro: Valor inválido para a opção --exercicio. Esperado: Ano do exercício."},
    };
    for (const auto& caso : casos) {
        const Resultado r = cli(caso.argumentos, pasta);
        EXPECT_NE(r.codigo, 0) << caso.argumentos;
        // The report's first line (progress texts such as "Aguarde..." may come before it).
        const auto inicio = r.erros.find("Erro:");
        ASSERT_NE(inicio, std::string::npos) << caso.argumentos << "\n" << r.erros;
        // The word has to open a line: position 0, or just after a line break when progress texts
        // come first.
        ASSERT_TRUE(inicio == 0 || r.erros[inicio - 1] == '\n') << r.erros;
        // As many characters as the expected text has are compared, so the line may go on after
        // them.
        EXPECT_EQ(r.erros.substr(inicio, caso.primeiraLinha.size()), caso.primeiraLinha) << caso.argumentos << "\n" << r.erros;
        // "rror" is found in both "Error" and "error" but not in the Portuguese "Erro", so it
        // catches an engine's message that slipped through untranslated. The search ends at the
        // line break, which leaves later lines free to quote it.
        EXPECT_EQ(r.erros.substr(inicio, r.erros.find('\n', inicio) - inicio).find("rror"), std::string::npos)
            << "English on the first line: " << r.erros;
    }
}

// The module's processes share the file; a process in the engine's default
// (exclusive) mode, chosen here through the machine's own FIREBIRD root, can't
// join them and is told the database is in use.
TEST_F(CliTest, ADatabaseHeldByTheModuleIsInUseForAnExclusiveEngine) {
    // This connection has to stay open while the command runs, since it is what makes the database
    // busy.
    fb::Connection aberta;
    aberta.open(db.params());
    // The guard is declared before the change, so the variable is put back even when a check
    // fails.
    VariavelGuardada guardada("FIREBIRD");
    setenv("FIREBIRD", "/usr/lib/x86_64-linux-gnu/firebird/3.0", 1);
    const Resultado r = cli("quadro 1 " + banco + " --trimestre 1", pasta);
    EXPECT_NE(r.codigo, 0);
    // StartsWith is stricter than the search used elsewhere: no progress text may come before this
    // message.
    EXPECT_THAT(r.erros, ::testing::StartsWith("Erro: O banco \"" + db.path() + "\" está em uso por outro processo."));
}

TEST_F(CliTest, HelpIsInPortuguese) {
    const Resultado geral = cli("--help", pasta);
    EXPECT_EQ(geral.codigo, 0);
    EXPECT_THAT(geral.saida, HasSubstr("Uso:"));
    EXPECT_THAT(geral.saida, HasSubstr("Mostra esta ajuda e termina"));
    EXPECT_THAT(geral.saida, HasSubstr("Comandos:"));
    const Resultado quadro = cli("quadro --help", pasta);
    EXPECT_THAT(quadro.saida, HasSubstr("Opções:"));
    EXPECT_THAT(quadro.saida, HasSubstr("Trimestre do exercício (1 a 4)"));
    // The general help and the help of quadro are searched as one text, so an English word left in
    // either of them fails, and the message names the word.
    for (const char* ingles : {"Usage", "OPTIONS", "Options", "Print this help", "REQUIRED", "Subcommands", "TEXT ", "TEXT:", " in ["})
        EXPECT_THAT(geral.saida + quadro.saida, ::testing::Not(HasSubstr(ingles))) << ingles;
}

TEST_F(CliTest, AcertarContasTellsHowManyLinesGotAnAccount) {
    LancaContasDoXml();
    const Resultado r = cli("acertar-contas " + banco, pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // The whole output is compared. The first figure counts lines, the two with 45678; the second
    // counts the account 99999, which matches nothing.
    EXPECT_EQ(r.saida,
              "Lançamentos que receberam a conta bancária: 2\n"
              "Contas do XML sem conta bancária correspondente: 1\n");
}

// The module fills the bank account of journal lines that carry only the XML
// account before its catalogue opens; the commands that compute do the same,
// unless told not to.
TEST_F(CliTest, CommandsFillTheBankAccountFirstUnlessToldNotTo) {
    // Three states follow one another on the same database: not filled, filled by a command, and
    // filled with one line left over. The order matters, since each run starts from what the one
    // before it stored.
    LancaContasDoXml();

    Resultado r = cli("quadro 4 " + banco + " --trimestre 1 --sem-acerto", pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // 99999 has no bank account: the fix would not fill it either.
    EXPECT_THAT(r.erros, HasSubstr("Aviso: 2 lançamento(s) de bancos ainda sem a conta bancária que o módulo "
                                   "preencheria (--sem-acerto); os valores podem diferir dos do módulo."));
    // With --sem-acerto all three lines stay as they were, although the warning speaks of two.
    EXPECT_EQ(semConta(), 3);

    // imprimir computes as well, so it must make the fix first without being asked, and say so.
    r = cli("imprimir 4 " + banco + " --trimestre 1 --saida " + (pasta / "Q4.pdf").string(), pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.erros, HasSubstr("Lançamentos que receberam a conta bancária antes do cálculo: 2"));
    EXPECT_THAT(r.erros, HasSubstr("Preenchendo a conta bancária dos lançamentos..."));
    EXPECT_EQ(semConta(), 1);  // no bank account for 99999

    // What is left no bank account matches: nothing to warn of.
    r = cli("quadro 4 " + banco + " --trimestre 1 --sem-acerto", pasta);
    EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("Aviso")));
    r = cli("quadro 4 " + banco + " --trimestre 1", pasta);
    // With nothing left to fill, the fix must be silent instead of reporting zero lines.
    EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("receberam a conta")));
    EXPECT_EQ(semConta(), 1);
}

// Control characters the database holds never reach the terminal raw.
TEST_F(CliTest, ControlCharactersFromTheDatabaseAreShownEscaped) {
    {
        // The block ends this connection's life before the commands below open the database.
        fb::Connection c;
        c.open(db.params());
        c.execute("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112.50.01.00', ?)",
                  {std::string("IPTU\x1b[31m VERMELHO\x07")});
    }
    for (const std::string formato : {"texto", "csv"}) {
        const Resultado r = cli("quadro 1 " + banco + " --trimestre 1 --formato " + formato, pasta);
        ASSERT_EQ(r.codigo, 0) << r.erros;
        // The length 3 is needed: without it the string would end at the zero byte, and that byte
        // would not be searched for.
        EXPECT_EQ(r.saida.find_first_of(std::string("\x1b\x07\0", 3)), std::string::npos) << formato;
        // The escape byte appears as the four characters \x1B, and the "[31m" after it stays as
        // harmless text. The bell byte becomes \x07 in the same way.
        EXPECT_THAT(r.saida, HasSubstr("IPTU\\x1B[31m VERMELHO\\x07")) << formato;
    }
}

// One documented set of exit codes for every command: wrong use is 2.
TEST_F(CliTest, WrongUseOfAnyCommandExitsWithTwoAndHelpListsTheCodes) {
    // Missing commands, unknown options, missing or bad values and options that exclude each other
    // are spread over the commands, so that none of them answers wrong use with a code of its own.
    const std::vector<std::string> usos = {
        "",
        "quadro 1 " + banco + " --trimestre 9",
        "quadro 1 " + banco + " --desconhecida",
        "imprimir 1 " + banco + " --trimestre 1",
        "imprimir 1 " + banco + " --trimestre 1 --saida",
        "assinaturas " + banco,
        "publicar 1 " + banco + " --trimestre 1",
        "evolucao " + banco + " --unidade 7",
        "conferir " + banco + " --trimestre 1 --inicio 01/01/2026",
        "origem 1 " + banco + " --trimestre x",
        "demo-db",
        "acertar-contas --db",
    };
    for (const std::string& uso : usos) {
        const Resultado r = cli(uso, pasta);
        EXPECT_EQ(r.codigo, 2) << uso << "\n" << r.erros;
        // rfind from position 0 tests for a beginning, so wrong use must be reported before any
        // progress text is written.
        EXPECT_EQ(r.erros.rfind("Erro: ", 0), 0u) << uso;
    }
    // The codes must appear in the help of single commands too, not just in the general one.
    for (const std::string ajuda : {"--help", "quadro --help", "publicar --help", "conferir --help"})
        EXPECT_THAT(cli(ajuda, pasta).saida, HasSubstr("Códigos de saída: 0 sucesso; 1 falha")) << ajuda;
}

// Every argument and setting is checked before the bank-account fix writes.
TEST_F(CliTest, ARefusedCommandWritesNothing) {
    // The three unfilled lines are the witness: the fix would bring the count down to 1, so a
    // count still at 3 shows that it did not run.
    LancaContasDoXml();
    // Opening a named pipe for writing blocks until somebody reads it. The command has to refuse
    // it by its type, or this test would hang.
    ASSERT_EQ(mkfifo((pasta / "fila.pdf").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"quadro 1 " + banco, "Informe o período"},
        {"quadro 1 " + banco + " --inicio 31/02/2026 --fim 31/03/2026", "Data inválida"},
        {"quadro 1 " + banco + " --inicio 01/03/2026 --fim 01/01/2026", "A data final é anterior à data inicial"},
        {"quadro 1 " + banco + " --trimestre 1 --motor turbo", "Valor inválido para a opção --motor"},
        {"imprimir 1 " + banco + " --saida " + (pasta / "Q1.pdf").string(), "Informe o período"},
        {"imprimir 1 " + banco + " --trimestre 1 --saida " + (pasta / "fila.pdf").string(), "pipe nomeado"},
        {"publicar 9 " + banco + " --trimestre 1 --usuario 1", "9"},
        {"publicar 1 " + banco + " --trimestre 1 --usuario 1", "Motor de cálculo desconhecido: \"turbo\""},
    };
    for (const auto& [argumentos, mensagem] : casos) {
        // The setting only the last case's command reads.
        if (argumentos.rfind("publicar 1", 0) == 0) setenv("VESTRANA_MOTOR_CALCULO", "turbo", 1);
        const Resultado r = cli(argumentos, pasta);
        // Removed right after the command, so the setting does not reach later cases or later
        // tests.
        unsetenv("VESTRANA_MOTOR_CALCULO");
        EXPECT_NE(r.codigo, 0) << argumentos;
        EXPECT_THAT(r.erros, HasSubstr(mensagem)) << argumentos;
        EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("receberam a conta"))) << argumentos;
        EXPECT_EQ(semConta(), 3) << argumentos;
    }
}

TEST_F(CliTest, ImprimirTodosWritesNinePdfsAndTellsTheOneThatFails) {
    const fs::path saida = pasta / "quadros";
    const std::vector<std::string> nomes{"quadro-1", "quadro-2", "quadro-3",   "quadro-4", "quadro-5",
                                         "quadro-5.1", "quadro-6", "quadro-7", "quadro-8"};
    // --imagens is given with all nine quadros at once, which is what makes the folders checked
    // below necessary.
    Resultado r = cli("imprimir todos " + banco + " --trimestre 1 --saida " + saida.string() + " --imagens " +
                          (pasta / "paginas").string(),
                      pasta);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    for (const std::string& nome : nomes) {
        EXPECT_GE(std::stoi(test::PdfInfo((saida / (nome + ".pdf")).string()).at("Pages")), 1) << nome;
        // The images go into one folder a quadro, because each of them has a pagina-1.png and they
        // would overwrite one another in a shared one.
        EXPECT_TRUE(fs::exists(pasta / "paginas" / nome / "pagina-1.png")) << nome;
    }
    EXPECT_THAT(test::PdfText((saida / "quadro-1.pdf").string()), HasSubstr("1.250,75"));

    // A quadro whose file cannot be written is named; the others are written.
    const fs::path outra = pasta / "outra";
    // A folder that already bears the file's name makes the write fail for any user, root
    // included, where plain permissions would not stop root.
    fs::create_directories(outra / "quadro-3.pdf");
    r = cli("imprimir todos " + banco + " --trimestre 1 --saida " + outra.string(), pasta);
    // The status tells of the failure although eight files were written, so a script cannot take
    // the set for complete.
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("Quadro 3: "));
    EXPECT_THAT(r.erros, HasSubstr("Quadros não impressos: 3."));
    for (const std::string& nome : nomes) {
        if (nome != "quadro-3") {
            EXPECT_TRUE(fs::is_regular_file(outra / (nome + ".pdf"))) << nome;
        }
    }
}

// Postings dated outside the exercise never decide what may be printed; the
// check lists them.
TEST(CliExercicio, APostingOfAnotherYearNeverDecidesWhatMayBePrinted) {
    // nome serves only to label a failure. An empty list of textos means that the exit code is the
    // whole check.
    struct Caso {
        const char* nome;
        std::vector<Date> lancamentos;
        std::string argumentos;
        int codigo;
        std::vector<std::string> textos;
    };
    // Shared by quadro and imprimir, which must refuse the period in the same words.
    const char* const ateFevereiro =
        "O diário só foi lançado até a data de 28/02/2026. Modifique a data final até 28/02/2026";
    // With postings on 28/02/2026 and 15/03/2027, a plain look at the latest date would find a
    // March and let the first quarter through. In the cases with 31/12/2026 the next year's 1
    // January must not make December look unposted either. Code 1 is a refusal; 3 is the check
    // reporting what it found.
    const Caso casos[] = {
        {"next year's March does not post this March", {{2026, 2, 28}, {2027, 3, 15}}, "quadro 1 --trimestre 1", 1,
         {ateFevereiro}},
        {"nor lets it be printed", {{2026, 2, 28}, {2027, 3, 15}}, "imprimir 1 --trimestre 1 --saida x.pdf", 1,
         {ateFevereiro}},
        {"next year's first day leaves the year complete", {{2026, 12, 31}, {2027, 1, 1}},
         "quadro 1 --trimestre 4", 0, {}},
        {"and every quarter of it", {{2026, 12, 31}, {2027, 1, 1}}, "quadro 1 --trimestre 1", 0, {}},
        {"the check lists them", {{2026, 3, 31}, {2025, 5, 10}, {2027, 1, 1}}, "conferir --trimestre 1", 3,
         {"[ATENÇÃO] Data fora do exercício de 2026, nas contas que os quadros leem\n",
          "Contas de receitas (Quadros 1 e 2), ano 2025 (somado pelos quadros): 1 lançamento(s)",
          "Contas de receitas (Quadros 1 e 2), ano 2027 (fora dos quadros): 1 lançamento(s)"}},
    };
    // A new database for each case, so the dates of one do not count in the next.
    for (const Caso& caso : casos) {
        test::TestDatabase db;
        db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
        test::JournalFixture diario(db);
        for (const Date& data : caso.lancamentos)
            diario.lanca({{"BALCO", "621200000"}, {"CODRE", "11125001"}, {"CREDI", 100.0}, {"DATAE", data}});
        db.connection().close();
        const Resultado r = cli(caso.argumentos + " --db " + db.path(), db.folder());
        // The case's own label is printed with the error text, since the same arguments can occur
        // with different dates.
        EXPECT_EQ(r.codigo, caso.codigo) << caso.nome << "\n" << r.erros;
        for (const std::string& texto : caso.textos)
            EXPECT_THAT(r.codigo == 0 || caso.codigo == 3 ? r.saida : r.erros, HasSubstr(texto)) << caso.nome;
    }
}

// A journal whose account column is CHAR(15), as a suite may store it: the
// statements' account patterns would miss every padded value, so every
// computation says so before any figure, and the check lists it.
TEST(CliColunas, AnAccountColumnTheStatementsCannotMatchIsToldByEveryCommand) {
    // The column is changed after the rows are in. An account of nine digits such as 621200000
    // then comes back as 15 characters, the last six of them blanks.
    test::TestDatabase db;
    test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
    db.exec("ALTER TABLE CONDIA_TCE ALTER BALCO TYPE CHAR(15)");
    db.connection().close();
    const std::string mensagem = "A coluna BALCO de CONDIA_TCE é CHAR(15): os padrões de conta não encontram os valores completados com brancos; os quadros sairiam sem esses lançamentos.";
    // The commands that compute stop with 1. conferir lists the column among its findings and ends
    // with 3, so its text is looked for on standard output and not on standard error.
    const std::pair<std::string, int> casos[] = {
        {"quadro 4 --trimestre 1", 1},
        {"imprimir 4 --trimestre 1 --saida q4.pdf", 1},
        {"evolucao", 1},
        {"conferir --trimestre 1", 3},
    };
    for (const auto& [argumentos, codigo] : casos) {
        const Resultado r = cli(argumentos + " --db " + db.path(), db.folder());
        EXPECT_EQ(r.codigo, codigo) << argumentos << "\n" << r.erros;
        EXPECT_THAT(codigo == 3 ? r.saida : r.erros, HasSubstr(mensagem)) << argumentos;
    }
    // The relative name given to --saida is resolved in the folder the command runs in, which is
    // the database's, so that is where a PDF written by mistake would be.
    EXPECT_FALSE(fs::exists(fs::path(db.folder()) / "q4.pdf"));
}

}  // namespace
}  // namespace vestrana
