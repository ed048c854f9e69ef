/*
 * Polls every 20 ms for a visible modal window of the wanted name and hands it to the action once.
 */
#include "app/quando_modal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace vestrana {

void QuandoModal(const QString& nome, std::function<void(QWidget*)> acao) {
    auto* relogio = new QTimer;
    relogio->setInterval(20);
    QObject::connect(relogio, &QTimer::timeout, [relogio, nome, acao = std::move(acao)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || (!nome.isEmpty() && modal->objectName() != nome)) return;
        // Stopped before the action runs, since an event loop inside it would otherwise let the
        // next tick call it again.
        relogio->stop();
        relogio->deleteLater();
        acao(modal);
    });
    relogio->start();
}

}  // namespace vestrana
