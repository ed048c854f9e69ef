#pragma once
// The listening end of the start-up handshake, as the suite's main program
// keeps it: it accepts modules of its own user only, reads each 303-byte
// request and answers with the 1003-byte record its mode calls for.
#include <QLocalServer>
#include <QObject>

#include "handshake/registro_handshake.h"

namespace vestrana::host {

enum class ModoHost {
    Normal,
    SemJanela,     // nobody listens
    Silencioso,    // accepts and never answers
    EcoErrado,     // answers with another authentication echo
    NaoLogado,     // logged-in flag "F"
    SemPermissao,  // permission flag "F"
};

// Throws std::invalid_argument for an unknown mode name.
ModoHost ModoPorNome(const std::string& nome);

class ServidorHandshake : public QObject {
    Q_OBJECT
public:
    ServidorHandshake(ModoHost modo, RespostaHandshake resposta, std::string chaveCifra);
    // Listens on the handshake socket; throws AppError when it cannot.
    void escuta();

private:
    void atende(QLocalSocket* socket);
    void responde(QLocalSocket* socket);

    ModoHost modo_;
    RespostaHandshake resposta_;
    CifraTexto cifra_;
    QLocalServer servidor_;
};

}  // namespace vestrana::host
