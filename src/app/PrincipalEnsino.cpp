/*
 * Builds the module's main window: menu, top band, side bar, document area and status bar are
 * assembled in the constructor, and data that needs the database is loaded at the first showing.
 * The side bar's buttons create a window and pass it to abreNaArea, which closes the active one
 * first, so the area normally shows a single maximised window. The exit button closes that window
 * and, when there is none, the main one. The context and its data module are held by reference and
 * must outlive the window.
 */
#include "app/PrincipalEnsino.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/UAnexoimprime.h"
#include "app/UParametros.h"
#include "app/UQuadroGeral.h"
#include "app/janela_evolucao.h"
#include "app/trata_excecao.h"
#include "base/environment.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/acerta_contas_bancaria.h"
#include "reports/modulos_relatorio.h"

namespace vestrana {

namespace {

// Holds UTF-8 bytes, hence the fromUtf8 wherever it is used. FormShow builds the longer title from
// it again instead of appending to the current one.
constexpr const char* kCaptionInicial = "Módulo de Ensino - {PCASP}";

struct Painel {
    int largura;
    bool centrado;
};
// One entry per status panel, from left to right; montaStatus and the `paineis_` array rely on
// there being five.
const Painel kPaineis[5] = {{127, true}, {300, false}, {150, false}, {120, true}, {50, false}};

// The top band's artwork: the module's name over a band of the suite's colours.
class FaixaSuperior : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Everything is drawn from the current width, so the gradient follows a resize. The large name
    // starts at 20 and the description at 150, and both rectangles end short of the right edge,
    // where the layout puts the exit button.
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        QLinearGradient fundo(0, 0, width(), 0);
        fundo.setColorAt(0, QColor(31, 58, 95));
        fundo.setColorAt(1, QColor(70, 120, 160));
        pintor.fillRect(rect(), fundo);
        pintor.setPen(Qt::white);
        QFont fonte = font();
        fonte.setPixelSize(24);
        fonte.setBold(true);
        pintor.setFont(fonte);
        pintor.drawText(QRect(20, 0, width() - 80, height()), Qt::AlignVCenter, "Vestrana");
        fonte.setPixelSize(13);
        fonte.setBold(false);
        pintor.setFont(fonte);
        pintor.drawText(QRect(150, 0, width() - 200, height()), Qt::AlignVCenter,
                        "Módulo de Ensino — Demonstrativos AUDESP");
    }
};

}  // namespace

TFrmPrincipalEnsino::TFrmPrincipalEnsino(ContextoJanelas& contexto, QStringList argumentos, QWidget* pai)
    : QMainWindow(pai), contexto_(contexto), dm_(contexto.dm), argumentos_(std::move(argumentos)) {
    setObjectName("FrmPrincipalEnsino");
    setWindowTitle(QString::fromUtf8(kCaptionInicial));
    // Created before the layouts below, which take it as the stretching part of the body. It has
    // no parent yet and gets one through the central widget.
    mdi_ = new QMdiArea;
    mdi_->setBackground(QColor(236, 240, 236));
    montaMenu();

    auto* centro = new QWidget;
    auto* grade = new QVBoxLayout(centro);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    grade->addWidget(montaFaixaSuperior());
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    corpo->addWidget(montaBarraLateral());
    corpo->addWidget(mdi_, 1);
    grade->addLayout(corpo, 1);
    setCentralWidget(centro);
    montaStatus();
    resize(1280, 800);
}

void TFrmPrincipalEnsino::montaMenu() {
    QMenu* menu = menuBar()->addMenu("     Configurações e Parâmetros    ");
    acaoQuadro2_ = menu->addAction("     Configuração para o Quadro 2    ");
    connect(acaoQuadro2_, &QAction::triggered, this, [this] {
        // The dialog lives on the stack because exec returns only once it is closed.
        TfrmParamentros parametros(this);
        parametros.exec();
    });
    AcDefineAssina_ = menu->addAction("     Configurar Assinaturas");
    AcDefineAssina_->setObjectName("AcDefineAssina");
    connect(AcDefineAssina_, &QAction::triggered, this,
            [this] { contexto_.extensoes.abreDefineAssina(contexto_, this, ""); });
}

QWidget* TFrmPrincipalEnsino::montaBarraLateral() {
    auto* barra = new QWidget;
    barra->setObjectName("barraLateral");
    barra->setFixedWidth(125);  // laid out once at 125 and then at 127, as the bar expects
    auto* grupo = new QGroupBox("Ensino");
    auto* layoutGrupo = new QVBoxLayout(grupo);
    // The side bar's buttons: a large icon over the text.
    const auto botao = [&](const QString& texto, QStyle::StandardPixmap icone, auto clique) {
        auto* novo = new QToolButton;
        novo->setText(texto);
        novo->setIcon(style()->standardIcon(icone));
        novo->setIconSize({32, 32});
        novo->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        novo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        novo->setAutoRaise(true);
        // With `this` as the context object, the connection ends with the window and the click
        // never reaches a destroyed one.
        connect(novo, &QToolButton::clicked, this, clique);
        layoutGrupo->addWidget(novo);
        return novo;
    };
    // The ampersand makes the next letter the keyboard shortcut, so D and E must stay distinct
    // within the window.
    btnAnexos_ = botao("&Demonstrativos", QStyle::SP_FileDialogDetailedView, [this] { btnAnexosClick(); });
    btnEvolucao_ = botao("&Evolução do\nExercício", QStyle::SP_FileDialogContentsView, [this] { btnEvolucaoClick(); });
    btnEvolucao_->setObjectName("btnEvolucao");
    auto* layout = new QVBoxLayout(barra);
    layout->setContentsMargins(2, 2, 2, 2);
    layoutGrupo->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grupo);
    layout->addStretch();
    barra->setFixedWidth(127);
    return barra;
}

