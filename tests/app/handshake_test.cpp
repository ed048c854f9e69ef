/*
 * Checks the handshake that lets the module start, from the bytes of its records up to a whole
 * start-up. The record tests build a request and an answer, look at fixed offsets and read them
 * back with the same cipher. The start-up tests prepare a database and close it, start a host
 * process that shares the cipher settings through the environment, and only then call
 * IniciaModulo; a null Tdm means refusal, and the scripted interface holds the messages to
 * compare. The channel test leaves the host out and checks the peer's user on plain Unix sockets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/app_test_support.h"
#include "handshake/canal_handshake.h"
#include "app/inicio_modulo.h"
#include "handshake/registro_handshake.h"
#include "app/uGRDModulo.h"
#include "base/cifra_texto.h"
#include "data/BaseDados.h"
#include "data/config/chaves_cifra.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::ElementsAreArray;

TEST(RegistroHandshakeTest, RequestAndAnswerKeepTheirByteLayout) {
    const CifraTexto cifra("t3St");
    const std::string pedido = MontaPedido({"4242", "autenticacao-teste4242", "19"}, cifra);
    ASSERT_EQ(pedido.size(), kTamanhoPedido);
    // Each field: a length byte, then the hex text, zero-filled.
    EXPECT_EQ(static_cast<unsigned char>(pedido[0]), 8u);
    EXPECT_EQ(pedido.substr(1, 8), cifra.TextToCriptoHex("4242"));
    // Fields start 101 bytes apart, a length byte and 100 bytes of text, so the second begins at
    // 101 and the third at 202. The 22 characters of the authentication text take 44 hex digits,
    // two for each.
    EXPECT_EQ(static_cast<unsigned char>(pedido[101]), 44u);
    EXPECT_EQ(pedido.substr(202 + 1, 4), cifra.TextToCriptoHex("19"));
    // "4242" fills bytes 1 to 8, so byte 9 is the first of the zero fill.
    EXPECT_EQ(pedido[9], '\0');
    EXPECT_EQ(LePedido(pedido, cifra).autenticacao, "autenticacao-teste4242");

    RespostaHandshake resposta;
    resposta.login = std::string(70, 'L');  // 140 hex digits: cut to the field's 120
    resposta.usuario = "Maria";
    resposta.empresa = "12345";
    resposta.logado = "T";
    resposta.permissao = "T";
    resposta.numeroBanco = "123456789";  // 18 hex digits in an 11-digit field
    const std::string registro = MontaResposta(resposta, cifra);
    ASSERT_EQ(registro.size(), kTamanhoResposta);
    EXPECT_EQ(static_cast<unsigned char>(registro[0]), 120u);
    EXPECT_EQ(static_cast<unsigned char>(registro[890]), 11u);
    EXPECT_EQ(registro.substr(748, 2), cifra.TextToCriptoHex("T"));
    const RespostaHandshake lida = LeResposta(registro, cifra);
    // 120 digits kept out of 140 give back 60 of the 70 characters: a value that is too long is
    // shortened without an error.
    EXPECT_EQ(lida.login, std::string(60, 'L'));
    EXPECT_EQ(lida.usuario, "Maria");
    // Five characters would need 10 digits; three come back, so this field is cut as well.
    EXPECT_EQ(lida.empresa, "123");
    // An odd width cuts through a character: of the 11 digits kept, 10 make "12345" and the last
    // one, half of the "6", is dropped on reading.
    EXPECT_EQ(lida.numeroBanco, "12345");
    EXPECT_EQ(lida.permissao, "T");
    // A record one byte short is refused whole instead of being read with its fields shifted.
    EXPECT_THROW(LeResposta(registro.substr(1), cifra), ConversionError);
}

TEST(RegistroHandshakeTest, ModuleCodeComesFromTheExecutableName) {
    struct Caso {
        const char* caminho;
        const char* codigo;
    };
    // Case is ignored and an ".exe" ending is dropped; what remains must be the exact name. A
    // year, a "-cli" or another extension gives "0".
    for (const Caso& caso : {Caso{"/opt/tavo/vestrana", "19"}, Caso{"C:/TAVO/VESTRANA.EXE", "19"},
                             Caso{"/opt/tavo/Vestrana.exe", "19"}, Caso{"/opt/tavo/Vestrana2026.exe", "0"},
                             Caso{"/opt/tavo/vestrana-cli", "0"}, Caso{"/opt/tavo/vestrana.bin", "0"}})
        EXPECT_EQ(CodigoModulo(caso.caminho), caso.codigo) << caso.caminho;
}

// The start-up against the real tavo-host over the real socket.
class InicioModuloTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
        // Closed here because start-up opens the file itself, through the path in VESTRANA_BANCO.
        db.connection().close();
        setenv("VESTRANA_BANCO", db.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("VESTRANA_BANCO"); }

    // The default arguments are those of a start that can succeed: the word "ok" comes right after
    // the program, in lower case, then the user's code and name.
    std::unique_ptr<Tdm> inicia(const QStringList& argumentos = {"/opt/tavo/vestrana", "ok", "JOSE%20SILVA", "José"}) {
        return IniciaModulo(ui, argumentos, std::chrono::milliseconds(1500));
    }
    std::vector<std::string> mensagens() const {
        std::vector<std::string> textos;
        for (const auto& m : ui.messages()) textos.push_back(m.text);
        return textos;
    }

    test::TestDatabase db;
    // Built before the test body runs, so a HostProcess started there inherits the same key as
    // this process and each end can read the other's records.
    test::CipherSettings cifra;
    test::ScriptedUi ui;
};

// One refusal: the host's mode, its extra options and the texts expected, in order.
struct CasoRecusa {
    const char* modo;
    QStringList opcoes;
    std::vector<std::string> mensagens;
};

TEST_F(InicioModuloTest, EachRefusalShowsItsOneMessageAndEndsTheModule) {
    // The last case answers the permission with "S", which is not enough. The logged-in flag is
    // looser: the next test passes with it empty.
    const std::vector<CasoRecusa> casos{
        {"sem-janela", {}, {kMsgSoPeloModuloPrincipal}},
        {"silencioso", {}, {kMsgAtualizeModuloPrincipal}},
        {"eco-errado", {}, {kMsgSoPeloModuloPrincipal}},
        {"nao-logado", {}, {kMsgEntreComUsuario}},
        {"sem-permissao", {}, {kMsgSemPermissao}},
        {"normal", {"--permissao", "S"}, {kMsgSemPermissao}},
    };
    for (const CasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.modo);
        // A fresh interface for each case, or the messages of the earlier ones would still be in
        // the list.
        ui = test::ScriptedUi();
        {
            // The inner block stops this host before the next case starts its own in the same
            // runtime folder.
            test::HostProcess host(caso.modo, caso.opcoes);
            EXPECT_EQ(inicia(), nullptr);
        }
        EXPECT_THAT(mensagens(), ElementsAreArray(caso.mensagens));
        for (const auto& m : ui.messages()) {
            EXPECT_EQ(m.title, "Atenção");
            EXPECT_EQ(m.type, DialogType::Warning);
        }
    }
}

TEST_F(InicioModuloTest, AGrantedStartFillsTheSessionContext) {
    // Only "F" refuses the logged-in flag; an empty one lets the user in.
    test::HostProcess host("normal", {"--login", "jsilva", "--usuario", "José da Silva", "--codigo", "JOSE SILVA",
                                      "--logado", "", "--banco-numero", " "});
    const std::unique_ptr<Tdm> dm = inicia();
    ASSERT_NE(dm, nullptr);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(dm->getTAVO_Login(), "jsilva");
    EXPECT_EQ(dm->getTAVO_Usuario(), "José da Silva");
    EXPECT_EQ(dm->getTAVO_Codigo(), "JOSE SILVA");
    EXPECT_EQ(dm->getTAVO_Empresa(), "");
    // A blank database number counts as none given: it leaves -1 and shows no message, while "x1"
    // further down is reported.
    EXPECT_EQ(dm->CADCLI->DB(), -1);
}

// The audit names the user as the command line does: SENHA's name for the login.
TEST_F(InicioModuloTest, TheSessionNamesTheUserAsSenhaDoes) {
    // Hides the fixture's cifra, which only sets the environment; this one encrypts with the key
    // loaded from it. CODIGO holds the encrypted login as raw bytes, not as hex text, hence Bytes
    // below.
    const CifraTexto cifra(CarregaChavesCifra().chave);
    db.connection().open(db.params());
    db.connection().execute("INSERT INTO SENHA (PK_SENHA, CODIGO, NOME) VALUES (1, ?, 'JOSE DA SILVA (SENHA)')",
                            {Bytes{cifra.TextToCripto("jsilva")}});
    db.connection().close();
    test::HostProcess host("normal", {"--login", "jsilva", "--usuario", "José da Silva"});
    const std::unique_ptr<Tdm> dm = inicia();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->getTAVO_Usuario(), "JOSE DA SILVA (SENHA)");
}

TEST_F(InicioModuloTest, WithoutOkTheHandshakeRunsFirstThenTheArgumentMessage) {
    // The host grants everything, so the only thing left to refuse is "OK" in capitals. That
    // message is an Error, while the handshake's refusals are Warnings.
    test::HostProcess host("normal");
    EXPECT_EQ(inicia({"/opt/tavo/vestrana", "OK", "X", "Y"}), nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, kMsgSoPeloPrincipal);
    EXPECT_EQ(ui.messages()[0].type, DialogType::Error);
}

TEST_F(InicioModuloTest, ADatabaseNumberThatIsNotANumberIsReportedAndTheModuleGoesOn) {
    test::HostProcess host("normal", {"--banco-numero", "x1"});
    const std::unique_ptr<Tdm> dm = inicia();
    EXPECT_NE(dm, nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    // The application's handler tells it as a number that is not one.
    EXPECT_EQ(ui.messages()[0].title, "Atenção");
    EXPECT_THAT(ui.messages()[0].text, ::testing::StartsWith("Data ou Número Inválido.\r"));
    EXPECT_THAT(ui.messages()[0].text, ::testing::HasSubstr("'x1' não é um número de banco de dados válido."));
    EXPECT_EQ(dm->getTAVO_Login(), "SUPERVISOR");
}

TEST_F(InicioModuloTest, MissingCipherSettingsAreAFailureInsideTheHandshake) {
    test::HostProcess host("normal");
    // Removed after the host has started: the host keeps its own copy of the key, and only the
    // module's end is left without one.
    unsetenv("VESTRANA_CIFRA_CHAVE");
    EXPECT_EQ(inicia(), nullptr);
    // The cause first, then the module's refusal.
    EXPECT_THAT(mensagens(), ElementsAreArray({"Configuração inválida: \"chave\" da seção [cifra] de vestrana.conf (ou "
                                               "VESTRANA_CIFRA_CHAVE) deve ter 4 caracteres.\r" +
                                               std::string(kMsgSoPeloModuloPrincipal)}));
}

// No host is started: going on to the handshake would bring a different message from the database
// error expected here.
TEST_F(InicioModuloTest, AnUnreachableDatabaseEndsBeforeTheHandshake) {
    setenv("VESTRANA_BANCO", (db.folder() + "/NAO_EXISTE.FDB").c_str(), 1);
    EXPECT_EQ(inicia(), nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Erro na Base de Dados");
}

TEST_F(InicioModuloTest, AFileThatIsNoDatabaseIsToldAsTheCommandLineTellsIt) {
    const std::string texto = db.folder() + "/TEXTO.FDB";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // start-up opens the file.
    std::ofstream(texto) << "isto não é um banco de dados, é um texto qualquer mais longo que um cabeçalho";
    setenv("VESTRANA_BANCO", texto.c_str(), 1);
    EXPECT_EQ(inicia(), nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_THAT(ui.messages()[0].text,
                ::testing::StartsWith("O arquivo \"" + texto + "\" não é um banco de dados Firebird. Informe o "
                                      "arquivo do banco do sistema (.FDB)."));
}

// A peer of another user: a child process that drops to "nobody" and
// connects; the credential check of both ends must refuse it.
TEST(CanalHandshakeTest, APeerOfAnotherUserIsRefused) {
    EXPECT_TRUE(UsuarioAceito(geteuid()));
    EXPECT_FALSE(UsuarioAceito(geteuid() + 1));

    int par[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, par), 0);
    // Both ends of the pair belong to this process, so the peer's user is our own.
    EXPECT_TRUE(PeerDoMesmoUsuario(par[0]));
    ::close(par[0]);
    ::close(par[1]);

    if (geteuid() != 0) GTEST_SKIP() << "only root can start a peer of another user";
    // The folder and the socket are opened to everyone. Otherwise the other user's connect() would
    // fail on file permissions and the credential check would not be exercised.
    test::TemporaryFolder pasta;
    ::chmod(pasta.path().c_str(), 0777);
    const std::string caminho = pasta.file("canal");
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::snprintf(endereco.sun_path, sizeof endereco.sun_path, "%s", caminho.c_str());
    const int escuta = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    ::chmod(caminho.c_str(), 0777);
    ASSERT_EQ(::listen(escuta, 1), 0);
    // Forked only after listen(), so the child's connect() finds a listening socket and can
    // complete before accept() is called.
    const pid_t filho = ::fork();
    // The child leaves through _exit() in every branch, so it runs no destructor and does not
    // remove the folder the parent is still using. Its status tells the outcome: 2 when the user
    // could not be changed, 1 when the connection failed or the peer was accepted, 0 when the peer
    // was refused.
    if (filho == 0) {
        if (::setuid(65534) != 0) ::_exit(2);
        const int cliente = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool ligado = ::connect(cliente, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
        // The other user sees the root-owned end as not its own either.
        ::_exit(ligado && !PeerDoMesmoUsuario(cliente) ? 0 : 1);
    }
    const int aceito = ::accept(escuta, nullptr, nullptr);
    ASSERT_GE(aceito, 0);
    EXPECT_FALSE(PeerDoMesmoUsuario(aceito));
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    ::close(aceito);
    ::close(escuta);
}

}  // namespace
}  // namespace vestrana
