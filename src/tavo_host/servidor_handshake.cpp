/*
 * Plays the host's side of the start-up handshake on a local socket, including the failures a mode
 * can ask for. escuta() claims the socket path, atende() admits a connection and waits for a whole
 * request, and responde() reads it with the cipher and writes the answer. All of this after
 * escuta() is driven by signals, so the caller must run an event loop.
 */
#include "tavo_host/servidor_handshake.h"

#include <QLocalSocket>

#include <map>
#include <stdexcept>

#include "handshake/canal_handshake.h"
#include "base/errors.h"

namespace vestrana::host {

ModoHost ModoPorNome(const std::string& nome) {
    static const std::map<std::string, ModoHost> kModos{
        {"normal", ModoHost::Normal},         {"sem-janela", ModoHost::SemJanela},
        {"silencioso", ModoHost::Silencioso}, {"eco-errado", ModoHost::EcoErrado},
        {"nao-logado", ModoHost::NaoLogado},  {"sem-permissao", ModoHost::SemPermissao},
    };
    const auto it = kModos.find(nome);
    if (it == kModos.end()) throw std::invalid_argument("Modo desconhecido: " + nome);
    return it->second;
}

ServidorHandshake::ServidorHandshake(ModoHost modo, RespostaHandshake resposta, std::string chaveCifra)
    : modo_(modo), resposta_(std::move(resposta)), cifra_(std::move(chaveCifra)) {
    // These two modes override the flag the caller passed.
    if (modo_ == ModoHost::NaoLogado) resposta_.logado = "F";
    if (modo_ == ModoHost::SemPermissao) resposta_.permissao = "F";
}

void ServidorHandshake::escuta() {
    if (modo_ == ModoHost::SemJanela) return;
    const QString caminho = QString::fromStdString(CaminhoCanalHandshake());
    // A connection within 500 ms means a live host owns the path. This must be tried before
    // removeServer, which would otherwise take the socket away from a running host.
    QLocalSocket vivo;
    vivo.connectToServer(caminho);
    if (vivo.waitForConnected(500))
        throw AppError("Já há um Módulo Principal escutando em " + caminho.toStdString() + ".");
    QLocalServer::removeServer(caminho);  // a socket file left by a host that died
    servidor_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor_.listen(caminho))
        throw AppError("Não foi possível escutar em " + caminho.toStdString() + ": " +
                       servidor_.errorString().toStdString());
    connect(&servidor_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = servidor_.nextPendingConnection()) atende(socket);
    });
}

void ServidorHandshake::atende(QLocalSocket* socket) {
    // Frees each socket when its connection ends; otherwise they would pile up until the server is
    // destroyed.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerDoMesmoUsuario(static_cast<int>(socket->socketDescriptor()))) {
        socket->abort();
        return;
    }
    // A request may arrive in pieces: after 200 bytes nothing happens, and the signal that brings
    // the total to 303 starts the answer.
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() >= static_cast<qint64>(kTamanhoPedido)) responde(socket);
    });
}

void ServidorHandshake::responde(QLocalSocket* socket) {
    const std::string registro = socket->read(kTamanhoPedido).toStdString();
    // The request has been read but the connection stays open, so the module is left waiting
    // rather than disconnected.
    if (modo_ == ModoHost::Silencioso) return;
    // A copy, so the echo of one request never stays in the stored answer.
    RespostaHandshake resposta = resposta_;
    try {
        resposta.eco = LePedido(registro, cifra_).autenticacao;
    } catch (const ConversionError&) {
        socket->abort();
        return;
    }
    if (modo_ == ModoHost::EcoErrado) resposta.eco += "?";
    const std::string saida = MontaResposta(resposta, cifra_);
    socket->write(saida.data(), static_cast<qint64>(saida.size()));
    socket->flush();
}

}  // namespace vestrana::host
