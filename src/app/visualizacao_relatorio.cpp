/*
 * Previews a finished report document one page at a time and offers printing, PDF and spreadsheet
 * export. Changes of page, zoom or, for the fitted zooms, window size end in desenha, which works
 * out a resolution, renders the current page as an image and sizes the sheet to it. The resolution
 * is kept in dpi_, because a double click on the sheet is turned back into page millimetres with
 * it to find the text under the pointer.
 */
#include "app/visualizacao_relatorio.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogo_impressao.h"
#include "reports/engine/image_exporter.h"
#include "reports/engine/printer_output.h"
#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana {

namespace {

struct OpcaoZoom {
    const char* texto;
    VisualizacaoRelatorio::Zoom zoom;
    int percentual;
};

// A position in this table is also the combo box's index and the number lembraZoom keeps, so
// reordering the entries changes what a remembered choice means. The 0 of the fitted zooms has no
// effect: desenha replaces the resolution computed from it.
const OpcaoZoom kZooms[] = {
    {"Página inteira", VisualizacaoRelatorio::Zoom::PaginaInteira, 0},
    {"Largura da página", VisualizacaoRelatorio::Zoom::LarguraPagina, 0},
    {"50 %", VisualizacaoRelatorio::Zoom::Percentual, 50},
    {"75 %", VisualizacaoRelatorio::Zoom::Percentual, 75},
    {"100 %", VisualizacaoRelatorio::Zoom::Percentual, 100},
    {"150 %", VisualizacaoRelatorio::Zoom::Percentual, 150},
    {"200 %", VisualizacaoRelatorio::Zoom::Percentual, 200},
};

constexpr double kDpiTela = 96.0;
constexpr int kMargemFolha = 16;

}  // namespace

VisualizacaoRelatorio::VisualizacaoRelatorio(report::Document documento, const QString& titulo, QWidget* pai)
    : QDialog(pai), documento_(std::move(documento)) {
    setObjectName("VisualizacaoRelatorio");
    setWindowTitle(titulo);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    const auto botao = [this](const QString& texto, auto acao) {
        auto* b = new QToolButton;
        b->setText(texto);
        connect(b, &QToolButton::clicked, this, acao);
        return b;
    };
    numeroPagina_ = new QSpinBox;
    // Pages count from 1 here and from 0 in pagina_; an empty document still gets the valid range
    // 1 to 1.
    numeroPagina_->setRange(1, std::max(1, paginas()));
    totalPaginas_ = new QLabel(QString("de %1").arg(paginas()));
    escolhaZoom_ = new QComboBox;
    for (const OpcaoZoom& opcao : kZooms) escolhaZoom_->addItem(QString::fromUtf8(opcao.texto));
    // The figures are read at the page's width; the whole page is a choice.
    escolhaZoom_->setCurrentIndex(1);

    auto* barra = new QHBoxLayout;
    barra->addWidget(botao("Imprimir...", [this] { imprime(); }));
    barra->addWidget(botao("Exportar PDF...", [this] { exportaComDialogo(); }));
    botaoPlanilha_ = botao("Exportar Planilha...", [this] { exportaPlanilhaComDialogo(); });
    botaoPlanilha_->setObjectName("ExportarPlanilha");
    botaoPlanilha_->setVisible(false);
    barra->addWidget(botaoPlanilha_);
    barra->addSpacing(16);
    barra->addWidget(botao("|<", [this] { vaiParaPagina(0); }));
    barra->addWidget(botao("<", [this] { vaiParaPagina(pagina_ - 1); }));
    barra->addWidget(new QLabel("Página"));
    barra->addWidget(numeroPagina_);
    barra->addWidget(totalPaginas_);
    barra->addWidget(botao(">", [this] { vaiParaPagina(pagina_ + 1); }));
    barra->addWidget(botao(">|", [this] { vaiParaPagina(paginas() - 1); }));
    barra->addSpacing(16);
    barra->addWidget(new QLabel("Zoom"));
    barra->addWidget(escolhaZoom_);
    barra->addStretch();
    auto* fechar = new QPushButton("Fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    barra->addWidget(fechar);

    folha_ = new QLabel;
    folha_->setAlignment(Qt::AlignCenter);
    folha_->installEventFilter(this);
    rolagem_ = new QScrollArea;
    rolagem_->setWidget(folha_);
    rolagem_->setAlignment(Qt::AlignCenter);
    rolagem_->setBackgroundRole(QPalette::Dark);
    // The fitted zooms follow the area the page is shown in, once laid out.
    rolagem_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(rolagem_);
    resize(1100, 800);

    connect(numeroPagina_, &QSpinBox::valueChanged, this, [this](int n) { vaiParaPagina(n - 1); });
    connect(escolhaZoom_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        if (zoomLembrado_) *zoomLembrado_ = i;
        defineZoom(kZooms[i].zoom, kZooms[i].percentual);
    });
    desenha();
}

// Out-of-range pages are clamped, so the arrow buttons need no checks: on page 0, "<" asks for -1,
// gets 0 and nothing is redrawn. The null-image test lets a page through when none has been drawn
// yet.
void VisualizacaoRelatorio::vaiParaPagina(int pagina) {
    pagina = std::clamp(pagina, 0, std::max(0, paginas() - 1));
    if (pagina == pagina_ && !imagem_.isNull()) return;
    pagina_ = pagina;
    desenha();
}

void VisualizacaoRelatorio::defineZoom(Zoom zoom, int percentual) {
    zoom_ = zoom;
    percentual_ = percentual;
    desenha();
}

