// The page-view client against a local HTTP server: what a hit carries, when
// nothing is sent, the location keys of the configuration file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "analytics/GA.Core.GoogleAnalytics.h"
#include "base/errors.h"
#include "data/config/arquivo_ini.h"
#include "servidor_http_local.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives each test its own folder, HTTP server, clock and online switch. The clients read the clock
// and the switch through `this`, so a test can change either after building a client, and no
// client may outlive the fixture.
class Analytics : public ::testing::Test {
protected:
    // The fixed clock and an online machine, pointed at the local server.
    std::unique_ptr<TGoogleAnalytics> cliente(const std::string& login, const std::string& propriedade = "G-ABCDE12345") {
        AmbienteAnalytics ambiente;
        ambiente.arquivoIni = pasta.file("Tavo.ini");
        ambiente.cidade = "São Tomé das Letras";
        ambiente.estado = "MG";
        ambiente.plataforma = "Linux";
        ambiente.versaoPlataforma = "6.1.0";
        ambiente.resolucao = "1920x1080";
        ambiente.agora = [this] { return agora; };
        ambiente.online = [this] { return online; };
        ConfiguracaoAnalytics configuracao;
        configuracao.endereco = servidor.endereco();
        configuracao.usuarioReservado = "SUPERVISOR";
        auto c = std::make_unique<TGoogleAnalytics>(configuracao, propriedade, login, ambiente);
        c->AppInfo().AppName("Zivezu").AppVersion("8.0.1.0");
        return c;
    }

    test::TemporaryFolder pasta;
    test::ServidorHttpLocal servidor;
    std::int64_t agora = 1'765'800'000;
    bool online = true;
};

TEST_F(Analytics, PageViewCarriesTheProtocolsParametersAndHeaders) {
    auto ga = cliente("MARIA");
    ga->PageView("TFrmPrincipalEnsino", "Período e Unidade");
    ga->PageView("TfrmAnexoImprime", "TfrmAnexoImprime");  // in the same second
    // Waits for the hits under way, so that the list read next holds both.
    ga->AguardaEnvios();

    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    // The two threads may arrive in either order: sort by the hit number.
    auto primeiro = pedidos[0], segundo = pedidos[1];
    if (primeiro.parametros["seg"] == "2") std::swap(primeiro, segundo);

    EXPECT_EQ(primeiro.metodo, "GET");
    EXPECT_EQ(primeiro.caminho, "/g/collect");
    const std::map<std::string, std::string> esperados = {
        {"v", "2"},         {"tid", "G-ABCDE12345"}, {"uid", "MARIA"},          {"ul", "pt-br"},
        {"sr", "1920x1080"}, {"uap", "Linux"},       {"uapv", "6.1.0"},         {"an", "Zivezu 8.0.1.0"},
        {"ds", "app"},      {"geoid", "São Tomé das Letras,MG,Brasil"},         {"de", "UTF-8"},
        {"sd", "24-bits"},  {"gtm", "2oeb90"},       {"uaw", "0"},              {"_s", "1"},
        {"sid", "1765800000"}, {"sct", "1"},         {"seg", "1"},              {"_ee", "1"},
        {"_ss", "1"},       {"en", "page_view"},     {"dl", "TFrmPrincipalEnsino"}, {"dt", "Período e Unidade"}};
    // operator[] gives an empty string for a missing parameter, so the check fails with the
    // parameter's name instead of throwing.
    for (const auto& [nome, valor] : esperados) EXPECT_EQ(primeiro.parametros[nome], valor) << nome;
    // Ten digits, the first from 1 to 7 and the others from 0 to 8, then a dot and the fixture's
    // clock: 1234567801.1765800000 would match.
    EXPECT_TRUE(std::regex_match(primeiro.parametros["cid"], std::regex("[1-7][0-8]{9}\\.1765800000")))
        << primeiro.parametros["cid"];
    // Blanks and accents travel encoded.
    EXPECT_THAT(primeiro.consulta, HasSubstr("dt=Per%C3%ADodo%20e%20Unidade"));
    // The commas that join city, state and country are encoded too, as %2C.
    EXPECT_THAT(primeiro.consulta, HasSubstr("geoid=S%C3%A3o%20Tom%C3%A9%20das%20Letras%2CMG%2CBrasil"));

    EXPECT_EQ(segundo.parametros["seg"], "2");
    EXPECT_EQ(segundo.parametros["_ss"], "0");
    // The part before the dot varies between clients, so equality here shows that one client keeps
    // its identifier from hit to hit.
    EXPECT_EQ(segundo.parametros["cid"], primeiro.parametros["cid"]);

    // The local server stores header names in lower case, hence the keys used here. at() throws
    // for a missing header, which fails the test.
    const auto& h = primeiro.cabecalhos;
    EXPECT_EQ(h.at("authority"), servidor.endereco().substr(7));
    EXPECT_EQ(h.at("accept"), "*/*");
    EXPECT_EQ(h.at("accept-language"), "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7");
    EXPECT_EQ(h.at("sec-ch-ua"), "\"Zivezu\";v=\"8.0.1.0\"");
    EXPECT_EQ(h.at("sec-ch-ua-mobile"), "?0");
    // Fixed text: the environment's platform is Linux in this test and shows up in uap, not in
    // this header.
    EXPECT_EQ(h.at("sec-ch-ua-platform"), "\"Windows\"");
    EXPECT_EQ(h.at("sec-fetch-mode"), "no-cors");
    EXPECT_EQ(h.at("sec-fetch-site"), "cross-site");
}

