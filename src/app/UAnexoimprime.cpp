/*
 * Shows the catalogue of quadros as a list whose row order doubles as the key: the index of the
 * ticked row goes to TFrmQuadroGeral as its tag. A mouse release on the list is caught by the
 * event filter and queued; ListView1Click then ticks the row, runs the period dialog modally and
 * clears the ticks for the next click. Below the list stand a link to the download page, built
 * from the settings, and a button that opens the check before signing on the same data module.
 */
#include "app/UAnexoimprime.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include "app/UQuadroGeral.h"
#include "app/contexto_janelas.h"
#include "app/janela_conferencia.h"
#include "data/config/configuracao_implantacao.h"
#include "quadros/catalogo_quadros.h"

namespace vestrana {

namespace {

constexpr const char* kTextoLink =
    "Clique aqui para abrir página de download da Planilha disponibilizada no site da AUDESP [Demonstrativo do "
    "Ensino - 2025] - LAYOUT 2026 ainda não foi disponibilizado pelo Audesp";
constexpr const char* kCaminhoDownload =
    "/audesp/documentacao/demonstrativos-audesp-modelos-e-metodologias-calculo-lrf-2025";

struct Coluna {
    const char* titulo;
    int largura;
};
const Coluna kColunas[] = {{"Nº", 70}, {"QUADRO", 100}, {"DEMONSTRATIVO", 520}};

}  // namespace

// The setting must hold a bare host name, since the scheme is put before it and kCaminhoDownload
// after it; with no setting the default host is used.
QString EnderecoPaginaDownload() {
    const std::string host =
        LeConfiguracaoImplantacao({"VESTRANA_SITE_TRIBUNAL", "tribunal", "site"}).value_or("www.tce.sp.gov.br");
    return QString::fromStdString("https://" + host + kCaminhoDownload);
}

TFrmImprime::TFrmImprime(ContextoJanelas& contexto, QWidget* pai) : QWidget(pai), contexto_(contexto) {
    setObjectName("FrmImprime");
    // Closing the widget deletes it, so it must be created on the heap and not used after the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Relação de Quadros do Ensino");

    ListView1_ = new QTreeWidget;
    ListView1_->setObjectName("ListView1");
    ListView1_->setRootIsDecorated(false);
    ListView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setCursor(Qt::PointingHandCursor);
    ListView1_->viewport()->setCursor(Qt::PointingHandCursor);
    ListView1_->setFont(QFont("Bookman Old Style", 12));
    ListView1_->setColumnCount(3);
    QStringList titulos;
    for (const Coluna& coluna : kColunas) titulos << QString::fromUtf8(coluna.titulo);
    ListView1_->setHeaderLabels(titulos);
    // Rows keep the catalogue's order, because ListView1Click hands the row index on as the tag;
    // sorting the list would open another quadro.
    for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
        auto* item = new QTreeWidgetItem(ListView1_, {QString::fromStdString(quadro.numeroNaLista()),
                                                      QString::fromStdString(quadro.nome()),
                                                      QString::fromStdString(quadro.demonstrativo)});
        item->setCheckState(0, Qt::Unchecked);
    }
    // The designed widths, widened where this font needs more to show a whole text.
    const QFontMetrics medida(ListView1_->font());
    for (int i = 0; i < 3; ++i) {
        int largura = kColunas[i].largura;
        // A widest text of 80 pixels needs 80 + 36 = 116 in column 0, more than its 70, but 80 +
        // 12 = 92 in column 1, which stays at 100.
        for (int linha = 0; linha < ListView1_->topLevelItemCount(); ++linha)
            largura = std::max(largura, medida.horizontalAdvance(ListView1_->topLevelItem(linha)->text(i)) +
                                            (i == 0 ? 36 : 12));  // the check box, the cell's margins
        ListView1_->setColumnWidth(i, largura);
    }
    // An item view gets its mouse events on the viewport, so a filter on the tree itself would
    // miss them.
    ListView1_->viewport()->installEventFilter(this);

    link_ = new QLabel(QString("<a href=\"%1\">%2</a>").arg(EnderecoPaginaDownload(), QString::fromUtf8(kTextoLink)));
    link_->setObjectName("link");
    link_->setOpenExternalLinks(true);
    link_->setWordWrap(true);
    auto* ajuda = new QPushButton("Ajuda");
    auto* conferir = new QPushButton("Conferir antes de assinar");
    conferir->setObjectName("btnConferir");
    conferir->setMinimumWidth(conferir->sizeHint().width() + 12);  // the whole caption, in the style's margins
    connect(conferir, &QPushButton::clicked, this, [this] { AbreConferencia(); });

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(link_, 1);
    rodape->addWidget(conferir);
    rodape->addWidget(ajuda);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1_);
    layout->addLayout(rodape);
}

TFrmImprime::~TFrmImprime() = default;

// The release is only observed: the base call returns false, so the view still handles it.
bool TFrmImprime::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ListView1_->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        // After the view has selected the row under the mouse.
        QMetaObject::invokeMethod(this, [this] { ListView1Click(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(objeto, evento);
}

// The first ticked row decides: with row 0 already ticked, a click on row 2 still opens tag 0.
// With no tick at all the tag stays 0.
void TFrmImprime::ListView1Click() {
    if (QTreeWidgetItem* selecionado = ListView1_->currentItem(); selecionado && selecionado->isSelected())
        selecionado->setCheckState(0, Qt::Checked);
    int tag = 0;
    for (int i = 0; i < ListView1_->topLevelItemCount(); ++i) {
        if (ListView1_->topLevelItem(i)->checkState(0) == Qt::Checked) {
            tag = i;
            break;
        }
    }
    {
        // The inner block destroys the dialog, whose destructor waits for a calculation still
        // running, before the ticks are cleared.
        TFrmQuadroGeral dialogo(contexto_, tag, window());
        dialogo.exec();
    }
    for (int i = 0; i < ListView1_->topLevelItemCount(); ++i) ListView1_->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void TFrmImprime::AbreConferencia() {
    JanelaConferencia janela(contexto_.dm, window());
    janela.exec();
}

}  // namespace vestrana
