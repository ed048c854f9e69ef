#pragma once
// TFrmQuadroGeral: the period and unit dialog of one catalogue row
// (QuadroDoCatalogo: its caption, title and help topic). It
// creates the entry's report module, lets the user pick a quarter of the
// exercise or two dates and the unit, and prints through `imprime`: for an
// entity without signatures it first asks whether to define them, shows the
// preview, and after a quarter's print offers publication.
#include <QDialog>

#include <memory>
#include <string>

class QComboBox;
class QLineEdit;
class QLabel;
class QButtonGroup;
class QPushButton;

namespace vestrana {

class Tdm;
class TdmQuadroEnsino;

// The quarters of the drop-down list, in order.
extern const char* const kTrimestres[4];

// The layout-version text the main window sets and the dialog appends to the
// report's version label.
std::string& TextoVersaoLeiaute();

class TFrmQuadroGeral : public QDialog {
    Q_OBJECT
public:
    TFrmQuadroGeral(Tdm& dm, int tag, QWidget* pai = nullptr);
    ~TFrmQuadroGeral() override;

    int Tag() const { return tag_; }
    const std::string& HelpTopic() const { return helpTopic_; }
    int ClienteExercicio() const { return clienteExercicio_; }
    TdmQuadroEnsino* DMQuadroReferencia() const { return DMQuadroReferencia_.get(); }

    // What the print button does: validation, then `imprime`.
    void BtnImprimirClick();

    QComboBox* cbMesRef() const { return cbMesRef_; }
    QLineEdit* evDataIni() const { return evDataIni_; }
    QLineEdit* evDataFim() const { return evDataFim_; }
    QLabel* lbTitulo() const { return lbTitulo_; }
    QButtonGroup* grUnid() const { return grUnid_; }
    QPushButton* btnImprimir() const { return btnImprimir_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    void cbMesRefChange();

    Tdm& dm_;
    int tag_;
    std::string helpTopic_;
    int clienteExercicio_ = 0;
    std::unique_ptr<TdmQuadroEnsino> DMQuadroReferencia_;

    QLabel* lbTitulo_;
    QComboBox* cbMesRef_;
    QLineEdit* evDataIni_;
    QLineEdit* evDataFim_;
    QButtonGroup* grUnid_;
    QPushButton* btnImprimir_;
};

}  // namespace vestrana
