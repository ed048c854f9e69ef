#pragma once
// The application's handler of exceptions that no code caught: it describes
// the exception, translates it (traduz_excecao.h), shows the messages and,
// for a lost connection, reconnects the data module it is given. The event loop of
// the application and the top of every command-line command hand it what
// reached them, so no exception reaches the user untranslated.
#include <exception>
#include <string>

#include "base/ui.h"
#include "errors/traduz_excecao.h"

namespace vestrana {

class Tdm;

// What the handler needs to know of an exception.
ErroDescrito DescreveExcecao(std::exception_ptr excecao);

// The main connection's parameters as the connection-failure message lists them.
std::vector<std::pair<std::string, std::string>> ParametrosDaConexao(const Tdm& dm);

class TfrmAppException {
public:
    explicit TfrmAppException(Ui& ui) : ui_(&ui) {}

    // Shows the translated messages and carries out the action on `dm`, the
    // data module whose connection the messages name (null: none, and a lost
    // connection is only told). An exception raised while reconnecting is
    // not caught here.
    void AppException(std::exception_ptr excecao, Tdm* dm = nullptr);

    void defineUi(Ui& ui) { ui_ = &ui; }

private:
    Ui* ui_;
};

// Creates the process's handler on the first call; later calls only hand it
// the user interface to show messages with.
TfrmAppException& InstalaAppException(Ui& ui);

}  // namespace vestrana
