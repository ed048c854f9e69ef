/*
 * Edits the three report signatures of one entity, with DefinicaoAssinaturas as the store behind
 * the form. VarCodEMP holds the code of the entity on show: a change in the entity list updates
 * it, reloads the store and rewrites the panels, and confirming reads the panels back and stores
 * them under that code. Choosing a role fills a single panel from the entity's register, or from
 * its stored slot when the register has nobody. While the code itself fills the combo boxes,
 * carregando_ keeps their change handlers quiet.
 */
#include "app/UDefineAssina.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/Intercept.TForm.h"
#include "app/contexto_janelas.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/xml_file_store.h"

namespace vestrana {

namespace {

// In the order of the panel indices, which are also the values of LadoAssinatura used here.
const char* const kTitulosPaineis[] = {"Assinatura da Esquerda", "Assinatura do Centro", "Assinatura da Direita"};

QString ParaQt(const std::string& texto) { return QString::fromStdString(texto); }
std::string ParaStd(const QString& texto) { return texto.toStdString(); }

// An edit that takes what is typed in upper case, as the suite's forms do.
QLineEdit* EditMaiusculas(QWidget* pai) {
    auto* edit = new QLineEdit(pai);
    // textEdited fires for the user's typing but not for setText, so the setText below does not
    // call this handler again, and values written by EscreveSlot keep their case.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto) return;
        // setText moves the cursor to the end; without restoring it, typing in the middle of a
        // name would jump there after a lower case letter.
        const int cursor = edit->cursorPosition();
        edit->setText(maiusculas);
        edit->setCursorPosition(cursor);
    });
    return edit;
}

}  // namespace

// Keeps references to the context and its data module, so both must outlive the form. The panels
// are built and connected before FormShow fills them, and the form is complete when the
// constructor returns, before it is shown.
TFDefineAssina::TFDefineAssina(ContextoJanelas& contexto, QWidget* parent)
    : QDialog(parent),
      NOME_XML_ASSINATURA(kNomeXmlAssinatura),
      contexto_(contexto),
      dm_(contexto.dm),
      definicao_(contexto.dm) {
    setObjectName("FDefineAssina");
    setModal(true);
    setWindowTitle(ParaQt(VersaoArquivo()));
    auto* principal = new QVBoxLayout(this);

    auto* titulo = new QLabel("   DEFINIÇÕES DE ASSINATURAS PARA RELATÓRIOS", this);
    titulo->setStyleSheet("QLabel { background: #1f3b6e; color: white; font-weight: bold; padding: 8px; }");
    principal->addWidget(titulo);

    auto* linhaEntidade = new QHBoxLayout;
    linhaEntidade->addWidget(new QLabel("Entidade:", this));
    cboEmp = new QComboBox(this);
    cboEmp->setMinimumWidth(420);
    linhaEntidade->addWidget(cboEmp, 1);
    principal->addLayout(linhaEntidade);

    QStringList papeis;
    // Roles are handled by position: the combo box index is what DoCadastro receives and what is
    // stored as the slot's tipo, so reordering this list would change the meaning of stored slots.
    for (const std::string& papel : PapeisAssinatura()) papeis << ParaQt(papel);
    for (int i = 0; i < 3; ++i) {
        auto* grupo = new QGroupBox(kTitulosPaineis[i], this);
        auto* formulario = new QFormLayout(grupo);
        PainelAssinatura& painel = paineis[i];
        painel.mostra = new QCheckBox("Mostrar Assinatura no Relatorio", grupo);
        painel.mostra->setChecked(true);
        painel.tipo = new QComboBox(grupo);
        painel.tipo->addItems(papeis);
        painel.nome = EditMaiusculas(grupo);
        painel.cargo = EditMaiusculas(grupo);
        painel.cpf = EditMaiusculas(grupo);
        formulario->addRow(painel.mostra);
        formulario->addRow("Redefinir para:", painel.tipo);
        formulario->addRow("Nome:", painel.nome);
        formulario->addRow("Cargo:", painel.cargo);
        formulario->addRow("CPF:", painel.cpf);
        principal->addWidget(grupo);
        // Captured by value for each panel, so the handler knows its own side after the loop has
        // ended.
        const auto lado = static_cast<LadoAssinatura>(i);
        connect(painel.tipo, &QComboBox::currentIndexChanged, this, [this, lado] {
            if (!carregando_) ComboTipoChange(lado);
        });
    }

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnConfirma = new QPushButton("&Confirmar", this);
    BtnFecha = new QPushButton("Fecha&r", this);
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFecha);
    principal->addLayout(botoes);

    connect(cboEmp, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_) cboEmpChange();
    });
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnFecha, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

