// The figures an accountant signs do not depend on the machine they are
// printed on: every command that writes a figure gives byte-identical output
// in the C locale in UTC and in the users' own environments (pt_BR.UTF-8,
// other locales with other separators and grouping, time zones west and
// east of Greenwich), with the database, the home folder and the program in
// folders whose names hold spaces and accents, on our schema and on one
// shaped like the suite's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/cifra_texto.h"
#include "data/firebird/connection.h"
#include "support/banco_demo.h"
#include "support/cli_runner.h"
#include "support/pdf_text.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::Esquema;
using test::ParaShell;
using test::Resultado;

constexpr const char* kChave = "T3st";
constexpr const char* kAutenticacao = "AUTENTICACAO-TESTE";
constexpr const char* kUsuarioAcentuado = "JOÃO";

struct Ambiente {
    const char* nome;
    const char* lang;
    const char* tz;
};

// The reference: what a bare system gives.
constexpr Ambiente kReferencia{"C_UTC", "C.UTF-8", "UTC"};

const Ambiente kAmbientes[] = {
    {"pt_BR_SaoPaulo", "pt_BR.UTF-8", "America/Sao_Paulo"},
    {"en_US_NovaYork", "en_US.UTF-8", "America/New_York"},
    {"de_DE_Berlim", "de_DE.UTF-8", "Europe/Berlin"},
    {"pt_BR_Honolulu", "pt_BR.UTF-8", "Pacific/Honolulu"},  // ten hours west: midnight there is 10:00 UTC
    {"pt_BR_Toquio", "pt_BR.UTF-8", "Asia/Tokyo"},
};

// The commands whose standard output holds figures, each run as it stands.
const char* const kComandos[] = {
    "quadro 1 --trimestre 1 --formato csv",   "quadro 1 --trimestre 1 --formato json",
    "quadro 2 --trimestre 1 --formato csv",   "quadro 2 --trimestre 1 --formato json",
    "quadro 3 --trimestre 1 --formato csv",   "quadro 3 --trimestre 1 --formato json",
    "quadro 4 --trimestre 1 --formato csv",   "quadro 4 --trimestre 1 --formato json",
    "quadro 5 --trimestre 1 --formato csv",   "quadro 5 --trimestre 1 --formato json",
    "quadro 5.1 --trimestre 1 --formato csv", "quadro 5.1 --trimestre 1 --formato json",
    "quadro 6 --trimestre 1 --formato csv",   "quadro 6 --trimestre 1 --formato json",
    "quadro 7 --trimestre 1 --formato csv",   "quadro 7 --trimestre 1 --formato json",
    "quadro 8 --trimestre 1 --formato csv",   "quadro 8 --trimestre 1 --formato json",
    "quadro 8 --inicio 01/01/2026 --fim 31/12/2026 --unidade 1000 --formato texto",
    "conferir --trimestre 1",
    "evolucao --formato texto",               "evolucao --formato csv",
    "evolucao --formato json",
    "origem 5 --trimestre 1 --campo ARRECADADO_VAAT --formato texto",
    "origem 5 --trimestre 1 --campo ARRECADADO_VAAT --formato csv",
    "origem 5 --trimestre 1 --campo ARRECADADO_VAAT --formato json",
};

const char* const kQuadrosDoAmbiente[] = {"1", "2", "3", "4", "5", "5.1", "6", "7", "8"};

// Sets the locale, time zone and home folder of the commands this test runs,
// and puts back the suite's own when it goes.
class AmbienteDoProcesso {
public:
    AmbienteDoProcesso(const Ambiente& ambiente, const std::string& home) {
        define("LANG", ambiente.lang);
        define("LC_ALL", "");
        define("TZ", ambiente.tz);
        define("HOME", home.c_str());
    }
    ~AmbienteDoProcesso() {
        for (const auto& [nome, valor] : anteriores_) {
            if (valor) setenv(nome.c_str(), valor->c_str(), 1);
            else unsetenv(nome.c_str());
        }
        tzset();
    }

private:
    void define(const char* nome, const char* valor) {
        const char* atual = std::getenv(nome);
        anteriores_[nome] = atual ? std::optional<std::string>(atual) : std::nullopt;
        setenv(nome, valor, 1);
    }

    std::map<std::string, std::optional<std::string>> anteriores_;
};

// The demo municipality in an empty database of the given schema, with a
// user whose name has an accent and the publication right.
void CriaDemonstracao(Esquema esquema, const std::string& arquivo) {
    test::CriaBancoDemo(esquema, arquivo, 1, 3000, kChave);
    fb::Connection conexao;
    conexao.open(test::ParametrosDoDono(arquivo));
    const CifraTexto cifra(kChave);
    conexao.execute("INSERT INTO SENHA (DB, CODIGO, NOME, CPF, PERMISSAO) VALUES (1, ?, ?, ?, ?)",
                    {Bytes{cifra.TextToCripto(kUsuarioAcentuado)}, "JOÃO DA CONCEIÇÃO", "999.888.777-66",
                     Bytes{cifra.TextToCripto(std::string(40, 'S'))}});
    conexao.close();
}

