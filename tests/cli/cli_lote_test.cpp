// vestrana-cli lote as an accounting office runs it on its Firebird server:
// twenty municipalities on the server, two embedded files and three lines
// that cannot work (a missing file, a file that is no database, a server
// port where nothing listens). Every database's summary row must equal its
// own Quadro 8 and check run alone, to the cent; the broken lines get their
// reasons and nothing else fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/cifra_texto.h"
#include "base/display_mask.h"
#include "support/banco_demo.h"
#include "support/cli_runner.h"
#include "support/fixtures.h"
#include "support/pdf_text.h"
#include "support/server_database.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using json = nlohmann::json;
using test::ParaShell;
using test::Resultado;

// The same value fills the demo databases and, through SetUp, goes into VESTRANA_CIFRA_CHAVE, so
// the program under test inherits the key its databases were filled with. The two uses must agree.
constexpr const char* kChaveLote = "T3st";
// Changing this count also means changing two literals in the first test: "25 banco(s) de dados",
// which is 20 on the server + 2 embedded + 3 broken lines, and "Município 20", the last label
// expected in the printed summary.
constexpr int kBancosNoServidorLote = 20;
constexpr int kLancamentosLote = 3000;

// A demo municipality in an embedded file of its own.
std::string BancoEmbarcadoLote(const fs::path& pasta, int semente) {
    // The seed is part of the file name, so calls that share a folder need different seeds to get
    // different files.
    const std::string arquivo = (pasta / ("EMBARCADO" + std::to_string(semente) + ".FDB")).string();
    test::CriaBancoDemo(test::Esquema::Projeto, arquivo, semente, kLancamentosLote, kChaveLote);
    return arquivo;
}

// What `quadro 8` and `conferir` say of one database run alone.
struct SozinhoNoBancoLote {
    json quadro8;
    std::string conferencia;
    // Starts at neither 0 nor 3, the two codes the comparison accepts, so a value never filled in
    // cannot pass for a result.
    int codigoConferencia = -1;
};

// Failures here use EXPECT because ASSERT needs a function returning void. If `quadro 8` prints no
// JSON, the parse throws and ends the test. The exit code of `conferir` is only stored: 3 is a
// valid answer when there are items to examine, and the caller compares it with the items it
// counts.
SozinhoNoBancoLote RodaSozinhoLote(const std::string& banco, const fs::path& pasta) {
    SozinhoNoBancoLote sozinho;
    const Resultado q8 = test::cli("quadro 8 --sem-acerto --trimestre 1 --formato json --db " + ParaShell(banco), pasta);
    EXPECT_EQ(q8.codigo, 0) << banco << ": " << q8.erros;
    sozinho.quadro8 = json::parse(q8.saida);
    const Resultado c = test::cli("conferir --trimestre 1 --db " + ParaShell(banco), pasta);
    sozinho.conferencia = c.saida;
    sozinho.codigoConferencia = c.codigo;
    return sozinho;
}

// Dataset B's row of Quadro 8 with ORDEM `ordem` (the first of them).
const json& AplicacaoDoQuadro8Lote(const json& quadro8, int ordem) {
    // The result is a reference into the caller's JSON, which must outlive it. On a const object
    // operator[] creates nothing, so both "datasets" and "cdsQ9B" have to exist.
    for (const json& linha : quadro8["datasets"]["cdsQ9B"])
        if (linha["ORDEM"] == ordem) return linha;
    throw std::runtime_error("Quadro 8 sem ORDEM " + std::to_string(ordem));
}

// The check's "faltam R$ X para o mínimo de P" amounts, by minimum percentage.
std::map<std::string, std::string> FaltasDaConferenciaLote(const std::string& texto) {
    std::map<std::string, std::string> faltas;
    // From "faltam R$ 1.234,56 para o mínimo de 25,00 %" the map gets faltas["25"] = "1.234,56".
    // The amount stays as printed text. A minimum that is met leaves no entry, and only whole
    // percentages match because ",00" is fixed in the pattern.
    const std::regex falta(R"(faltam R\$ ([0-9.,]+) para o mínimo de ([0-9]+),00 %)");
    for (std::sregex_iterator i(texto.begin(), texto.end(), falta), fim; i != fim; ++i) faltas[(*i)[2]] = (*i)[1];
    return faltas;
}

// Comparing the formatted text rather than the doubles makes values equal to the cent: 10.001 and
// 10.004 give the same string. A null becomes "nulo", so it equals another null but never a zero.
std::string ValorLote(const json& v) { return v.is_null() ? "nulo" : FormatFloat("#,0.00;-#,0.00", v.get<double>()); }

