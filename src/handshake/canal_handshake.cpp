/*
 * Sends one request to the host program over a Unix socket and collects an answer of known size.
 * The path is worked out first, then the peer's user is checked, and only then are bytes sent. One
 * deadline covers connecting, writing and reading.
 */
#include "handshake/canal_handshake.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "base/errors.h"

namespace vestrana {

namespace {

constexpr const char* kNomeCanal = "TFrmPrincipalTAVO8";

// A fallback folder in /tmp could be made first by someone else: use it only
// when it is ours and closed to everybody else.
std::string pastaPrivada() {
    const std::string pasta = "/tmp/vestrana-" + std::to_string(geteuid());
    ::mkdir(pasta.c_str(), 0700);
    // The result of mkdir is ignored because the folder may already exist; the checks below decide
    // whether it can be used.
    struct stat info {};
    std::string motivo;
    // lstat describes a link itself, where stat would follow it and describe the target.
    if (::lstat(pasta.c_str(), &info) != 0) motivo = "não pôde ser criada";
    else if (S_ISLNK(info.st_mode)) motivo = "é um link simbólico";
    else if (!S_ISDIR(info.st_mode)) motivo = "não é uma pasta";
    else if (info.st_uid != geteuid()) motivo = "pertence a outro usuário (uid " + std::to_string(info.st_uid) + ")";
    else if ((info.st_mode & 077) != 0) motivo = "pode ser aberta por outros usuários (permissões não são 700)";
    if (motivo.empty()) return pasta;
    throw AppError("A pasta " + pasta + " " + motivo + ", e por isso não é privada do usuário: o Módulo Principal não " +
                   "pode ser contatado por ela. Apague-a (ela é refeita) ou defina XDG_RUNTIME_DIR.");
}

}  // namespace

std::string CaminhoCanalHandshake() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string pasta = runtime && *runtime ? std::string(runtime) : pastaPrivada();
    return pasta + "/" + kNomeCanal;
}

bool UsuarioAceito(uid_t usuarioDoPeer) { return usuarioDoPeer == geteuid(); }

bool PeerDoMesmoUsuario(int descritor) {
    struct ucred credencial {};
    socklen_t tamanho = sizeof credencial;
    if (::getsockopt(descritor, SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) != 0) return false;
    return UsuarioAceito(credencial.uid);
}

EnvioHandshake EnviaPedidoHandshake(const std::string& pedido, std::size_t tamanhoResposta,
                                    std::chrono::milliseconds prazo) {
    QDeadlineTimer limite(prazo);
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(CaminhoCanalHandshake()));
    // The default result is SemJanela, so a connection that times out is reported that way too.
    if (!socket.waitForConnected(static_cast<int>(limite.remainingTime()))) return {};
    if (!PeerDoMesmoUsuario(static_cast<int>(socket.socketDescriptor())))
        throw AppError("O Módulo Principal encontrado pertence a outro usuário.");

    socket.write(pedido.data(), static_cast<qint64>(pedido.size()));
    EnvioHandshake envio{ResultadoEnvio::SemResposta, {}};
    QByteArray resposta;
    while (!limite.hasExpired() && static_cast<std::size_t>(resposta.size()) < tamanhoResposta) {
        if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(static_cast<int>(limite.remainingTime()));
        // A failed wait ends the loop only when the peer is gone; otherwise the deadline decides.
        if (!socket.waitForReadyRead(static_cast<int>(limite.remainingTime()))) {
            if (socket.state() != QLocalSocket::ConnectedState) break;
            continue;
        }
        // Asks only for the missing bytes: with 600 of 1003 received, at most 403 more are read.
        resposta += socket.read(static_cast<qint64>(tamanhoResposta) - resposta.size());
    }
    // A partial answer is dropped: the result stays SemResposta with an empty resposta.
    if (static_cast<std::size_t>(resposta.size()) == tamanhoResposta) {
        envio.resultado = ResultadoEnvio::Respondido;
        envio.resposta = resposta.toStdString();
    }
    return envio;
}

}  // namespace vestrana