// What one environment prints: each command's output and exit status, and
// the text of the nine printed quadros and of the year's chart.
std::map<std::string, std::string> Saidas(const fs::path& programa, const std::string& banco, const fs::path& pasta) {
    std::map<std::string, std::string> saidas;
    for (const char* comando : kComandos) {
        const Resultado r = test::cli(programa, std::string(comando) + " --db " + ParaShell(banco), pasta);
        saidas[comando] = r.saida + "\n(status " + std::to_string(r.codigo) + ")";
    }
    const fs::path pdfs = pasta / "Relatórios do trimestre";
    fs::create_directories(pdfs);
    const Resultado impressos = test::cli(
        programa, "imprimir todos --trimestre 1 --db " + ParaShell(banco) + " --saida " + ParaShell(pdfs.string()), pasta);
    EXPECT_EQ(impressos.codigo, 0) << impressos.erros;
    for (const char* quadro : kQuadrosDoAmbiente)
        saidas[std::string("quadro-") + quadro + ".pdf"] = test::PdfText((pdfs / (std::string("quadro-") + quadro + ".pdf")).string());
    const fs::path grafico = pasta / "evolução do exercício.pdf";
    const Resultado evolucao =
        test::cli(programa, "evolucao --db " + ParaShell(banco) + " --grafico " + ParaShell(grafico.string()), pasta);
    EXPECT_EQ(evolucao.codigo, 0) << evolucao.erros;
    saidas["evolucao --grafico"] = test::PdfText(grafico.string());
    return saidas;
}

struct Caso {
    Esquema esquema;
    Ambiente ambiente;
};

void PrintTo(const Caso& caso, std::ostream* saida) {
    *saida << (caso.esquema == Esquema::Suite ? "esquema da suíte, " : "nosso esquema, ") << caso.ambiente.lang << ", "
           << caso.ambiente.tz;
}

class AmbienteDoUsuario : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        setenv("VESTRANA_CIFRA_CHAVE", kChave, 1);
        setenv("VESTRANA_CIFRA_AUTENTICACAO", kAutenticacao, 1);
        simples_ = fs::path(pasta_.path()) / "simples";
        home_ = fs::path(pasta_.path()) / "home" / "joão";
        contabilidade_ = home_ / "Contabilidade 2026";
        programas_ = fs::path(pasta_.path()) / "Programas" / "Módulo de Ensino 8";
        for (const fs::path& p : {simples_, contabilidade_, programas_}) fs::create_directories(p);
        bancoSimples_ = (simples_ / "DEMO.FDB").string();
        bancoAcentuado_ = (contabilidade_ / "Município de Demonstração.FDB").string();
        CriaDemonstracao(GetParam().esquema, bancoSimples_);
        // Filled once, so that no run below writes before it reads.
        const Resultado acerto = test::cli("acertar-contas --db " + ParaShell(bancoSimples_), simples_);
        ASSERT_EQ(acerto.codigo, 0) << acerto.erros;
        fs::copy_file(bancoSimples_, bancoAcentuado_);
        programa_ = programas_ / "vestrana-cli";
        fs::copy_file(VESTRANA_CLI_PATH, programa_);
    }
    void TearDown() override {
        unsetenv("VESTRANA_CIFRA_CHAVE");
        unsetenv("VESTRANA_CIFRA_AUTENTICACAO");
    }

    test::TemporaryFolder pasta_{"vestrana-ambiente"};
    fs::path simples_, home_, contabilidade_, programas_, programa_;
    std::string bancoSimples_, bancoAcentuado_;
};

TEST_P(AmbienteDoUsuario, EveryFigureIsByteIdenticalToTheCLocaleInUtc) {
    std::map<std::string, std::string> referencia;
    {
        const AmbienteDoProcesso ambiente(kReferencia, simples_.string());
        referencia = Saidas(VESTRANA_CLI_PATH, bancoSimples_, simples_);
    }
    // The figures are there at all: a quadro's amounts with the Brazilian separators.
    ASSERT_THAT(referencia.at("quadro 8 --trimestre 1 --formato csv"), testing::ContainsRegex("[0-9]\\.[0-9]{3},[0-9]{2}"));

    const AmbienteDoProcesso ambiente(GetParam().ambiente, home_.string());
    const std::map<std::string, std::string> saidas = Saidas(programa_, bancoAcentuado_, contabilidade_);
    for (const auto& [comando, esperado] : referencia) EXPECT_EQ(saidas.at(comando), esperado) << comando;
}

TEST_P(AmbienteDoUsuario, AUserWithAnAccentPublishesFromTheseFolders) {
    const AmbienteDoProcesso ambiente(GetParam().ambiente, home_.string());
    const Resultado r = test::cli(programa_,
                                  "publicar 1 --trimestre 1 --db " + ParaShell(bancoAcentuado_) + " --usuario " +
                                      ParaShell(kUsuarioAcentuado),
                                  contabilidade_);
    ASSERT_EQ(r.codigo, 0) << r.erros << r.saida;
    EXPECT_THAT(r.saida, HasSubstr("Publicado: QUADRO 1"));
}

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (Esquema esquema : {Esquema::Projeto, Esquema::Suite})
        for (const Ambiente& ambiente : kAmbientes) casos.push_back({esquema, ambiente});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Ambientes, AmbienteDoUsuario, ::testing::ValuesIn(Casos()), [](const auto& info) {
    return std::string(info.param.esquema == Esquema::Suite ? "EsquemaDaSuite_" : "NossoEsquema_") +
           info.param.ambiente.nome;
});

}  // namespace
}  // namespace vestrana
