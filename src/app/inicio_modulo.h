#pragma once
// The module's start-up up to the main window: the main connection, the
// host handshake, the session context and the launch-argument check. Every
// refusal has shown its messages when it returns.
#include <QStringList>

#include <chrono>
#include <memory>

#include "base/ui.h"

namespace vestrana {

class Tdm;

extern const char* const kTituloAplicacao;
extern const char* const kMsgSoPeloPrincipal;

// The data module when the module may go on; nullptr when it must end.
// The database is VESTRANA_BANCO when set (the host stand-in names it), else
// the one the configuration file names.
std::unique_ptr<Tdm> IniciaModulo(Ui& ui, const QStringList& argumentos,
                                  std::chrono::milliseconds prazoHandshake = std::chrono::milliseconds(5000));

// The application's title, and Qt's own dialogs (print, files) in Portuguese.
void PreparaAplicacao();

// The whole program: start-up, main window, message loop. Returns the exit code.
int ExecutaModulo(int argc, char** argv);

}  // namespace vestrana
