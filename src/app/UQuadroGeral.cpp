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

#include "app/extensoes_modulo.h"
#include "app/janela_origem.h"
#include "app/thread_interface.h"
#include "app/trata_excecao.h"
#include "app/visualizacao_relatorio.h"
#include "base/errors.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/config/opcao_quadro2.h"
#include "reports/modulos_relatorio.h"
#include "signatures/pergunta_assinatura.h"

namespace vestrana {

namespace {

constexpr const char* kIntervaloInvalido = "É Necessário Informar um intervalo Válido!";
constexpr const char* kMascaraData = "00/00/0000;_";

QLineEdit* campoData() {
    auto* campo = new QLineEdit;
    campo->setInputMask(kMascaraData);
    campo->setFixedWidth(100);
    return campo;
}

}  // namespace

const char* const kTrimestres[4] = {
    "1 - Janeiro - Fevereiro - Março",
    "2 - Abril - Maio - Junho",
    "3 - Julho -  Agosto - Setembro",
    "4 - Outubro - Novembro - Dezembro",
};

std::string& TextoVersaoLeiaute() {
    static std::string texto;
    return texto;
}

TFrmQuadroGeral::TFrmQuadroGeral(Tdm& dm, int tag, QWidget* pai) : QDialog(pai), dm_(dm), tag_(tag) {
    setObjectName("FrmQuadroGeral");
    lbTitulo_ = new QLabel;
    lbTitulo_->setObjectName("lbTitulo");
    lbTitulo_->setAlignment(Qt::AlignCenter);
    lbTitulo_->setMinimumHeight(64);
    lbTitulo_->setStyleSheet("background: #1F3A5F; color: white; font-weight: bold; padding: 6px;");

    cbMesRef_ = new QComboBox;
    for (const char* trimestre : kTrimestres) cbMesRef_->addItem(QString::fromUtf8(trimestre));
    cbMesRef_->setCurrentIndex(-1);
    auto* grupoTrimestre = new QGroupBox("Trimestre de Referência");
    (new QVBoxLayout(grupoTrimestre))->addWidget(cbMesRef_);

    evDataIni_ = campoData();
    evDataFim_ = campoData();
    auto* grupoPeriodo = new QGroupBox("Por Período");
    auto* linhaPeriodo = new QHBoxLayout(grupoPeriodo);
    linhaPeriodo->addWidget(evDataIni_);
    linhaPeriodo->addWidget(new QLabel("até"));
    linhaPeriodo->addWidget(evDataFim_);
    linhaPeriodo->addStretch();

    auto* grupoUnidade = new QGroupBox;
    auto* linhaUnidade = new QGridLayout(grupoUnidade);
    grUnid_ = new QButtonGroup(this);
    const char* const unidades[] = {"R$1", "R$1000"};
    for (int i = 0; i < 2; ++i) {
        auto* opcao = new QRadioButton(unidades[i]);
        grUnid_->addButton(opcao, i);
        linhaUnidade->addWidget(opcao, 0, i);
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
    layout->addWidget(grupoPeriodo);
    layout->addWidget(grupoUnidade);
    layout->addLayout(botoes);
    resize(520, 340);

    connect(cbMesRef_, &QComboBox::currentIndexChanged, this, [this] { cbMesRefChange(); });
    connect(btnImprimir_, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmQuadroGeral::~TFrmQuadroGeral() = default;

void TFrmQuadroGeral::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous()) return;
    try {
        FormShow();
    } catch (...) {
        // Shown once the dialog is on screen, as the application's handler would.
        QTimer::singleShot(0, this, [this, erro = std::current_exception()] { TrataExcecao(dm_.ui(), erro); });
    }
}

void TFrmQuadroGeral::FormShow() {
    dm_.AbreCliente();
    const std::string mexer = dm_.cdsCliente.isEmpty() ? std::string() : dm_.cdsCliente.value("MEXER").asString();
    try {
        clienteExercicio_ = std::stoi(mexer);
    } catch (const std::exception&) {
        throw ConversionError("'" + mexer + "' não é um exercício válido (CADCLI.MEXER).");
    }
    const std::string opcao = LeOpcaoQuadro2();
    dm_.TIPOQ2 = opcao.empty() ? "O" : opcao;

    DMQuadroReferencia_.reset();
    const QuadroDefinicao* quadro = QuadroDoCatalogo(tag_);
    if (!quadro) return;
    lbTitulo_->setText(QString::fromStdString(quadro->tituloDialogo).replace("\r\n", "\n"));
    setWindowTitle(QString::fromStdString(quadro->nome()));
    helpTopic_ = quadro->topicoAjuda;
    DMQuadroReferencia_ = CriaModuloRelatorio(dm_, quadro->numero, dm_.Conexao.params().database);
    DMQuadroReferencia_->AcrescentaVersaoLeiaute(TextoVersaoLeiaute());
    DMQuadroReferencia_->registraOrigens = true;
    DMQuadroReferencia_->destinoImpressao = [this](TdmQuadroEnsino& modulo) {
        NaThreadDaInterface([&] {
            const std::string& codEmp = modulo.TAVO_EMPRESA();
            VerificaAssinaturaPerguntando(dm_, codEmp, [&] { Extensoes().abreDefineAssina(dm_, this, codEmp); });
            MostraVisualizacao(modulo.Documento(), modulo.quadro().titulo, [&](const report::TextSource& fonte) {
                MostraOrigem(modulo.dataSets(), dm_.Conexao, fonte, QApplication::activeModalWidget());
            });
        });
    };
    DMQuadroReferencia_->publicacao = Extensoes().publicaAposImpressao;
}

void TFrmQuadroGeral::cbMesRefChange() {
    const QString texto = cbMesRef_->currentText();
    if (texto.isEmpty()) return;
    const int mesFinal = texto.left(1).toInt() * 3;
    if (mesFinal == 0) return;
    const auto data = [](int dia, int mes, int ano) {
        return QString("%1/%2/%3").arg(dia, 2, 10, QChar('0')).arg(mes, 2, 10, QChar('0')).arg(ano, 4, 10, QChar('0'));
    };
    evDataIni_->setText(data(1, mesFinal - 2, clienteExercicio_));
    evDataFim_->setText(data(UltimoDiaMes(mesFinal, clienteExercicio_), mesFinal, clienteExercicio_));
}

void TFrmQuadroGeral::BtnImprimirClick() {
    try {
        const std::string textoIni = evDataIni_->text().toStdString();
        const std::string textoFim = evDataFim_->text().toStdString();
        const auto dataIni = Date::parse(textoIni);
        const auto dataFim = Date::parse(textoFim);
        // A date typed only in part, or one the calendar has not, is as good as none.
        if (!dataIni || !dataFim) {
            dm_.ui().message(kIntervaloInvalido, QApplication::applicationDisplayName().toStdString(),
                             DialogType::Custom);
            evDataIni_->setFocus();
            return;
        }
        if (!DMQuadroReferencia_) throw AppError("Data Module do quadro não instanciado!");
        DMQuadroReferencia_->grUnidIndex = grUnid_->checkedId();
        const std::string mesRef = cbMesRef_->currentText().toStdString();
        TdmQuadroEnsino& modulo = *DMQuadroReferencia_;
        ExecutaForaDaInterface(
            [&] { modulo.imprime(textoIni, textoFim, *dataIni, *dataFim, true, mesRef); });
    } catch (...) {
        TrataExcecao(dm_.ui(), std::current_exception());
    }
}

}  // namespace vestrana