QWidget* TFrmPrincipalEnsino::montaFaixaSuperior() {
    auto* faixa = new FaixaSuperior;
    faixa->setFixedHeight(68);
    auto* layout = new QHBoxLayout(faixa);
    layout->addStretch();
    auto* sair = new QToolButton;
    sair->setObjectName("SpeedButton1");
    sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sair->setIconSize({32, 32});
    sair->setToolTip("Sair");
    sair->setAutoRaise(true);
    connect(sair, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    layout->addWidget(sair);
    return faixa;
}

void TFrmPrincipalEnsino::montaStatus() {
    for (int i = 0; i < 5; ++i) {
        paineis_[i] = new QLabel;
        // The designed widths are minimums: a longer entity or user name widens its panel.
        paineis_[i]->setMinimumWidth(kPaineis[i].largura);
        paineis_[i]->setFrameShape(QFrame::StyledPanel);
        if (kPaineis[i].centrado) paineis_[i]->setAlignment(Qt::AlignCenter);
        // The status bar becomes the label's parent and frees it; `paineis_` only points to it.
        statusBar()->addWidget(paineis_[i]);
    }
    // This text is fixed, while FormShow fills panels 1 to 3 once the client data is open.
    paineis_[4]->setText("Vorantis");
}

void TFrmPrincipalEnsino::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Qt sends this event at every showing, for instance after the window is hidden and shown
    // again, but the start-up work must run once. The flag is set before FormShow, so a failure
    // there is reported once and not repeated.
    if (mostrada_) return;
    mostrada_ = true;
    try {
        FormShow();
    } catch (...) {
        TrataExcecao(dm_, std::current_exception());
    }
}

void TFrmPrincipalEnsino::FormShow() {
    // The folder and the file name are joined without a separator. When the file does not exist,
    // the window keeps its initial title.
    const QFileInfo executavel(QString::fromStdString(Environment::current().executableFolder() + "Vestrana2026.exe"));
    if (executavel.exists()) {
        const QLocale local;
        setWindowTitle(QString::fromUtf8(kCaptionInicial) + " - Atualizado dia " +
                       local.toString(executavel.lastModified().date(), QLocale::ShortFormat) + " " +
                       local.toString(executavel.lastModified().time(), QLocale::LongFormat) + " - Versão : " +
                       QString::fromStdString(VersaoArquivo()));
    }
    // Opens the client data that the next lines read; with no record the entity panel is left
    // blank.
    dm_.AbreCliente();
    paineis_[1]->setText(dm_.cdsCliente.isEmpty() ? QString()
                                                   : QString::fromStdString(dm_.cdsCliente.value("CLNT1").asString()));
    // Index 3 is the third argument after the executable's path. QStringList::value gives an empty
    // string when the list is shorter, so the panel then reads just "Usuário: ".
    paineis_[2]->setText("Usuário: " + argumentos_.value(3));
    paineis_[3]->setText(QString::fromStdString("Versão: " + VersaoArquivo()));
    contexto_.versaoLeiaute = kVersaoLeiauteEnsino;
}

void TFrmPrincipalEnsino::btnAnexosClick() {
    try {
        // The adjustment runs only when some pair lacks a bank account, and it comes before the
        // catalogue is created. If the check or the adjustment throws, the error is shown and the
        // catalogue does not open.
        if (!ParesSemContaBancaria(dm_.Conexao).empty()) contexto_.extensoes.ACERTA_CONTAS_BANCARIA(dm_);
    } catch (...) {
        TrataExcecao(dm_, std::current_exception());
        return;
    }
    abreNaArea(new TFrmImprime(contexto_));
}

void TFrmPrincipalEnsino::btnEvolucaoClick() {
    auto* evolucao = new JanelaEvolucao(contexto_);
    // The window is placed in the area before its calculation starts, so it already has its parent
    // and size.
    abreNaArea(evolucao);
    evolucao->calcula();
}

QWidget* TFrmPrincipalEnsino::janelaNaArea() const {
    // The area's front window even when the application is not the active one.
    const QList<QMdiSubWindow*> janelas = mdi_->subWindowList(QMdiArea::StackingOrder);
    return janelas.isEmpty() ? nullptr : janelas.last()->widget();
}

void TFrmPrincipalEnsino::abreNaArea(QWidget* conteudo) {
    // The active window is asked to close before the new one is added; a hidden one is left alone.
    if (QMdiSubWindow* ativa = mdi_->activeSubWindow(); ativa && ativa->isVisible()) ativa->close();
    // Painting is held back so that the new window is not seen at its small initial size before it
    // is maximised. It must be enabled again, or the whole main window would stop repainting.
    setUpdatesEnabled(false);
    QMdiSubWindow* janela = mdi_->addSubWindow(conteudo, Qt::FramelessWindowHint);
    // Closing then frees the subwindow together with `conteudo`, its child. Callers therefore pass
    // a window made with new and do not delete it.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalEnsino::SpeedButton1Click() {
    // With a visible window in front, the first click closes only that one and the main window
    // stays open.
    if (QMdiSubWindow* ativa = mdi_->activeSubWindow(); ativa && ativa->isVisible()) {
        ativa->close();
        return;
    }
    close();
}

}  // namespace vestrana
