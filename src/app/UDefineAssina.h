#pragma once
// TFDefineAssina: the signature form. For the entity chosen in the list
// ("0 - CONSOLIDADO" and every entity of TABEMPRESA) it shows the three
// signature slots stored in the signature document; a slot can be filled
// from the entity's people by role, and "&Confirmar" stores the document.
// Modal; the signature dataset is closed when the form closes. Each
// showing reports a page view (the form-show hook).
#include <array>
#include <string>

#include <QDialog>

#include "data/assinaturas/definicao_assinaturas.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vestrana {

class Tdm;
struct ContextoJanelas;

class TFDefineAssina : public QDialog {
    Q_OBJECT

public:
    TFDefineAssina(ContextoJanelas& contexto, QWidget* parent = nullptr);

    struct PainelAssinatura {
        QCheckBox* mostra = nullptr;
        QComboBox* tipo = nullptr;
        QLineEdit* nome = nullptr;
        QLineEdit* cargo = nullptr;
        QLineEdit* cpf = nullptr;
    };

    QComboBox* cboEmp = nullptr;
    std::array<PainelAssinatura, 3> paineis;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFecha = nullptr;

    const std::string NOME_XML_ASSINATURA;
    std::string VarCodEMP = "0";
    const std::string varcodunidade;  // always empty: this module signs by entity only

    // Fills the entity list, selects its first item and shows the stored
    // slots (the form's show).
    void FormShow();
    // Selects the list item of the entity `codEmp`; false when it is not listed.
    bool SelecionaEntidade(const std::string& codEmp);

    void cboEmpChange();
    void ComboTipoChange(LadoAssinatura lado);
    // Stores the three slots; "Salvo com Sucesso!" once the store committed,
    // else the error, with the form's values kept.
    void BtnConfirmaClick();

protected:
    void done(int resultado) override;
    void showEvent(QShowEvent* evento) override;

private:
    void MostraArmazenados(const LadoAssinatura* lado);
    SlotAssinatura LeSlot(int indice) const;
    void EscreveSlot(int indice, const SlotAssinatura& slot, bool comTipo);

    ContextoJanelas& contexto_;
    Tdm& dm_;
    DefinicaoAssinaturas definicao_;
    bool carregando_ = false;
};

// Opens the signature form, modal, on the entity `codEmp` when it is listed
// (the first item otherwise); returns when it is closed.
void AbreDefinicaoAssinaturas(ContextoJanelas& contexto, QWidget* parent, const std::string& codEmp = "");

}  // namespace vestrana
