/*
 * Brings the module from process launch to its event loop and back to an exit code. ExecutaModulo
 * first checks for a display, then lets IniciaModulo find and probe the database, build the Tdm,
 * ask the host for permission and test the launch argument. The order matters: the handshake's
 * answer is copied into a Tdm that must already exist, and the windows are built on that same Tdm.
 * A null Tdm from IniciaModulo ends the program with code 1.
 */
#include "app/inicio_modulo.h"

#include <QApplication>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/PrincipalEnsino.h"
#include "app/aplicacao_modulo.h"
#include "app/servicos_modulo.h"
#include "app/trata_excecao.h"
#include "app/uGRDModulo.h"
#include "base/cifra_texto.h"
#include "base/environment.h"
#include "data/BaseDados.h"
#include "data/config/chaves_cifra.h"
#include "data/config/conta_banco.h"
#include "data/config/retorna_caminho.h"
#include "data/firebird/connection_params.h"
#include "errors/falha_abertura.h"
#include "handshake/traducao_qt.h"
#include "publication/direito_publicacao.h"
#include "quadros/motor/calculo.h"

namespace vestrana {

const char* const kTituloAplicacao = "Módulo Ensino (Plano de Zivezu Audesp)";
const char* const kMsgSoPeloPrincipal = "Este programa só pode ser executado pelo Módulo Principal !";

namespace {

struct BancoDoModulo {
    std::string database;
    std::string pastaDocumentos;
    bool alcancavel = false;
};

BancoDoModulo localizaBanco() {
    // An empty VESTRANA_BANCO counts as unset and falls through to the configured database.
    if (const auto indicado = Environment::current().variable("VESTRANA_BANCO"); indicado && !indicado->empty()) {
        // Made absolute here, so the documents' folder is the database's own.
        const std::string database = CaminhoDoBanco(*indicado);
        const std::filesystem::path caminho(database);
        // A database with a server prefix counts as reachable without a disk test, because its
        // path belongs to the other machine. For a local /dados/ensino/base.fdb the documents'
        // folder becomes /dados/ensino/, with the closing slash added here since parent_path drops
        // it.
        return {database, caminho.parent_path().string() + "/",
                std::filesystem::exists(caminho) || !fb::serverPrefix(database).empty()};
    }
    const ConexaoConfigurada configurada = ConfiguraConexao();
    return {configurada.database, RetornaCaminho("D"), configurada.alcancavel};
}

// The user's name as SENHA holds it, the one the command line audits with;
// the Main Module's own text when SENHA does not hold the login.
std::string NomeDoUsuario(Tdm& dm, const RespostaHandshake& resposta) {
    const auto usuario = LeUsuarioSenha(dm, resposta.login, CifraTexto(CarregaChavesCifra().chave));
    return usuario ? usuario->nome : resposta.usuario;
}

// Login, name and code are stored before the number is parsed, so they stay set even when the
// number is refused.
void copiaSessao(Tdm& dm, const RespostaHandshake& resposta) {
    dm.sessao.login = resposta.login;
    dm.sessao.usuario = NomeDoUsuario(dm, resposta);
    dm.sessao.codigo = resposta.codigo;
    // " 12 " is trimmed and reconnects CADCLI to 12; a blank number leaves CADCLI as it is; "12a",
    // or a number too large for an int, raises ConversionError.
    const std::string numero = QString::fromStdString(resposta.numeroBanco).trimmed().toStdString();
    if (numero.empty()) return;
    bool ok = false;
    const int db = QString::fromStdString(numero).toInt(&ok);
    if (!ok) throw ConversionError("'" + numero + "' não é um número de banco de dados válido.");
    dm.CADCLI->refreshConnection(db);
}

}  // namespace

std::unique_ptr<Tdm> IniciaModulo(Ui& ui, const QStringList& argumentos, std::chrono::milliseconds prazoHandshake) {
    std::unique_ptr<Tdm> dm;
    try {
        const BancoDoModulo banco = localizaBanco();
        if (!banco.alcancavel) {
            ui.message(kMensagemBaseNaoEncontrada, kTituloBaseNaoEncontrada, DialogType::Error);
            return nullptr;
        }
        const fb::ConnectionParams params = ParametrosConexao(banco.database, CarregaContaBanco());
        // Opened once first, so a database that cannot be opened is told in
        // the same words as on the command line.
        AbreBanco(params)->close();
        // Built last in the block, so any earlier failure returns with no data module to undo.
        dm = std::make_unique<Tdm>(params, banco.pastaDocumentos, ui);
    } catch (...) {
        TrataExcecao(ui, std::current_exception());
        return nullptr;
    }

    TfrmGRDModulo handshake(ui, CodigoModulo(argumentos.value(0).toStdString()), std::to_string(::getpid()));
    handshake.prazoResposta = prazoHandshake;
    const bool liberado = handshake.MODULO_LIBERADO();
    if (liberado) {
        try {
            copiaSessao(*dm, handshake.resposta());
        } catch (...) {
            TrataExcecao(ui, std::current_exception());
        }
    }
    // Checked when the main window is created, after the handshake.
    const bool argumentoOk = argumentos.value(1) == "ok";
    if (!argumentoOk) ui.message(kMsgSoPeloPrincipal, "Erro", DialogType::Error);
    if (!liberado || !argumentoOk) return nullptr;
    return dm;
}

void PreparaAplicacao() {
    QApplication::setApplicationDisplayName(QString::fromUtf8(kTituloAplicacao));
    InstalaTraducaoQt();
}

int ExecutaModulo(int argc, char** argv) {
    // Without a screen Qt would end the program with its own English lines.
    const auto definida = [](const char* nome) {
        // A variable that is set but empty counts as undefined, as getenv then returns a pointer
        // to an empty string.
        const char* valor = std::getenv(nome);
        return valor && *valor;
    };
    if (!definida("DISPLAY") && !definida("WAYLAND_DISPLAY") && !definida("QT_QPA_PLATFORM")) {
        std::cerr << "Erro: O módulo precisa de uma tela gráfica, e esta sessão não tem nenhuma (DISPLAY e "
                     "WAYLAND_DISPLAY não definidas). Abra o módulo pelo Módulo Principal numa sessão gráfica."
                  << std::endl;
        return 1;
    }
    // The application object comes before the argument list and every window, since Qt needs it
    // for both.
    AplicacaoModulo aplicacao(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    std::unique_ptr<Tdm> dm = IniciaModulo(aplicacao.ui(), argumentos);
    if (!dm) return 1;
    // Declaration order fixes destruction order: services go first, then the main window, the
    // context and finally dm, which the others refer to.
    std::unique_ptr<ContextoJanelas> contexto;
    std::unique_ptr<TFrmPrincipalEnsino> principal;
    std::unique_ptr<ServicosModulo> servicos;
    try {
        // The engine is the settings' choice, read once for the session.
        contexto = std::make_unique<ContextoJanelas>(*dm, MotorConfigurado());
        principal = std::make_unique<TFrmPrincipalEnsino>(*contexto, argumentos);
        servicos = std::make_unique<ServicosModulo>(*contexto, argumentos);
    } catch (...) {
        TrataExcecao(*dm, std::current_exception());
        return 1;
    }
    aplicacao.defineModulo(dm.get());
    principal->showMaximized();
    const int codigo = QApplication::exec();
    // Withdrawn before dm is destroyed at the end of this function, so aplicacao, which outlives
    // it, keeps no dangling pointer.
    aplicacao.defineModulo(nullptr);
    return codigo;
}

}  // namespace vestrana