TEST_F(Analytics, NothingLeavesTheMachineForNoUserTheReservedOneOrOffline) {
    struct Caso {
        std::string login;
        bool online;
    };
    // The blank login must count as no user, and " supervisor " must match the reserved
    // "SUPERVISOR" despite its blanks and lower case. The last case has a login that would be
    // sent, so only the offline switch holds it back.
    for (const Caso& caso : {Caso{"", true}, Caso{"   ", true}, Caso{" supervisor ", true}, Caso{"MARIA", false}}) {
        online = caso.online;
        auto ga = cliente(caso.login);
        ga->PageView("TFrmPrincipalEnsino", "TFrmPrincipalEnsino");
        ga->AguardaEnvios();
        // The four cases share one server whose list is never cleared, so after a failure the
        // later cases fail too; the first one named is the culprit.
        EXPECT_TRUE(servidor.pedidos().empty()) << "'" << caso.login << "' online=" << caso.online;
    }
}

// A blank property, unlike a delivery failure, is reported by an exception from PageView itself,
// on the caller's thread.
TEST_F(Analytics, EmptyPropertyIsAnErrorOfTheCallerAndSendsNothing) {
    auto ga = cliente("MARIA", "  ");
    try {
        ga->PageView("TFrmPrincipalEnsino", "TFrmPrincipalEnsino");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Google Property ID \"TID\" não informado!");
    }
    // Waiting before looking at the server also catches a hit that was started before the
    // exception.
    ga->AguardaEnvios();
    EXPECT_TRUE(servidor.pedidos().empty());
}

// The refused connection must stay inside the client: PageView may not throw, and neither may the
// wait, since an exception from AguardaEnvios would fail the test as well.
TEST_F(Analytics, AServiceThatIsNotThereNeverFailsTheCaller) {
    AmbienteAnalytics ambiente;
    ambiente.arquivoIni = pasta.file("Tavo.ini");
    ambiente.agora = [] { return 1; };
    ambiente.online = [] { return true; };
    ConfiguracaoAnalytics configuracao;
    configuracao.endereco = "http://127.0.0.1:1";  // nothing listens there
    TGoogleAnalytics ga(configuracao, "G-ABCDE12345", "MARIA", ambiente);
    EXPECT_NO_THROW(ga.PageView("TFrmPrincipalEnsino", "TFrmPrincipalEnsino"));
    ga.AguardaEnvios();
}

TEST_F(Analytics, FirstStartWritesTheLocationKeysAndKeepsTheFilesOtherLines) {
    std::ofstream(pasta.file("Tavo.ini")) << "[TAVO]\nBANCO=/dados/TAVO.FDB\n";
    // No page view is needed: building the client and asking for Geoid() is enough to write the
    // section.
    auto ga = cliente("MARIA");
    EXPECT_EQ(ga->Geoid(), "São Tomé das Letras,MG,Brasil");
    // Read into a new object after the client has written, so the checks see what is on disk,
    // including the BANCO line that was there before.
    const ArquivoIni ini(pasta.file("Tavo.ini"));
    EXPECT_EQ(ini.le("TAVO", "BANCO"), "/dados/TAVO.FDB");
    EXPECT_EQ(ini.le("analytics", "cidade"), "São Tomé das Letras");
    EXPECT_EQ(ini.le("analytics", "estado"), "MG");
    EXPECT_EQ(ini.le("analytics", "pais"), "Brasil");
    EXPECT_EQ(ini.le("analytics", "first_open"), "N");

    // Values already there win over the client record's.
    ArquivoIni editado(pasta.file("Tavo.ini"));
    // The fixture still offers São Tomé das Letras, so getting Lavras back proves that the file
    // wins. The state comes out as MG either way. salva() must run before the next client is
    // built, as that client reads the file.
    editado.grava("analytics", "cidade", "Lavras");
    editado.salva();
    EXPECT_EQ(cliente("MARIA")->Geoid(), "Lavras,MG,Brasil");
}

TEST(RegistraVisualizacao, WithoutAPropertyLogsTheReasonAndNeverFailsTheForm) {
    setenv("VESTRANA_GA_PROPRIEDADE", "", 1);
    test::TemporaryFolder pasta;
    std::ostringstream log;
    // Captures what goes to std::clog. The old buffer has to be put back before `log` is
    // destroyed, or later messages would be written to a dead stream.
    auto* anterior = std::clog.rdbuf(log.rdbuf());
    EXPECT_NO_THROW(RegistraVisualizacao("TFrmPrincipalEnsino", "MARIA", "8.0.1.0", [&] {
        return AmbienteAnalytics::Sistema(pasta.file("Tavo.ini"), "Lavras", "MG");
    }));
    std::clog.rdbuf(anterior);
    // The environment belongs to the whole process, so the variable would otherwise reach tests
    // that run later.
    unsetenv("VESTRANA_GA_PROPRIEDADE");
    EXPECT_THAT(log.str(), HasSubstr("Google Property ID \"TID\" não informado!"));
}

}  // namespace
}  // namespace vestrana
