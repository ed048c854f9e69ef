#pragma once
// The origin of a printed amount in a window: the tree in the accountant's
// words (quadros/origem/leitura_contador.h) down to the journal sums and
// their postings, grouped; for the step chosen in the tree, the postings it
// read (sortable columns, their count and total) and, in "Detalhes
// técnicos", the statement and internal names; whether everything agrees;
// the whole as CSV.
#include <QDialog>

#include "quadros/catalogo_quadros.h"
#include "quadros/origem/arvore_origem.h"
#include "reports/engine/page.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;

namespace vestrana {

class JanelaOrigem : public QDialog {
    Q_OBJECT
public:
    explicit JanelaOrigem(ArvoreOrigem arvore, QWidget* pai = nullptr);

    const ArvoreOrigem& arvore() const { return arvore_; }
    QTreeWidget* arvoreVisivel() const { return arvoreVisivel_; }
    QTableWidget* lancamentos() const { return lancamentos_; }
    // Selects the first journal sum of the tree and shows its postings.
    void mostraPrimeiraSoma();
    void exportaCsv(const QString& arquivo) const;

private:
    void mostraLancamentos(int linha);

    ArvoreOrigem arvore_;
    QTreeWidget* arvoreVisivel_;
    QTableWidget* lancamentos_;
    QLabel* totais_;
    QPlainTextEdit* detalhes_;
};

// Opens the window for the text a preview's double click found: the cells
// of `dataSets` it was printed from, their postings listed on `conexao`. A
// text that is no computed amount gets a message instead.
void MostraOrigem(DataSetsDoQuadro& dataSets, fb::Connection& conexao, const report::TextSource& fonte,
                  QWidget* pai = nullptr);

}  // namespace vestrana
