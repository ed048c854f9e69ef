#pragma once
// TFrmQuadroGeral: the period and unit dialog of one catalogue row
// (QuadroDoCatalogo: its caption, title and help topic). It
// creates the entry's report module, lets the user pick a quarter of the
// exercise, a month or two dates and the unit, and prints in three steps: the
// computation on a worker behind the wait window; then, back on the
// interface thread, the question on signatures for an entity without them
// and the preview; then, after a quarter's print, the offer to publish.
#include <QDialog>

#include <memory>
#include <string>

#include "app/tarefa_janela.h"
#include "quadros/periodo_escolhido.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QButtonGroup;
class QPushButton;

namespace vestrana {

class Tdm;
class TdmQuadroEnsino;
struct ContextoJanelas;

// A date field (dd/mm/aaaa), as the period windows show it.
QLineEdit* CampoData();

class TFrmQuadroGeral : public QDialog {
    Q_OBJECT
public:
    TFrmQuadroGeral(ContextoJanelas& contexto, int tag, QWidget* pai = nullptr);
    ~TFrmQuadroGeral() override;

    int Tag() const { return tag_; }
    const std::string& HelpTopic() const { return helpTopic_; }
    int ClienteExercicio() const { return clienteExercicio_; }
    TdmQuadroEnsino* DMQuadroReferencia() const { return DMQuadroReferencia_.get(); }

    // What the print button does: validation, then the print's steps, the
    // button disabled until they end. Returns before the computation ends.
    void BtnImprimirClick();
    bool imprimindo() const { return impressao_.ativa(); }

    QComboBox* cbMesRef() const { return cbMesRef_; }
    QComboBox* cbMes() const { return cbMes_; }
    QLineEdit* evDataIni() const { return evDataIni_; }
    QLineEdit* evDataFim() const { return evDataFim_; }
    QLabel* lbTitulo() const { return lbTitulo_; }
    QButtonGroup* grUnid() const { return grUnid_; }
    QPushButton* btnImprimir() const { return btnImprimir_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    // A quarter or a month chosen in `lista`: the other list is cleared and
    // the dates become the choice's.
    void escolhe(QComboBox& lista, QComboBox& outra);
    void mostraImpressao(TdmQuadroEnsino& modulo);

    ContextoJanelas& contexto_;
    Tdm& dm_;
    int tag_;
    std::string helpTopic_;
    int clienteExercicio_ = 0;
    std::unique_ptr<TdmQuadroEnsino> DMQuadroReferencia_;

    QLabel* lbTitulo_;
    QComboBox* cbMesRef_;
    QComboBox* cbMes_;
    PeriodoEscolhido escolha_;
    // Last: it goes first, waiting for the worker that computes into the
    // report module above.
    TarefaJanela impressao_{*this, dm_};
    QLineEdit* evDataIni_;
    QLineEdit* evDataFim_;
    QButtonGroup* grUnid_;
    QPushButton* btnImprimir_;
};

}  // namespace vestrana
