/*
 * Each showing of the dialog reads the client's exercise and builds a fresh report module for its
 * tag. Picking from either list goes through escolhe, which keeps the choice in escolha_ and
 * writes its dates into the two fields. Printing reads the dates back from those fields, not from
 * the lists, and hands the module and the period to impressao_, whose worker computes before
 * mostraImpressao shows the result. While impressao_ is active, a new showing or a second click
 * changes nothing, because the worker is still using the module.
 */
#include "app/UQuadroGeral.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/contexto_janelas.h"
#include "app/janela_origem.h"
#include "app/listas_periodo.h"
#include "app/trata_excecao.h"
#include "app/visualizacao_relatorio.h"
#include "base/errors.h"
#include "base/exercicio.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/classe.cadcli.h"
#include "data/config/opcao_quadro2.h"
#include "quadros/unidade.h"
#include "reports/modulos_relatorio.h"
#include "signatures/pergunta_assinatura.h"

namespace vestrana {

namespace {

constexpr const char* kIntervaloInvalido = "É Necessário Informar um intervalo Válido!";
}  // namespace

QLineEdit* CampoData() {
    auto* campo = new QLineEdit;
    // The mask lets digits be left out, so the text can be incomplete: an untouched field reads
    // "//". Whoever reads it has to parse it and handle failure.
    campo->setInputMask("00/00/0000;_");
    campo->setFixedWidth(100);
    return campo;
}

TFrmQuadroGeral::TFrmQuadroGeral(ContextoJanelas& contexto, int tag, QWidget* pai)
    : QDialog(pai), contexto_(contexto), dm_(contexto.dm), tag_(tag) {
    setObjectName("FrmQuadroGeral");
    lbTitulo_ = new QLabel;
    lbTitulo_->setObjectName("lbTitulo");
    lbTitulo_->setAlignment(Qt::AlignCenter);
    lbTitulo_->setMinimumHeight(64);
    lbTitulo_->setStyleSheet("background: #1F3A5F; color: white; font-weight: bold; padding: 6px;");

    cbMesRef_ = new QComboBox;
    AcrescentaTrimestres(*cbMesRef_);
    auto* grupoTrimestre = new QGroupBox("Trimestre de Referência");
    (new QVBoxLayout(grupoTrimestre))->addWidget(cbMesRef_);
    cbMes_ = new QComboBox;
    cbMes_->setObjectName("cbMes");
    AcrescentaMeses(*cbMes_);
    auto* grupoMes = new QGroupBox("Mês");
    (new QVBoxLayout(grupoMes))->addWidget(cbMes_);

    evDataIni_ = CampoData();
    evDataFim_ = CampoData();
    auto* grupoPeriodo = new QGroupBox("Por Período");
    auto* linhaPeriodo = new QHBoxLayout(grupoPeriodo);
    linhaPeriodo->addWidget(evDataIni_);
    linhaPeriodo->addWidget(new QLabel("até"));
    linhaPeriodo->addWidget(evDataFim_);
    linhaPeriodo->addStretch();

    auto* grupoUnidade = new QGroupBox;
    auto* linhaUnidade = new QGridLayout(grupoUnidade);
    grUnid_ = new QButtonGroup(this);
    for (const Unidade& unidade : kUnidades) {
        auto* opcao = new QRadioButton(unidade.texto());
        // The unit's index is also the button's id, so checkedId() gives the unit directly when
        // printing. One unit must have index 0, since that button is looked up and checked below.
        grUnid_->addButton(opcao, unidade.indice());
        linhaUnidade->addWidget(opcao, 0, unidade.indice());
    }
    grUnid_->button(0)->setChecked(true);

    btnImprimir_ = new QPushButton("&Imprimir");
    btnImprimir_->setDefault(true);
    auto* sair = new QPushButton("Sair");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir_);
    botoes->addWidget(sair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbTitulo_);
    layout->addWidget(grupoTrimestre);
    layout->addWidget(grupoMes);
    layout->addWidget(grupoPeriodo);
    layout->addWidget(grupoUnidade);
    layout->addLayout(botoes);
    resize(520, 400);