// Environment variables belong to the whole test process and are inherited by the programs it
// starts, which is how the key reaches them. Each test sets them afresh in SetUp and has them
// cleared in TearDown.
class CliLote : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VESTRANA_CIFRA_CHAVE", kChaveLote, 1);
        setenv("VESTRANA_CIFRA_AUTENTICACAO", "AUTENTICACAO-TESTE", 1);
    }
    void TearDown() override {
        // The last two names are set by the server test in its body, not by SetUp. Clearing them
        // here works also when that test stops early at an ASSERT, and unsetting a name that was
        // never set does no harm.
        for (const char* variavel : {"VESTRANA_CIFRA_CHAVE", "VESTRANA_CIFRA_AUTENTICACAO", "VESTRANA_DB_USUARIO",
                                     "VESTRANA_DB_SENHA"})
            unsetenv(variavel);
    }

    json resumo(const fs::path& saida) {
        std::ifstream arquivo(saida / "resumo.json");
        // The array is copied out before the parsed temporary goes away. A summary that was not
        // written makes the parse throw, while a file without these keys gives null, whose size is
        // 0.
        return json::parse(arquivo)["datasets"]["cdsResumo"];
    }

    test::TemporaryFolder pasta_{"vestrana-lote"};
};

// The batch runs first and each database is then run alone for comparison. Rows are matched by
// position: linhas[i] must be the i-th line of the list, with the three broken lines after all the
// working ones.
TEST_F(CliLote, TwentyMunicipalitiesOnTheServerTwoFilesAndThreeBrokenLines) {
    // Filled completely before the tasks below start, because they hold a reference to this vector
    // and adding to it could move its elements under them.
    std::vector<std::unique_ptr<test::ServerDatabase>> servidor;
    for (int i = 0; i < kBancosNoServidorLote; ++i) {
        servidor.push_back(test::ServerDatabase::IfConfigured());
        if (!servidor.back()) GTEST_SKIP() << test::ServerDatabase::kSemServidor;
    }
    // Filled four at a time, each on its own connection.
    std::vector<std::future<void>> preenchimentos;
    // Each task takes `i` by value, since the loop goes on changing it. Seeds run from 1 to 20,
    // apart from the embedded files' 101 and 102. If a get() below throws, the remaining futures
    // wait for their tasks when destroyed, before `servidor` goes away.
    for (int i = 0; i < kBancosNoServidorLote; ++i)
        preenchimentos.push_back(std::async(std::launch::async, [&servidor, i] {
            fb::Connection conexao;
            servidor[i]->create(conexao);
            test::PreencheBancoDemo(conexao, servidor[i]->params().database, i + 1, kLancamentosLote, kChaveLote);
            conexao.close();
        }));
    for (auto& p : preenchimentos) p.get();
    // One user and password pair serves all twenty databases, as the addresses in the list carry
    // none. It is set only after every filling thread has ended, because setenv must not run while
    // another thread may read the environment.
    setenv("VESTRANA_DB_USUARIO", servidor[0]->params().user.c_str(), 1);
    setenv("VESTRANA_DB_SENHA", servidor[0]->params().password.c_str(), 1);

    const fs::path pasta = pasta_.path();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program reads it. This file exists with the wrong content, whereas FALTA.FDB below is never
    // created.
    std::ofstream(pasta / "NAO_E_BANCO.FDB") << "isto não é um banco de dados\n";
    std::ostringstream lista;
    lista << "# o escritório, 1º trimestre\n";
    std::vector<std::string> bancos;
    for (int i = 0; i < kBancosNoServidorLote; ++i) {
        // The server's databases in both of its address forms.
        const std::string& local = servidor[i]->params().database;
        const std::string caminho = local.substr(local.find(':') + 1);
        bancos.push_back(i % 2 ? "inet://" + servidor[i]->server() + "/" + caminho : local);
        lista << bancos.back() << "; Município " << i + 1 << "\n";
    }
    for (int semente : {101, 102}) {
        bancos.push_back(BancoEmbarcadoLote(pasta, semente));
        lista << bancos.back() << "\n";  // no label: the entity's name, twice
    }
    // These come last and in the same order as `quebrados` below, which finds their rows at
    // bancos.size() + q.
    lista << (pasta / "FALTA.FDB").string() << "; Sumido\n"
          << (pasta / "NAO_E_BANCO.FDB").string() << "; Texto\n"
          << "inet://127.0.0.1:1/" << (pasta / "X.FDB").string() << "; Porta sem servidor\n";
    std::ofstream(pasta / "lista.txt") << lista.str();

    const fs::path saida = pasta / "Trimestre 1";
    const Resultado r = test::cli("lote --lista " + ParaShell((pasta / "lista.txt").string()) +
                                      " --trimestre 1 --formato json --paralelo 4 --saida " + ParaShell(saida.string()),
                                  pasta);
    EXPECT_EQ(r.codigo, 1) << r.erros;  // the broken lines failed
    EXPECT_THAT(r.saida, HasSubstr("25 banco(s) de dados: "));
    EXPECT_THAT(r.saida, HasSubstr(", 3 com falha."));
    const json linhas = resumo(saida);
    // Must stop the test on a mismatch, because the rows are indexed by position from here on.
    ASSERT_EQ(linhas.size(), bancos.size() + 3);

    for (std::size_t i = 0; i < bancos.size(); ++i) {
        const json& linha = linhas[i];
        SCOPED_TRACE(bancos[i]);
        // A failed row has null figures, so going on would only bury its reason under mismatches.
        ASSERT_EQ(linha["ERRO"], "");
        EXPECT_EQ(linha["BANCO"], bancos[i]);
        const SozinhoNoBancoLote sozinho = RodaSozinhoLote(bancos[i], pasta);
        const std::map<std::string, std::string> faltas = FaltasDaConferenciaLote(sozinho.conferencia);
        const struct {
            const char* prefixo;
            int ordem;
            const char* minimo;
        } minimos[] = {{"ENSINO", 1, "25"}, {"PROFISSIONAIS", 2, "70"}, {"FUNDEB", 4, "90"}};
        for (const auto& m : minimos) {
            const json& aplicacao = AplicacaoDoQuadro8Lote(sozinho.quadro8, m.ordem);
            EXPECT_EQ(ValorLote(linha[std::string(m.prefixo) + "_APLICADO"]), ValorLote(aplicacao["LIQUIDADO"])) << m.prefixo;
            EXPECT_EQ(ValorLote(linha[std::string(m.prefixo) + "_PERCENTUAL"]), ValorLote(aplicacao["LIQUIDADO_PER"]))
                << m.prefixo;
            const auto falta = faltas.find(m.minimo);
            // No entry means the check reported nothing missing for that minimum, and the summary
            // must then show 0,00 rather than null.
            EXPECT_EQ(ValorLote(linha[std::string(m.prefixo) + "_FALTA"]), falta == faltas.end() ? "0,00" : falta->second)
                << m.prefixo;
        }
        // The check's items are its lines "[OK] ..." and "[ATENÇÃO] ...".
        int itens = 0, examinar = 0;
        std::istringstream conferencia(sozinho.conferencia);
        for (std::string texto; std::getline(conferencia, texto);) {
            // rfind with position 0 looks only at the start of the line, and each true adds 1.
            // Five "[OK]" lines and two "[ATENÇÃO]" lines give itens = 7 and examinar = 2, so the
            // row must say "Examinar (2 de 7)" and `conferir` must have ended with 3.
            itens += texto.rfind("[OK]", 0) == 0 || texto.rfind("[ATENÇÃO]", 0) == 0;
            examinar += texto.rfind("[ATENÇÃO]", 0) == 0;
        }
        EXPECT_EQ(sozinho.codigoConferencia, examinar ? 3 : 0);
        EXPECT_EQ(linha["ITENS_A_EXAMINAR"], examinar);
        EXPECT_EQ(linha["CONFERENCIA"],
                  examinar ? "Examinar (" + std::to_string(examinar) + " de " + std::to_string(itens) + ")" : "OK");
        // Both embedded rows carry the same name, so for the second one this finds the first one's
        // folder. Its own folder, with " (2)", is checked after the loop.
        EXPECT_TRUE(fs::exists(saida / linha["MUNICIPIO"].get<std::string>() / "quadro-8.pdf")) << linha["MUNICIPIO"];
    }
    // The two embedded files name the same entity and get folders of their own.
    EXPECT_EQ(linhas[kBancosNoServidorLote]["MUNICIPIO"], linhas[kBancosNoServidorLote + 1]["MUNICIPIO"]);
    const std::string entidade = linhas[kBancosNoServidorLote]["MUNICIPIO"];
    EXPECT_TRUE(fs::exists(saida / entidade / "quadro-1.pdf"));
    EXPECT_TRUE(fs::exists(saida / (entidade + " (2)") / "quadro-1.pdf"));

    const struct {
        const char* rotulo;
        const char* motivo;
    } quebrados[] = {{"Sumido", "Base de Dados do sistema não encontrada"},
                     {"Texto", "não é um banco de dados Firebird"},
                     {"Porta sem servidor", "não respondeu. Verifique se o servidor Firebird está ativo"}};
    for (std::size_t q = 0; q < 3; ++q) {
        const json& linha = linhas[bancos.size() + q];
        SCOPED_TRACE(quebrados[q].rotulo);
        EXPECT_EQ(linha["MUNICIPIO"], quebrados[q].rotulo);
        EXPECT_EQ(linha["CONFERENCIA"], "Falhou");
        EXPECT_NE(linha["ERRO"], "");
        EXPECT_THAT(linha["ERRO"].get<std::string>(), HasSubstr(quebrados[q].motivo));
        // Null, not zero: a database that could not be read must not look like one that applied 0
        // %.
        EXPECT_TRUE(linha["ENSINO_PERCENTUAL"].is_null());
    }
    const std::string impresso = test::PdfText((saida / "resumo.pdf").string());
    EXPECT_THAT(impresso, HasSubstr("Resumo do Lote"));
    EXPECT_THAT(impresso, HasSubstr("Município 20"));
    EXPECT_THAT(impresso, HasSubstr("Porta sem servidor"));
}

