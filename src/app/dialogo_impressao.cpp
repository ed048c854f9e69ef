/*
 * Adds one check to Qt's print dialog, made when the user accepts and before Qt acts on the
 * choice.
 */
#include "app/dialogo_impressao.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

namespace vestrana {

DialogoImpressao::DialogoImpressao(QPrinter* impressora, QWidget* pai) : QPrintDialog(impressora, pai) {
    setWindowTitle("Imprimir");
    setOption(QAbstractPrintDialog::PrintPageRange);
}

void DialogoImpressao::accept() {
    // The range as the user typed it: Qt's widgets name them so.
    const auto* faixa = findChild<QRadioButton*>("printRange");
    const auto* de = findChild<QSpinBox*>("from");
    const auto* ate = findChild<QSpinBox*>("to");
    // From 3 to 1 is refused, 2 to 2 passes. If a widget is not found under its name, the check is
    // skipped and Qt decides.
    if (faixa && faixa->isChecked() && de && ate && de->value() > ate->value()) {
        QMessageBox::warning(this, "Imprimir",
                             QString("A página inicial (%1) vem depois da final (%2): nada foi impresso. Informe as "
                                     "páginas da menor para a maior.")
                                 .arg(de->value())
                                 .arg(ate->value()));
        // Leaving without calling the base accept keeps the dialog open.
        return;
    }
    QPrintDialog::accept();
}

}  // namespace vestrana
