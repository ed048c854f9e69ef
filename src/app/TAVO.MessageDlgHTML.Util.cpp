/*
 * Shows an HTML message in a dialog whose size is guessed from the markup. EstimaLinhasHtml turns
 * counts of certain tags into a number of lines, TamanhoDialogo turns that into width and height
 * within the screen, and DocumentoHtml completes a fragment into a full page. Cria joins the three
 * and builds the dialog, and Show runs it modally.
 */
#include "app/TAVO.MessageDlgHTML.Util.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "data/mostra_mensagem.h"

namespace vestrana {

namespace {

// Counts occurrences that do not overlap, resuming the search after each match. `trecho` must not
// be empty, or the search would never move forward.
int conta(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + trecho.size())) ++n;
    return n;
}

// Nearest integer, halves to the even one (the default rounding mode).
int arredondaPar(double valor) { return static_cast<int>(std::nearbyint(valor)); }

struct Peso {
    const char* marca;
    double fator;     // count × fator
    bool arredonda;   // the product is rounded
};

// The marks are matched as literal text, case included, so "<br />" or "</P>" adds nothing.
// Matching is also by prefix: "padding: 50" counts under "padding: 5". The factors without
// rounding are whole numbers, so the plain cast to int in EstimaLinhasHtml loses nothing.
const Peso kPesos[] = {
    {"<br/>", 1, false},         {"<br>", 1, false},          {"</tr>", 1, false},
    {"<hr/>", 2, false},         {"<hr>", 2, false},          {"</ul>", 2, false},
    {"</ol>", 2, false},         {"</p>", 2, false},          {"</table>", 2, false},
    {"</li>", 0.5, true},        {"padding: 5", 0.5, true},   {"padding: 10", 1, false},
    {"padding-top:", 0.5, true}, {"padding-bottom:", 0.5, true}, {"</h1>", 2 * 2.5, true},
    {"</h2>", 2 * 1.6, true},    {"</h3>", 2 * 1.5, true},    {"</h4>", 2 * 1.1, true},
    {"</h5>", 2, false},
};

const char* const kCabecalho[] = {
    "<!DOCTYPE html>",
    "<html lang=\"pt-br\">",
    "<head>",
    "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">",
    "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">",
    "    <title>Mensagem</title>",
    "    <style>",
    "        * {",
    "            font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif;",
    "            font-size: small",
    "        }",
    "    </style>",
    "</head>",
    "<body>",
};

QStyle::StandardPixmap icone(DialogType tipo) {
    switch (tipo) {
        case DialogType::Warning: return QStyle::SP_MessageBoxWarning;
        case DialogType::Error: return QStyle::SP_MessageBoxCritical;
        case DialogType::Confirmation: return QStyle::SP_MessageBoxQuestion;
        default: return QStyle::SP_MessageBoxInformation;
    }
}

}  // namespace

// Rounding applies to a mark's total, not to each occurrence: one "</li>" gives 0.5 and rounds to
// 0, three give 1.5 and round to 2, five give 2.5 and also round to 2. A body with one "</p>", one
// "</ul>" and one "</li>" is estimated at 2 + 2 + 0 = 4 lines. Plain text without these marks
// gives 0.
int EstimaLinhasHtml(const std::string& corpo) {
    int linhas = 0;
    for (const Peso& peso : kPesos) {
        const double valor = conta(corpo, peso.marca) * peso.fator;
        linhas += peso.arredonda ? arredondaPar(valor) : static_cast<int>(valor);
    }
    return linhas;
}

std::string DocumentoHtml(const std::string& corpo) {
    // A body that already has this exact tag is taken as a full page and returned unchanged, so it
    // does not get the style block.
    if (corpo.find("<body>") != std::string::npos) return corpo;
    std::string documento;
    for (const char* linha : kCabecalho) documento += std::string(linha) + "\r\n";
    return documento + corpo + "</body>\r\n</html>";
}

TamanhoDialogoHtml TamanhoDialogo(int linhas, int alturaUtil) {
    TamanhoDialogoHtml tamanho;
    // Each line takes 25 pixels over a base of 50, and never less than 150 in all: 4 lines give
    // 520 x 150, 6 give 570 x 200 and 10 give 700 x 300.
    tamanho.altura = std::max(linhas * 25 + 50, 150);
    tamanho.largura = linhas >= 10 ? 700 : linhas > 5 ? 570 : linhas >= 4 ? 520 : 470;
    // A message too tall for the screen gets the widest format and the height limit. With 1000
    // usable pixels, 40 lines would need 1050, so the dialog becomes 900 x 950 and the browser
    // scrolls.
    if (tamanho.altura > alturaUtil - 50) {
        tamanho.largura = 900;
        tamanho.altura = alturaUtil - 50;
    }
    return tamanho;
}

// The caller owns the returned dialog unless `pai` is given, since a Qt parent also deletes its
// children. The unique_ptr frees it if something throws before the release at the end.
QDialog* TTAVOMsgDlgHTMLUtil::Cria(const std::string& corpo, DialogType tipo, QWidget* pai) {
    auto dialogo = std::make_unique<QDialog>(pai);
    dialogo->setObjectName("TTAVOMsgDlgHTMLUtil");
    dialogo->setWindowTitle(QString::fromStdString(TituloDialogo(tipo)));

    auto* imagem = new QLabel;
    imagem->setPixmap(dialogo->style()->standardIcon(icone(tipo)).pixmap(32, 32));
    imagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imagem->setFixedWidth(50);
    imagem->setStyleSheet("background: white;");

    auto* navegador = new QTextBrowser;
    navegador->setObjectName("navegador");
    navegador->setOpenExternalLinks(true);
    navegador->setHtml(QString::fromStdString(DocumentoHtml(corpo)));

    auto* ok = new QPushButton("&OK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialogo.get(), &QDialog::accept);
    auto* rodape = new QWidget;
    rodape->setFixedHeight(40);
    auto* layoutRodape = new QHBoxLayout(rodape);
    layoutRodape->addStretch();
    layoutRodape->addWidget(ok);
    layoutRodape->addStretch();

    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(0, 0, 0, 0);
    meio->addWidget(imagem);
    meio->addWidget(navegador);
    auto* layout = new QVBoxLayout(dialogo.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(meio);
    layout->addWidget(rodape);

    const QScreen* tela = QApplication::primaryScreen();
    // Without a screen the size is computed for 1000 pixels and the dialog is not moved.
    const int alturaUtil = tela ? tela->availableGeometry().height() : 1000;
    const TamanhoDialogoHtml tamanho = TamanhoDialogo(EstimaLinhasHtml(corpo), alturaUtil);
    // The size is set before the move, because centring uses the dialog's own rectangle.
    dialogo->resize(tamanho.largura, tamanho.altura);
    if (tela) dialogo->move(tela->availableGeometry().center() - dialogo->rect().center());
    return dialogo.release();
}

// Blocks until the dialog is closed and returns 0 however that happens, so the result tells the
// caller nothing about the user's choice.
int TTAVOMsgDlgHTMLUtil::Show(const std::string& corpo, DialogType tipo) {
    std::unique_ptr<QDialog> dialogo(Cria(corpo, tipo));
    dialogo->exec();
    return 0;
}

}  // namespace vestrana
