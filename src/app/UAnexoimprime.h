#pragma once
// TFrmImprime: the catalogue of the nine quadros, one row per row of
// CatalogoQuadros ("Nº", "QUADRO", "DEMONSTRATIVO"). A click ticks the row and
// opens the period dialog for the first ticked row (Quadro 1 when none is).
#include <QWidget>

class QLabel;
class QTreeWidget;

namespace vestrana {

struct ContextoJanelas;

// The court's page of spreadsheet models, on the host of the settings.
QString EnderecoPaginaDownload();

class TFrmImprime : public QWidget {
    Q_OBJECT
public:
    explicit TFrmImprime(ContextoJanelas& contexto, QWidget* pai = nullptr);
    ~TFrmImprime() override;

    QTreeWidget* ListView1() const { return ListView1_; }
    QLabel* link() const { return link_; }
    // What a click on the list does.
    void ListView1Click();
    // What "Conferir antes de assinar" does: opens the check before signing.
    void AbreConferencia();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ContextoJanelas& contexto_;
    QTreeWidget* ListView1_;
    QLabel* link_;
};

}  // namespace vestrana
