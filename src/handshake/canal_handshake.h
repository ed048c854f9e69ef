#pragma once
// The local socket that stands in for the host program's window: a Unix
// socket named TFrmPrincipalTAVO8 in a folder only the user can open
// ($XDG_RUNTIME_DIR, else /tmp/vestrana-<uid> made 0700 and checked). Both
// ends accept a peer only when its credentials (SO_PEERCRED) name the same
// user as themselves.
#include <chrono>
#include <string>

#include <sys/types.h>

namespace vestrana {

// The socket's full path. Throws AppError when the private folder cannot be
// made or is not private (another owner, or open to others).
std::string CaminhoCanalHandshake();

// True when the peer of the connected Unix socket runs as this process's
// user; false also when the credentials cannot be read.
bool PeerDoMesmoUsuario(int descritor);
bool UsuarioAceito(uid_t usuarioDoPeer);

enum class ResultadoEnvio {
    SemJanela,    // nobody listens: the host program is not running
    SemResposta,  // the host accepted the request but did not answer in time
    Respondido,
};

struct EnvioHandshake {
    ResultadoEnvio resultado = ResultadoEnvio::SemJanela;
    std::string resposta;  // the answer record when Respondido
};

// Sends the request and waits for the whole answer within `prazo`. Throws
// AppError when the listener belongs to another user.
EnvioHandshake EnviaPedidoHandshake(const std::string& pedido, std::size_t tamanhoResposta,
                                    std::chrono::milliseconds prazo);

}  // namespace vestrana