// Both runs use the same two databases and differ in user and output folder. The refused run comes
// first, so the count of 0 after it shows that the nine rows found later come from the ADMIN run.
TEST_F(CliLote, PublishesEveryQuadroOfTheQuarterUnderTheUsersRightOnly) {
    const fs::path pasta = pasta_.path();
    const std::string primeiro = BancoEmbarcadoLote(pasta, 1);
    const std::string segundo = BancoEmbarcadoLote(pasta, 2);
    std::ofstream(pasta / "lista.txt") << primeiro << "; Primeiro\n" << segundo << "; Segundo\n";
    const auto lote = [&](const std::string& usuario, const std::string& nome) {
        return test::cli("lote --lista " + ParaShell((pasta / "lista.txt").string()) + " --trimestre 1 --formato json --publicar --usuario " +
                             usuario + " --saida " + ParaShell((pasta / nome).string()),
                         pasta);
    };
    // Opens a connection of its own for each count, so it sees what the finished program
    // committed. COUNT(*) returns one row even for an empty table, so at(0) is there to read.
    const auto publicados = [](const std::string& banco) {
        fb::Connection conexao;
        conexao.open(test::ParametrosDoDono(banco));
        return conexao.query("SELECT COUNT(*) FROM TAB_TRANSP_WEB").rows.at(0).at(0).asInt();
    };

    const Resultado semDireito = lote("CONSULTA", "sem-direito");
    EXPECT_EQ(semDireito.codigo, 1);
    for (const json& linha : resumo(pasta / "sem-direito")) {
        EXPECT_EQ(linha["PUBLICADO"], "Não");
        EXPECT_THAT(linha["ERRO"].get<std::string>(), HasSubstr("não tem o direito"));
        // The refusal must come before any output: no folder for the municipality, only the
        // summary.
        EXPECT_FALSE(fs::exists(pasta / "sem-direito" / linha["MUNICIPIO"].get<std::string>()));
    }
    EXPECT_EQ(publicados(primeiro), 0);

    const Resultado admin = lote("ADMIN", "publicado");
    EXPECT_EQ(admin.codigo, 3) << admin.erros;  // the demo's check finds items to examine
    for (const json& linha : resumo(pasta / "publicado")) {
        EXPECT_EQ(linha["PUBLICADO"], "Sim");
        EXPECT_EQ(linha["ERRO"], "");
    }
    EXPECT_EQ(publicados(primeiro), 9);
    EXPECT_EQ(publicados(segundo), 9);
}

