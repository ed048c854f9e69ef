/*
 * Explains a printed value by showing the tree of sums behind it and the journal postings of the
 * selected node. MostraOrigem resolves a clicked text to a value and its origin, builds the tree
 * and opens the dialog. The dialog keeps the tree in arvore_, and each visible item carries an
 * index into arvore_.linhas. Selecting an item therefore leads mostraLancamentos straight to the
 * data, with no further query from the window. The CSV export writes that same stored tree.
 */
#include "app/janela_origem.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "base/atomic_file.h"
#include "base/display_mask.h"
#include "base/errors.h"
#include "quadros/origem/leitura_contador.h"
#include "quadros/origem/linha_escolhida.h"
#include "quadros/origem/relato_origem.h"
#include "quadros/origem/valor_nomeado.h"

namespace vestrana {

namespace {

QString q(const std::string& texto) { return QString::fromStdString(texto); }

QString valor(double v) { return q(FormatFloat("#,##0.00", v)); }

// A table cell that sorts amounts and keys by number, texts by text.
class Celula : public QTableWidgetItem {
public:
    // The number is kept beside the formatted text, so sorting does not have to parse what the
    // cell displays.
    explicit Celula(const Variant& v) : QTableWidgetItem(q(TextoDoValor(v))), numero_(v.isNumber()) {
        if (numero_) {
            setData(Qt::UserRole, v.asDouble());
            setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    bool operator<(const QTableWidgetItem& outra) const override {
        // By number 9 comes before 10; compared as text, "10" would come first.
        if (numero_) return data(Qt::UserRole).toDouble() < outra.data(Qt::UserRole).toDouble();
        return QTableWidgetItem::operator<(outra);
    }

private:
    bool numero_;
};

}  // namespace

// The tree is moved into the member, so everything below reads arvore_; the parameter is left
// without its content.
JanelaOrigem::JanelaOrigem(ArvoreOrigem arvore, QWidget* pai) : QDialog(pai), arvore_(std::move(arvore)) {
    setObjectName("JanelaOrigem");
    setWindowTitle("Origem do valor");

    // The label is rich text, so the title is escaped to keep characters such as "<" from being
    // read as markup. Passing both arguments in one arg call also keeps a "%1" inside a text from
    // being replaced.
    auto* cabecalho = new QLabel(QString("<b>%1</b> &nbsp; %2").arg(q(TextoDoValor(arvore_.valorImpresso)),
                                                                     q(TituloLegivel(arvore_)).toHtmlEscaped()));
    cabecalho->setWordWrap(true);
    // The list of divergences alone decides the wording and the colour; each entry is then added
    // on a line of its own.
    const bool confere = arvore_.divergencias.empty();
    QString situacao = confere ? "Confere: a aritmética da árvore dá o valor do quadro e os lançamentos somam cada "
                                 "soma do diário."
                               : "ATENÇÃO: o valor não confere com a sua origem.";
    for (const std::string& divergencia : arvore_.divergencias) situacao += "\n" + q(divergencia);
    auto* conferencia = new QLabel(situacao);
    conferencia->setWordWrap(true);
    conferencia->setStyleSheet(confere ? "color: #176b2c" : "color: #b00020; font-weight: bold");

    // The tree in the accountant's words; each journal sum's postings,
    // listed or grouped, under it.
    arvoreVisivel_ = new QTreeWidget;
    arvoreVisivel_->setHeaderLabels({"Origem", "Valor"});
    // The chain of ancestors of the line being added, with the entry at position n being the last
    // item of level n.
    std::vector<QTreeWidgetItem*> abertos;
    for (const LinhaLegivel& linha : LeituraDoContador(arvore_)) {
        const QString sinal = linha.sinal < 0 ? "(−) " : linha.sinal > 0 ? "(+) " : "";
        auto* item = new QTreeWidgetItem({sinal + q(linha.texto), valor(linha.valor)});
        // The index refers to arvore_.linhas and not to the item's position on screen, as the
        // readable lines need not match the tree's lines one to one.
        item->setData(0, Qt::UserRole, static_cast<int>(linha.linhaArvore));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, q(linha.texto));
        for (const std::string& lancamento : linha.lancamentos) {
            auto* grupo = new QTreeWidgetItem({q(lancamento)});
            // Postings carry their sum's index, so selecting one shows the same table as selecting
            // the sum.
            grupo->setData(0, Qt::UserRole, static_cast<int>(linha.linhaArvore));
            grupo->setForeground(0, QColor(80, 80, 80));
            item->addChild(grupo);
        }
        // Cuts the chain back to this line's ancestors. For levels 0, 1, 2, 1 the last line
        // shrinks it from three entries to one and becomes a second child of the root. A level may
        // rise by at most one from line to line; a larger jump would pad the vector with null
        // parents.
        abertos.resize(static_cast<std::size_t>(linha.nivel));
        if (abertos.empty()) arvoreVisivel_->addTopLevelItem(item);
        else abertos.back()->addChild(item);
        abertos.push_back(item);
    }
    arvoreVisivel_->expandAll();
    arvoreVisivel_->header()->setStretchLastSection(false);
    arvoreVisivel_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    arvoreVisivel_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The handler uses lancamentos_ and totais_, which are created further down, so nothing in
    // this constructor may select an item before they exist. The item is null when the tree has no
    // current one.
    connect(arvoreVisivel_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) mostraLancamentos(item->data(0, Qt::UserRole).toInt());
    });

