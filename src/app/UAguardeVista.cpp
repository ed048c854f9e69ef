#include "app/UAguardeVista.h"

#include "app/Intercept.TForm.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace vestrana {

namespace {

TfrmAguardeVista* g_frmAguardeVista = nullptr;

const QColor kVerdeDinheiro(192, 220, 192);

QLabel* rotulo(QWidget* pai, const QRect& lugar, const QString& texto, const QFont& fonte) {
    auto* label = new QLabel(texto, pai);
    label->setGeometry(lugar);
    label->setFont(fonte);
    label->setStyleSheet("color: black; background: transparent;");
    return label;
}

}  // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmAguardeVista");
    setFixedSize(400, 100);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kVerdeDinheiro);
    setPalette(paleta);

    QFont titulo("Tahoma");
    titulo.setBold(true);
    titulo.setPixelSize(16);
    lblCaption_ = rotulo(this, {8, 35, 384, 19}, "Aguarde...", titulo);
    lblCaption_->setAlignment(Qt::AlignCenter);
    QFont mensagem("MS Sans Serif");
    mensagem.setPixelSize(11);
    Lmens1_ = rotulo(this, {81, 56, 298, 17}, "...", mensagem);

    Image1_ = new QLabel(this);
    Image1_->setGeometry(3, 2, 76, 77);
    Image1_->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(64, 64));
    Image1_->setScaledContents(true);

    Progress_ = new QProgressBar(this);
    Progress_->setGeometry(0, 100 - 17, 400, 17);
    Progress_->hide();

    btnCancelar_ = new QPushButton("Cancelar", this);
    btnCancelar_->setObjectName("btnCancelar");
    btnCancelar_->setGeometry(312, 6, 80, 24);
    btnCancelar_->hide();
    connect(btnCancelar_, &QPushButton::clicked, this, [this] {
        btnCancelar_->setEnabled(false);
        Lmens1_->setText("Cancelando...");
        if (cancela_) cancela_();
    });

    if (const QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    g_frmAguardeVista = this;
}

TfrmAguardeVista::~TfrmAguardeVista() {
    // Freed while up: no hide event follows.
    if (isVisible()) QApplication::restoreOverrideCursor();
    if (g_frmAguardeVista == this) g_frmAguardeVista = nullptr;
}

TfrmAguardeVista* TfrmAguardeVista::atual() { return g_frmAguardeVista; }

void TfrmAguardeVista::defineMensagem(const QString& texto) {
    // Once cancelling, what the task still posts would hide that it stops.
    if (!btnCancelar_->isHidden() && !btnCancelar_->isEnabled()) return;
    Lmens1_->setText(texto);
}

void TfrmAguardeVista::defineCancelamento(std::function<void()> cancela) {
    cancela_ = std::move(cancela);
    btnCancelar_->setEnabled(true);
    btnCancelar_->setVisible(static_cast<bool>(cancela_));
}

void TfrmAguardeVista::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress_->hide();
    DoShow(*this, "TfrmAguardeVista", {});  // a class that reports no page view
    // Painted now; no events are handled here: the computations run on a
    // worker while the event loop keeps painting, and what they chain after
    // the wait (closing it, the preview) must not run inside this show.
    repaint();
}

void TfrmAguardeVista::hideEvent(QHideEvent* evento) {
    QApplication::restoreOverrideCursor();
    QWidget::hideEvent(evento);
}

// Img: a soft band behind the texts.
void TfrmAguardeVista::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, kVerdeDinheiro.lighter(112));
    fundo.setColorAt(1, kVerdeDinheiro.darker(108));
    pintor.fillRect(rect(), fundo);
    pintor.setPen(kVerdeDinheiro.darker(140));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vestrana