TEST_F(CliLote, CtrlCTakesNoNewDatabaseRollsBackTheRunningOneAndWritesTheSummary) {
    const fs::path pasta = pasta_.path();
    std::vector<std::string> bancos;
    for (int semente : {1, 2, 3}) bancos.push_back(BancoEmbarcadoLote(pasta, semente));
    std::ofstream lista(pasta / "lista.txt");
    for (const std::string& banco : bancos) lista << banco << "\n";
    // Closed by hand because this stream has a name and lives until the end of the test; unflushed
    // lines would be missing when the program reads the list.
    lista.close();
    // Another workstation holds the revenue codes the first database's
    // Quadro 1 must rewrite: the batch waits there.
    fb::Connection estacao;
    estacao.open(test::ParametrosDoDono(bancos[0]));
    // Empties the column before the transaction starts, so the final count of filled codes begins
    // at 0 and anything above it would be a rewrite that got committed.
    estacao.execute("UPDATE RECTAB SET CODRENUMERO = NULL");
    estacao.startTransaction();
    // Changes no value, but the open transaction now holds every row of the table, and another
    // transaction's update has to wait for it.
    estacao.execute("UPDATE RECTAB SET NOMRE = NOMRE");
    const fs::path saida = pasta / "saida";
    // Without the bank-account step nothing is committed before the wait, so
    // the program ends as an interrupted command that stored nothing.
    const pid_t pid = test::IniciaCli({"lote", "--lista", (pasta / "lista.txt").string(), "--trimestre", "1",
                                       "--paralelo", "1", "--sem-acerto", "--formato", "json", "--saida", saida.string()},
                                      pasta);
    // Guards the kill below: with -1 it would signal every process it may reach, and with 0 the
    // test's own group.
    ASSERT_GT(pid, 0);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits until the program is really blocked on the held rows, as an earlier signal would test
    // something else. After 60 seconds the loop just ends, and the checks below report what
    // happened.
    while (!test::ReescritaEmEspera(test::ParametrosDoDono(bancos[0])) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, SIGINT);
    int estado = 0;
    // The program must end while the rows are still held. Rolling back `estacao` before this wait
    // would free its update and could let the rewrite finish.
    waitpid(pid, &estado, 0);
    estacao.rollback();
    const std::string erros = test::Conteudo(pasta / "erros.txt");
    // Only a program that ended by itself has an exit status to read; one killed by the signal
    // would not. The 130 expected next is 128 + 2, the number of SIGINT.
    ASSERT_TRUE(WIFEXITED(estado)) << erros;
    EXPECT_EQ(WEXITSTATUS(estado), 130) << erros;
    EXPECT_THAT(erros, HasSubstr("Lote interrompido"));
    const json linhas = resumo(saida);
    ASSERT_EQ(linhas.size(), 3u);
    for (const json& linha : linhas) EXPECT_EQ(linha["CONFERENCIA"], "Interrompido") << linha.dump();
    EXPECT_THAT(linhas[1]["ERRO"].get<std::string>(), HasSubstr("Não processado"));
    EXPECT_THAT(test::Conteudo(pasta / "saida.txt"), HasSubstr("3 interrompido(s)"));
    // The rewrite of the first database was rolled back.
    fb::Connection conexao;
    conexao.open(test::ParametrosDoDono(bancos[0]));
    EXPECT_EQ(conexao.query("SELECT COUNT(*) FROM RECTAB WHERE CODRENUMERO IS NOT NULL").rows.at(0).at(0).asInt(),
              0);
}