    // What the module ran, for whoever checks the module itself: closed
    // until asked for.
    detalhes_ = new QPlainTextEdit;
    detalhes_->setReadOnly(true);
    detalhes_->setVisible(false);
    auto* tecnicos = new QGroupBox("Detalhes técnicos");
    tecnicos->setObjectName("DetalhesTecnicos");
    tecnicos->setCheckable(true);
    // Unchecked to agree with the hidden text box; from then on the toggled signal keeps the two
    // in step.
    tecnicos->setChecked(false);
    auto* layoutTecnicos = new QVBoxLayout(tecnicos);
    layoutTecnicos->addWidget(detalhes_);
    connect(tecnicos, &QGroupBox::toggled, detalhes_, &QWidget::setVisible);

    lancamentos_ = new QTableWidget;
    lancamentos_->setSortingEnabled(true);
    lancamentos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totais_ = new QLabel("Escolha uma soma do diário na árvore para ver os seus lançamentos.");

    auto* divisao = new QSplitter(Qt::Vertical);
    divisao->addWidget(arvoreVisivel_);
    auto* parteDeBaixo = new QWidget;
    auto* layoutBaixo = new QVBoxLayout(parteDeBaixo);
    layoutBaixo->setContentsMargins(0, 0, 0, 0);
    layoutBaixo->addWidget(lancamentos_);
    layoutBaixo->addWidget(totais_);
    layoutBaixo->addWidget(tecnicos);
    divisao->addWidget(parteDeBaixo);