void TFDefineAssina::FormShow() {
    // Adding the first item to an empty combo box selects it and emits currentIndexChanged;
    // without the flag cboEmpChange would run in the middle of the filling.
    carregando_ = true;
    cboEmp->clear();
    for (const std::string& item : definicao_.ListaEntidades()) cboEmp->addItem(ParaQt(item));
    cboEmp->setCurrentIndex(cboEmp->count() > 0 ? 0 : -1);
    carregando_ = false;
    // Set by hand because the handler was held back; it matches the consolidated entry expected at
    // the head of the list.
    VarCodEMP = "0";
    definicao_.Carrega();
    MostraArmazenados(nullptr);
}

// Compares the codes taken from the item texts and stops at the first match. Selecting another
// index runs cboEmpChange, which loads that entity; selecting the current one emits nothing, as
// its slots are already shown.
bool TFDefineAssina::SelecionaEntidade(const std::string& codEmp) {
    for (int i = 0; i < cboEmp->count(); ++i) {
        if (DefinicaoAssinaturas::CodigoDoItem(ParaStd(cboEmp->itemText(i))) != ZerosEsquerda(codEmp, 1)) continue;
        cboEmp->setCurrentIndex(i);
        return true;
    }
    return false;
}

void TFDefineAssina::cboEmpChange() {
    VarCodEMP = DefinicaoAssinaturas::CodigoDoItem(ParaStd(cboEmp->currentText()));
    definicao_.Carrega();
    MostraArmazenados(nullptr);
}

// With a person found for the role, the slot takes that person's data but keeps the check box as
// the user left it. With none, the stored slot of this side comes back, check box included. The
// chosen role stays in both cases.
void TFDefineAssina::ComboTipoChange(LadoAssinatura lado) {
    const int indice = static_cast<int>(lado);
    const auto doCadastro = definicao_.DoCadastro(VarCodEMP, paineis[indice].tipo->currentIndex());
    if (!doCadastro) {
        MostraArmazenados(&lado);
        return;
    }
    SlotAssinatura slot = *doCadastro;
    slot.mostra = paineis[indice].mostra->isChecked();
    EscreveSlot(indice, slot, false);
}

// Slots go in the order left, centre, right. The form stays open after success and after failure
// alike.
void TFDefineAssina::BtnConfirmaClick() {
    const AssinaturasEntidade assinaturas = {LeSlot(0), LeSlot(1), LeSlot(2)};
    if (definicao_.Grava(VarCodEMP, assinaturas)) {
        dm_.ui().message("Salvo com Sucesso!", "Informação", DialogType::Information);
    } else {
        dm_.ui().message("As assinaturas não foram gravadas: o banco de dados recusou o documento. "
                         "Os valores informados continuam no formulário.",
                         "Erro", DialogType::Error);
    }
}

// The Fechar button, Esc and the window's close button all arrive here through reject, so the
// dataset is closed whichever way the user leaves.
void TFDefineAssina::done(int resultado) {
    dm_.CdsAssinatura.close();
    QDialog::done(resultado);
}

void TFDefineAssina::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not count as another page view.
    if (!evento->spontaneous()) DoShow(*this, "TFDefineAssina", contexto_.visualizacoes);
}

// A null lado rewrites all three panels with their roles; otherwise only that side is rewritten
// and its role is left alone, since the user has just chosen it.
void TFDefineAssina::MostraArmazenados(const LadoAssinatura* lado) {
    const AssinaturasEntidade assinaturas = definicao_.Armazenadas(VarCodEMP);
    // Writing the role into a panel would otherwise fire ComboTipoChange and replace the stored
    // names with those of the register.
    carregando_ = true;
    for (int i = 0; i < 3; ++i)
        if (!lado || static_cast<int>(*lado) == i) EscreveSlot(i, assinaturas[i], lado == nullptr);
    carregando_ = false;
}

SlotAssinatura TFDefineAssina::LeSlot(int indice) const {
    const PainelAssinatura& painel = paineis[indice];
    return {painel.mostra->isChecked(), ParaStd(painel.nome->text()), ParaStd(painel.cargo->text()),
            ParaStd(painel.cpf->text()), painel.tipo->currentIndex()};
}

void TFDefineAssina::EscreveSlot(int indice, const SlotAssinatura& slot, bool comTipo) {
    PainelAssinatura& painel = paineis[indice];
    painel.mostra->setChecked(slot.mostra);
    painel.nome->setText(ParaQt(slot.nome));
    painel.cargo->setText(ParaQt(slot.cargo));
    painel.cpf->setText(ParaQt(slot.cpf));
    if (comTipo) painel.tipo->setCurrentIndex(slot.tipo);
}

// An empty or unlisted code leaves the first item selected, as the result of SelecionaEntidade is
// not needed here.
void AbreDefinicaoAssinaturas(ContextoJanelas& contexto, QWidget* parent, const std::string& codEmp) {
    TFDefineAssina form(contexto, parent);
    if (!codEmp.empty()) form.SelecionaEntidade(codEmp);
    form.exec();
}

}  // namespace vestrana
