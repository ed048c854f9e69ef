/*
 * Puts a try block around event delivery: an event whose handler throws is reported to trata and
 * counts as not handled.
 */
#include "app/aplicacao_modulo.h"

#include "app/inicio_modulo.h"
#include "app/qt_ui.h"
#include "app/trata_excecao.h"

namespace vestrana {

AplicacaoModulo::AplicacaoModulo(int& argc, char** argv) : QApplication(argc, argv), ui_(std::make_unique<QtUi>()) {
    PreparaAplicacao();
}

AplicacaoModulo::~AplicacaoModulo() = default;

Ui& AplicacaoModulo::ui() { return *ui_; }

bool AplicacaoModulo::notify(QObject* destino, QEvent* evento) {
    try {
        return QApplication::notify(destino, evento);
    } catch (...) {
        trata(std::current_exception());
        return false;
    }
}

void AplicacaoModulo::trata(std::exception_ptr erro) {
    for (int vez = 0; erro && vez < 2; ++vez) {
        try {
            if (dm_)
                TrataExcecao(*dm_, erro);
            else
                TrataExcecao(*ui_, erro);
            // Reached only if the handler returned, which ends the loop; had it thrown, erro would
            // hold the new exception for the second pass.
            erro = nullptr;
        } catch (...) {
            erro = std::current_exception();
        }
    }
}

}  // namespace vestrana