void VisualizacaoRelatorio::desenha() {
    if (documento_.pages.empty()) return;
    const QSize area = rolagem_->viewport()->size() - QSize(kMargemFolha, kMargemFolha);
    const double larguraPol = documento_.setup.width() / 25.4;
    const double alturaPol = documento_.setup.height() / 25.4;
    // Page sizes are in millimetres, 25.4 to the inch. At 150 % the resolution is 96 * 150 / 100 =
    // 144 dpi; fitting a 210 mm page (8.27 in) to an area 1000 pixels wide gives about 121 dpi.
    double dpi = kDpiTela * percentual_ / 100.0;
    if (zoom_ == Zoom::LarguraPagina) dpi = area.width() / larguraPol;
    // The smaller ratio wins, so neither side of the page overflows the area.
    if (zoom_ == Zoom::PaginaInteira) dpi = std::min(area.width() / larguraPol, area.height() / alturaPol);
    // A floor keeps the resolution positive even when the view is smaller than the margin taken
    // from it, which makes the area negative.
    dpi_ = std::max(dpi, 10.0);
    imagem_ = report::ImageExporter(dpi_).render(documento_, pagina_);
    folha_->setPixmap(QPixmap::fromImage(imagem_));
    folha_->resize(imagem_.size());
    // Blocked so that writing the page number does not come back through valueChanged to
    // vaiParaPagina.
    const QSignalBlocker bloqueio(numeroPagina_);
    numeroPagina_->setValue(pagina_ + 1);
}

// Takes a point in page millimetres and hands the source of the data text found there to
// aoEscolherValor. True means a text was found, even when no handler is set.
bool VisualizacaoRelatorio::escolheValorEm(double xMm, double yMm) {
    if (documento_.pages.empty()) return false;
    const report::TextItem* texto = report::dataTextAt(documento_.pages[pagina_], xMm, yMm);
    if (!texto) return false;
    if (aoEscolherValor) aoEscolherValor(*texto->source);
    return true;
}

bool VisualizacaoRelatorio::eventFilter(QObject* objeto, QEvent* evento) {
    // A percentage zoom does not depend on the view's size and keeps its image. The resize event
    // is still passed on below.
    if (objeto == rolagem_->viewport() && evento->type() == QEvent::Resize && zoom_ != Zoom::Percentual) desenha();
    if (objeto == folha_ && evento->type() == QEvent::MouseButtonDblClick) {
        // The sheet is as large as the page's image: its pixels are the page's.
        const QPointF ponto = static_cast<QMouseEvent*>(evento)->position();
        // At 144 dpi, a click 288 pixels from the left edge is 288 / 144 * 25.4 = 50.8 mm into the
        // page.
        escolheValorEm(ponto.x() / dpi_ * 25.4, ponto.y() / dpi_ * 25.4);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void VisualizacaoRelatorio::exportaPDF(const QString& arquivo) const {
    TdmQuadroEnsino::GravaPDF(documento_, arquivo.toStdString());
}

void VisualizacaoRelatorio::exportaComDialogo() {
    const QString arquivo = QFileDialog::getSaveFileName(this, "Exportar para PDF", windowTitle() + ".pdf",
                                                         "Documento PDF (*.pdf)");
    // A cancelled dialog gives an empty name, and nothing is written.
    if (!arquivo.isEmpty()) exportaPDF(arquivo);
}

void VisualizacaoRelatorio::lembraZoom(int& escolha) {
    // Done before the pointer is stored, so restoring does not write back. An index outside the
    // list, such as -1, leaves the zoom as it is. Later choices are written straight into escolha,
    // which must therefore outlive the window's use.
    if (escolha >= 0 && escolha < escolhaZoom_->count()) escolhaZoom_->setCurrentIndex(escolha);
    zoomLembrado_ = &escolha;
}

void VisualizacaoRelatorio::permiteExportarPlanilha(std::function<void(const std::string&)> grava) {
    gravaPlanilha_ = std::move(grava);
    // An empty function hides the button again.
    botaoPlanilha_->setVisible(static_cast<bool>(gravaPlanilha_));
}

void VisualizacaoRelatorio::exportaPlanilhaComDialogo() {
    const QString arquivo = QFileDialog::getSaveFileName(this, "Exportar Planilha", windowTitle() + ".xlsx",
                                                         "Planilha do Excel (*.xlsx)");
    if (!arquivo.isEmpty()) exportaPlanilha(arquivo);
}

void VisualizacaoRelatorio::imprime() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(windowTitle());
    DialogoImpressao dialogo(&impressora, this);
    dialogo.setMinMax(1, static_cast<int>(documento_.pages.size()));
    if (dialogo.exec() != QDialog::Accepted) return;
    report::PrinterOutput(impressora).print(documento_);
}

// Runs the preview modally on its own copy of the document and returns when it is closed. An empty
// gravaPlanilha leaves the spreadsheet button hidden, and a null zoomLembrado leaves the zoom
// unremembered; otherwise that number holds the last choice on return.
void MostraVisualizacao(const report::Document& documento, const std::string& titulo,
                        std::function<void(const report::TextSource&)> aoEscolherValor,
                        std::function<void(const std::string&)> gravaPlanilha, int* zoomLembrado) {
    VisualizacaoRelatorio visualizacao(documento, QString::fromStdString(titulo));
    visualizacao.aoEscolherValor = std::move(aoEscolherValor);
    if (gravaPlanilha) visualizacao.permiteExportarPlanilha(std::move(gravaPlanilha));
    if (zoomLembrado) visualizacao.lembraZoom(*zoomLembrado);
    visualizacao.setWindowState(Qt::WindowMaximized);
    visualizacao.exec();
}

}  // namespace vestrana
