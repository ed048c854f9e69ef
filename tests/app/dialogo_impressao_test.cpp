// The preview's print dialog: a first page after the last is refused with a
// message, and the dialog stays open; a range in order is taken.
#include "app/dialogo_impressao.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include "app/quando_modal.h"

namespace vestrana {
namespace {

TEST(DialogoImpressao, AFirstPageAfterTheLastIsRefusedAndTheDialogStays) {
    QPrinter impressora(QPrinter::HighResolution);
    DialogoImpressao dialogo(&impressora, nullptr);
    dialogo.setMinMax(1, 5);
    auto* faixa = dialogo.findChild<QRadioButton*>("printRange");
    auto* de = dialogo.findChild<QSpinBox*>("from");
    auto* ate = dialogo.findChild<QSpinBox*>("to");
    ASSERT_TRUE(faixa && de && ate) << "the widgets of Qt's print dialog have other names";
    faixa->setChecked(true);
    de->setValue(3);
    ate->setValue(1);
    // The 1 has to survive in the box: were it raised to 3 to match the first page, the range
    // would be in order and the refusal below would not be reached.
    ASSERT_EQ(ate->value(), 1);
    QString aviso;
    // Registered before accept(), which returns only once the warning is answered: the callback
    // copies the text and closes the box, so aviso is filled for the comparison below.
    QuandoModal("", [&](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(caixa, nullptr);
        aviso = caixa->text();
        caixa->accept();
    });
    dialogo.accept();
    EXPECT_EQ(aviso.toStdString(), "A página inicial (3) vem depois da final (1): nada foi impresso. Informe as "
                                   "páginas da menor para a maior.");
    EXPECT_NE(dialogo.result(), QDialog::Accepted);

    // The same dialog is used again, since a refusal must leave it able to accept: pages 1 to 3
    // now pass and reach the printer itself.
    de->setValue(1);
    ate->setValue(3);
    dialogo.accept();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(impressora.fromPage(), 1);
    EXPECT_EQ(impressora.toPage(), 3);
}

}  // namespace
}  // namespace vestrana