    // Connected only after both lists are filled and the date fields exist: filling a combo box
    // can change its current index, and escolhe writes into those fields.
    connect(cbMesRef_, &QComboBox::currentIndexChanged, this, [this] { escolhe(*cbMesRef_, *cbMes_); });
    connect(cbMes_, &QComboBox::currentIndexChanged, this, [this] { escolhe(*cbMes_, *cbMesRef_); });
    connect(btnImprimir_, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmQuadroGeral::~TFrmQuadroGeral() = default;

void TFrmQuadroGeral::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The window system also sends show events, for instance when a minimised window is restored.
    // Those must not rebuild the module.
    if (evento->spontaneous()) return;
    try {
        FormShow();
    } catch (...) {
        // Shown once the dialog is on screen, as the application's handler would.
        QTimer::singleShot(0, this, [this, erro = std::current_exception()] { TrataExcecao(dm_, erro); });
    }
}

void TFrmQuadroGeral::FormShow() {
    if (imprimindo()) return;  // the print under way keeps its report module
    dm_.AbreCliente();
    const std::string mexer = dm_.cdsCliente.isEmpty() ? std::string() : dm_.cdsCliente.value("MEXER").asString();
    const std::optional<Exercicio> exercicio = Exercicio::Le(mexer);
    if (!exercicio) throw ConversionError("'" + mexer + "' não é um exercício válido (CADCLI.MEXER).");
    clienteExercicio_ = exercicio->ano();
    const std::string opcao = LeOpcaoQuadro2();
    // With no stored option the forecast goes by "O".
    dm_.TIPOQ2 = opcao.empty() ? "O" : opcao;

    // Dropped before the lookup, so a tag outside the catalogue leaves no module, and
    // BtnImprimirClick then stops with an error instead of printing the previous quadro.
    DMQuadroReferencia_.reset();
    const QuadroDefinicao* quadro = QuadroDoCatalogo(tag_);
    if (!quadro) return;
    lbTitulo_->setText(QString::fromStdString(quadro->tituloDialogo).replace("\r\n", "\n"));
    setWindowTitle(QString::fromStdString(quadro->nome()));
    helpTopic_ = quadro->topicoAjuda;
    DMQuadroReferencia_ = CriaModuloRelatorio(dm_, quadro->numero, dm_.Conexao.params().database);
    DMQuadroReferencia_->AcrescentaVersaoLeiaute(contexto_.versaoLeiaute);
    DMQuadroReferencia_->registraOrigens = true;
    DMQuadroReferencia_->motor = contexto_.motor;
    DMQuadroReferencia_->publicacao = contexto_.extensoes.publicaAposImpressao;
}

void TFrmQuadroGeral::escolhe(QComboBox& lista, QComboBox& outra) {
    // Clearing the other list below fires its own signal and re-enters here with the roles swapped
    // and index -1. Without this return, picking a month while a quarter is selected would go on
    // to clear the month just picked.
    if (lista.currentIndex() < 0) return;
    escolha_ = EscolhaDaLista(lista);
    outra.setCurrentIndex(-1);
    const auto datas = escolha_.datas(clienteExercicio_);
    // A choice that yields no dates leaves the fields as they were.
    if (!datas) return;
    evDataIni_->setText(QString::fromStdString(datas->first.toString()));
    evDataFim_->setText(QString::fromStdString(datas->second.toString()));
}

void TFrmQuadroGeral::BtnImprimirClick() {
    if (imprimindo()) return;  // one print at a time: the button waits for it
    try {
        const auto dataIni = Date::parse(evDataIni_->text().toStdString());
        const auto dataFim = Date::parse(evDataFim_->text().toStdString());
        // A date typed only in part, or one the calendar has not, is as good as none.
        if (!dataIni || !dataFim) {
            dm_.ui().message(kIntervaloInvalido, QApplication::applicationDisplayName().toStdString(),
                             DialogType::Custom);
            // The focus goes to the first date even when only the second one is wrong.
            evDataIni_->setFocus();
            return;
        }
        if (!DMQuadroReferencia_) throw AppError("Data Module do quadro não instanciado!");
        // Typing over the dates does not reset escolha_, so the period can carry a quarter whose
        // dates are not the ones typed. The quarter alone does not prove that the dates are its
        // own.
        const PeriodoQuadro periodo{*dataIni, *dataFim, grUnid_->checkedId(), dm_.CADCLI->Exercicio(),
                                    escolha_.trimestre()};
        // The steps below outlive this call, so they copy the period and refer to the module
        // itself, not to a local. The module stays in place because FormShow does not replace it
        // during a print.
        TdmQuadroEnsino& modulo = *DMQuadroReferencia_;
        // The worker opens the wait window when the long part begins and
        // closes it when it ends; the preview, then the offer to publish.
        impressao_.inicia(
            [&modulo, periodo](Ui& ui) {
                // Empty until calcula reports a task. A further report replaces the window, and
                // leaving the lambda closes it, also when calcula throws.
                std::optional<WaitWindow> aguarde;
                modulo.calcula(periodo, [&](const std::string& tarefa) { aguarde.emplace(ui, tarefa); });
            },
            [this, &modulo, periodo] {
                mostraImpressao(modulo);
                modulo.publicaDoTrimestre(periodo);
            },
            {}, btnImprimir_);
    } catch (...) {
        // Covers validation and the start of the task; what the worker throws later happens
        // outside this try.
        TrataExcecao(dm_, std::current_exception());
    }
}

void TFrmQuadroGeral::mostraImpressao(TdmQuadroEnsino& modulo) {
    const std::string& codEmp = modulo.TAVO_EMPRESA();
    VerificaAssinaturaPerguntando(dm_, codEmp, [&] { contexto_.extensoes.abreDefineAssina(contexto_, this, codEmp); });
    // The lambdas refer to this call's variables, so they are valid only until it returns.
    MostraVisualizacao(
        modulo.Documento(), modulo.quadro().titulo,
        [&](const report::TextSource& fonte) {
            // The parent is the modal window active at the time of the request, so the origin
            // opens above it and not behind.
            MostraOrigem(modulo.dataSets(), dm_.Conexao, fonte, QApplication::activeModalWidget());
        },
        [&](const std::string& arquivo) { modulo.ExportaPlanilha(arquivo); }, &contexto_.zoomDaVisualizacao);
}

}  // namespace vestrana
