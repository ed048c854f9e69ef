#pragma once
// JanelaConferencia: the check before signing in a window, opened from the
// catalogue. The user picks a quarter of the exercise (or two dates) and
// "&Conferir" lists every item, grouped, with its state (OK or ATENÇÃO),
// what was found, its amounts and the detail lines under it.
#include <QDialog>

#include <memory>

#include "app/tarefa_janela.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vestrana {

class Tdm;
struct Conferencia;

class JanelaConferencia : public QDialog {
    Q_OBJECT
public:
    explicit JanelaConferencia(Tdm& dm, QWidget* pai = nullptr);
    ~JanelaConferencia() override;

    // What "&Conferir" does: checks the period on the form, on a connection
    // of its own, off the interface thread, and lists the result when it
    // ends; the button waits for it.
    void Confere();
    bool conferindo() const { return conferencia_.ativa(); }

    QComboBox* trimestre() const { return trimestre_; }
    QLineEdit* dataIni() const { return dataIni_; }
    QLineEdit* dataFim() const { return dataFim_; }
    QTreeWidget* lista() const { return lista_; }
    QLabel* resultado() const { return resultado_; }

private:
    void escolheTrimestre();
    void mostra(const Conferencia& conferencia);

    Tdm& dm_;
    std::string exercicio_;
    QComboBox* trimestre_;
    QLineEdit* dataIni_;
    QLineEdit* dataFim_;
    QPushButton* conferir_;
    QTreeWidget* lista_;
    QLabel* resultado_;
    TarefaJanela conferencia_{*this, dm_};
};

}  // namespace vestrana