// A.FDB is never created, so a program that opened databases first would complain of the missing
// file instead of the option at fault.
TEST_F(CliLote, OptionsAreCheckedBeforeAnyDatabaseIsTouched) {
    const fs::path pasta = pasta_.path();
    std::ofstream(pasta / "lista.txt") << (pasta / "A.FDB").string() << "\n";
    const std::string lista = " --lista " + ParaShell((pasta / "lista.txt").string());
    const std::string saida = " --saida " + ParaShell((pasta / "saida").string());
    const struct {
        std::string argumentos;
        const char* mensagem;
    } casos[] = {
        {lista + saida, "Informe o período do lote"},
        {lista + saida + " --inicio 01/01/2026 --fim 31/03/2026 --publicar --usuario ADMIN", "Só se publica um trimestre"},
        {lista + saida + " --trimestre 1 --publicar", "Informe com --usuario quem publica"},
        {lista + saida + " --inicio 31/03/2026 --fim 01/01/2026", "é anterior à inicial"},
        {lista + saida + " --mes 2 --publicar --usuario ADMIN", "Só se publica um trimestre"},
        {" --lista " + ParaShell((pasta / "falta.txt").string()) + saida + " --trimestre 1", "não é um arquivo que se possa ler"},
    };
    for (const auto& caso : casos) {
        const Resultado r = test::cli("lote" + caso.argumentos, pasta);
        EXPECT_EQ(r.codigo, 1) << caso.argumentos;
        EXPECT_THAT(r.erros, HasSubstr(caso.mensagem)) << caso.argumentos;
        // All cases share one output folder, so a summary left by one would also fail those after
        // it.
        EXPECT_FALSE(fs::exists(pasta / "saida" / "resumo.csv"));
    }
}

}  // namespace
}  // namespace vestrana
