#include "app/encerra_por_sinal.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <unistd.h>

#include "data/firebird/cancellation.h"

namespace vestrana {

void EncerraModuloPorSinal(int sinal) {
    fb::cancelAllOperations();
    QCoreApplication* aplicacao = QCoreApplication::instance();
    // Before the application exists there is nothing to close.
    if (!aplicacao) ::_exit(128 + sinal);
    QMetaObject::invokeMethod(aplicacao, [sinal] { QCoreApplication::exit(128 + sinal); }, Qt::QueuedConnection);
}

}  // namespace vestrana
