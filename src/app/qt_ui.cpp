/*
 * Shows the module's messages, questions and wait window with Qt widgets. Message and question
 * boxes take the same steps: carriage returns become newlines, the label is widened to its longest
 * line, and a modal exec() returns once the user answers. The wait window instead lives in
 * aguarde_ from showWait to hideWait, without blocking the caller. The cancel action is kept apart
 * in cancela_, so it may be offered before or after that window opens.
 */
#include "app/qt_ui.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include "app/TAVO.MessageDlgHTML.Util.h"
#include "app/UAguardeVista.h"

namespace vestrana {

namespace {

QMessageBox::Icon iconeDaCaixa(DialogType tipo) {
    switch (tipo) {
        case DialogType::Warning: return QMessageBox::Warning;
        case DialogType::Error: return QMessageBox::Critical;
        case DialogType::Confirmation: return QMessageBox::Question;
        case DialogType::Information: return QMessageBox::Information;
        case DialogType::Custom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The module's texts break lines with a carriage return.
QString textoDaCaixa(const std::string& texto) {
    // Pairs go first: replacing the lone carriage return first would turn each pair into two line
    // breaks.
    return QString::fromStdString(texto).replace("\r\n", "\n").replace('\r', '\n');
}

QMessageBox::StandardButton botao(Answer resposta) {
    switch (resposta) {
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Ok: return QMessageBox::Ok;
    }
    return QMessageBox::Ok;
}

// The module's sentences each on one line, as far as the screen allows: the
// standard box wraps them at a narrow width of its own.
void larguraDasFrases(QMessageBox& caixa) {
    // Qt's own object name for the label that holds the text; when it is not found, the box keeps
    // its standard width.
    auto* rotulo = caixa.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (rotulo == nullptr) return;
    rotulo->ensurePolished();  // measured in the font it will show
    const QFontMetrics medida(rotulo->font());
    int maior = 0;
    for (const QString& linha : rotulo->text().split(QLatin1Char('\n')))
        maior = std::max(maior, medida.horizontalAdvance(linha));
    // The box wraps its label at a width of its own: a character to spare.
    maior += 2 * rotulo->margin() + medida.averageCharWidth();
    const QScreen* tela = caixa.screen();
    // On a screen with 1920 pixels available the limit is 1536; with no screen known, the text
    // sets its own limit and does not wrap.
    const int limite = tela != nullptr ? tela->availableGeometry().width() * 4 / 5 : maior;
    if (maior <= limite) {
        rotulo->setWordWrap(false);
        rotulo->setMinimumWidth(maior);
    } else {
        // Word wrap stays as the box set it, so longer lines break near the limit instead of
        // running off the screen.
        rotulo->setMinimumWidth(limite);
    }
}

}  // namespace

// Defined here, where TfrmAguardeVista is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
QtUi::QtUi() = default;
QtUi::~QtUi() = default;

void QtUi::message(const std::string& text, const std::string& title, DialogType type) {
    QMessageBox caixa(iconeDaCaixa(type), QString::fromStdString(title), textoDaCaixa(text), QMessageBox::Ok,
                      QApplication::activeWindow());
    larguraDasFrases(caixa);
    caixa.exec();
}

void QtUi::showHtml(const std::string& html, DialogType type) { TTAVOMsgDlgHTMLUtil::Show(html, type); }

Answer QtUi::ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) {
    const QMessageBox::StandardButtons botoes = buttons == Buttons::YesNo      ? QMessageBox::Yes | QMessageBox::No
                                                : buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                               : QMessageBox::Ok;
    QMessageBox caixa(QMessageBox::Question, QString::fromStdString(title), textoDaCaixa(text), botoes,
                      QApplication::activeWindow());
    caixa.setDefaultButton(botao(defaultAnswer));
    larguraDasFrases(caixa);
    // Esc or the close button counts as the box's escape button: No for Yes/No, Cancel for
    // OK/Cancel, OK when it stands alone.
    switch (caixa.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: return Answer::Ok;
    }
}

void QtUi::showWait(const std::string& text) {
    aguarde_ = std::make_unique<TfrmAguardeVista>();
    aguarde_->defineMensagem(QString::fromStdString(text));
    // An action offered before the window existed, as TarefaJanela does, reaches it here.
    aguarde_->defineCancelamento(cancela_);
    aguarde_->show();
}

void QtUi::hideWait() { aguarde_.reset(); }

void QtUi::progress(const std::string& step) {
    if (aguarde_) aguarde_->defineMensagem(QString::fromStdString(step));
}

// An empty function withdraws the offer, also for wait windows shown later.
void QtUi::offerCancel(std::function<void()> cancel) {
    cancela_ = std::move(cancel);
    if (aguarde_) aguarde_->defineCancelamento(cancela_);
}

}  // namespace vestrana