    auto* exportar = new QPushButton("Exportar CSV...");
    connect(exportar, &QPushButton::clicked, this, [this] {
        const QString arquivo =
            QFileDialog::getSaveFileName(this, "Exportar para CSV", "origem.csv", "Planilha CSV (*.csv)");
        if (!arquivo.isEmpty()) exportaCsv(arquivo);
    });
    auto* fechar = new QPushButton("Fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(exportar);
    botoes->addStretch();
    botoes->addWidget(fechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cabecalho);
    layout->addWidget(conferencia);
    layout->addWidget(divisao, 1);
    layout->addLayout(botoes);
    resize(1100, 700);
}

// Walks the items from top to bottom, parents before children, and stops at the first whose line
// has postings. Making it current fires the signal that fills the table. When there is none, the
// hint under the table stays.
void JanelaOrigem::mostraPrimeiraSoma() {
    QTreeWidgetItemIterator item(arvoreVisivel_);
    for (; *item; ++item)
        if (arvore_.linhas[(*item)->data(0, Qt::UserRole).toInt()].lancamentos) {
            arvoreVisivel_->setCurrentItem(*item);
            return;
        }
}

void JanelaOrigem::mostraLancamentos(int indice) {
    // at() throws on an index outside the tree, where plain indexing would be undefined.
    const LinhaArvore& linha = arvore_.linhas.at(static_cast<std::size_t>(indice));
    detalhes_->setPlainText(q(linha.operacao + ": " + FormatFloat("#,##0.00", linha.no->valor) +
                              (linha.descricao.empty() ? "" : "\n" + linha.descricao)));
    // With sorting on, a row could move as soon as its sort cell was set, and the remaining cells
    // would land in other rows.
    lancamentos_->setSortingEnabled(false);
    lancamentos_->clear();
    lancamentos_->setRowCount(0);
    // A node that is not a journal sum ends here with an empty table; the code below dereferences
    // lancamentos and the node's diario.
    if (!linha.lancamentos) {
        totais_->setText("Este valor não é uma soma do diário: escolha uma soma do diário na árvore.");
        return;
    }
    const std::vector<std::string>& colunas = ColunasDosLancamentos();
    const fb::ResultSet& rs = *linha.lancamentos;
    lancamentos_->setColumnCount(static_cast<int>(colunas.size()));
    QStringList titulos;
    for (const std::string& coluna : colunas) titulos << q(TituloDaColunaDeLancamento(coluna));
    lancamentos_->setHorizontalHeaderLabels(titulos);
    lancamentos_->setRowCount(static_cast<int>(rs.rows.size()));
    for (std::size_t l = 0; l < rs.rows.size(); ++l)
        for (std::size_t c = 0; c < colunas.size(); ++c)
            lancamentos_->setItem(static_cast<int>(l), static_cast<int>(c), new Celula(rs.value(l, colunas[c])));
    // Turned back on once every cell is in place, which sorts the complete rows.
    lancamentos_->setSortingEnabled(true);
    lancamentos_->resizeColumnsToContents();
    // somaLancamentos counts ten-thousandths, so 12345600 is shown as the amount 1234.56. The
    // description is cut before " dos lançamentos"; when that text is absent, find returns npos
    // and substr keeps the whole description.
    totais_->setText(QString("%1 lançamento(s); soma (%2): %3; valor somado no quadro: %4")
                         .arg(rs.rows.size())
                         .arg(q(linha.descricao.substr(0, linha.descricao.find(" dos lançamentos"))))
                         .arg(valor(static_cast<double>(linha.somaLancamentos) / 10000))
                         .arg(q(TextoDoValor(linha.no->diario->lido))));
}

void JanelaOrigem::exportaCsv(const QString& arquivo) const {
    // The CSV is completed in memory first, so an error while composing it happens before the file
    // is touched.
    std::ostringstream csv;
    EscreveOrigemCsv(csv, arvore_);
    WriteFileAtomically(arquivo.toStdString(), csv.str());
}

void MostraOrigem(DataSetsDoQuadro& dataSets, fb::Connection& conexao, const report::TextSource& fonte,
                  QWidget* pai) {
    const auto& nomes = dataSets.nomes();
    std::optional<ValorEscolhido> escolhido;
    // A text without a data set is looked up by its name; one with a known data set is looked up
    // by rows and field. An unknown data set leaves escolhido empty.
    if (fonte.dataSet.empty()) {
        // Only AppError is taken to mean that there is no such value; other exceptions go on to
        // the caller.
        try {
            escolhido = ValorNomeado(dataSets, fonte.field);
        } catch (const AppError&) {
            // A value this quadro does not hold: told below like any text.
        }
    } else if (std::find(nomes.begin(), nomes.end(), fonte.dataSet) != nomes.end())
        escolhido = ValorDasLinhas(dataSets[fonte.dataSet], fonte.rows, fonte.field);
    // A value may be found and still have no recorded origin; both cases end in the same message.
    if (!escolhido || !escolhido->origem) {
        QMessageBox::information(pai, "Origem do valor", "Este texto não é um valor calculado pelo quadro.");
        return;
    }
    // The tree is complete before the dialog exists, so an error while building it leaves no
    // half-filled window.
    JanelaOrigem janela(MontaArvore(escolhido->origem, escolhido->celula, escolhido->valor, &conexao), pai);
    janela.mostraPrimeiraSoma();
    janela.exec();
}

}  // namespace vestrana
