/*
 * Lets the user choose how the Quadro 2 forecast is taken, reading the stored option at each
 * showing and writing it back on Sair. TFrmQuadroGeral reads the same option when it is shown.
 */
#include "app/UParametros.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/config/opcao_quadro2.h"

namespace vestrana {

// The flags leave a title bar without a close button; Esc still rejects the dialog, and then
// nothing is stored.
TfrmParamentros::TfrmParamentros(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmParamentros");
    setWindowTitle("Parâmetros");
    auto* cabecalho = new QLabel("Parâmetro para o Quadro 2");
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setStyleSheet("background: #1F3A5F; color: white; font-weight: bold; padding: 8px;");

    auto* grupo = new QGroupBox(" Valores da Previsão ");
    auto* layoutGrupo = new QVBoxLayout(grupo);
    opcoes_ = new QButtonGroup(this);
    const char* const textos[] = {"por Orçamento", "por Cronograma de Arrecadação"};
    for (int i = 0; i < 2; ++i) {
        auto* opcao = new QRadioButton(QString::fromUtf8(textos[i]));
        // The ids 0 and 1 are what showEvent and Sair translate to and from "O" and "C".
        opcoes_->addButton(opcao, i);
        layoutGrupo->addWidget(opcao);
    }
    auto* sair = new QPushButton("Sair");
    connect(sair, &QPushButton::clicked, this, [this] { Sair(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cabecalho);
    layout->addWidget(grupo);
    layout->addWidget(sair, 0, Qt::AlignRight);
    resize(340, 200);
}

void TfrmParamentros::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    const std::string valor = LeOpcaoQuadro2();
    // No stored value counts as "O"; a value other than "O" selects button 1, so Sair would then
    // store "C".
    opcoes_->button(valor.empty() || valor == "O" ? 0 : 1)->setChecked(true);
}

void TfrmParamentros::Sair() {
    GravaOpcaoQuadro2(opcoes_->checkedId() == 0 ? "O" : "C");
    accept();
}

}  // namespace vestrana
