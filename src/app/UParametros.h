#pragma once
// TfrmParamentros: the Quadro 2 forecast option ("por Orçamento" or "por
// Cronograma de Arrecadação"), stored in the configuration file on "Sair".
#include <QDialog>

class QButtonGroup;

namespace vestrana {

class TfrmParamentros : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParamentros(QWidget* pai = nullptr);
    QButtonGroup* opcoes() const { return opcoes_; }
    // Stores the choice ("O" or "C") and closes.
    void Sair();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QButtonGroup* opcoes_;
};

}  // namespace vestrana
