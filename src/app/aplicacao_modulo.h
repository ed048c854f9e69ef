#pragma once
// The module's application object: the widgets application with the
// module's title and Qt's own dialogs in Portuguese, the Ui on screen, and
// the exception handler on the event loop. Whatever an event handler lets
// escape is translated and shown (trata_excecao.h), and the application
// stays open.
#include <QApplication>

#include <exception>
#include <memory>

#include "base/ui.h"

namespace vestrana {

class QtUi;
class Tdm;

class AplicacaoModulo : public QApplication {
public:
    AplicacaoModulo(int& argc, char** argv);
    ~AplicacaoModulo() override;

    Ui& ui();
    // The data module the handler names and reconnects once start-up has
    // made it; null before and after.
    void defineModulo(Tdm* dm) { dm_ = dm; }

    bool notify(QObject* destino, QEvent* evento) override;

private:
    // A failure of the handler itself (a reconnection that failed too) is
    // handled once more; beyond that it is dropped, as nothing may leave the
    // event loop.
    void trata(std::exception_ptr erro);

    std::unique_ptr<QtUi> ui_;
    Tdm* dm_ = nullptr;
};

}  // namespace vestrana
