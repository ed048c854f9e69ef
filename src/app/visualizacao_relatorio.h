#pragma once
// The screen preview of a printed report: the laid-out pages painted by the
// same code as the PDF, with page navigation, zoom, printing through the
// system's print dialog and export to PDF (and to a spreadsheet, when the
// caller can write one). It opens at the page's width, or at the zoom the
// user chose last when the caller keeps it. A double click on a text printed
// from data hands its source (found on the laid-out page) to the caller.
#include <QDialog>

#include <functional>

#include "reports/engine/page.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace vestrana {

class VisualizacaoRelatorio : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { PaginaInteira, LarguraPagina, Percentual };

    VisualizacaoRelatorio(report::Document documento, const QString& titulo, QWidget* pai = nullptr);

    int paginas() const { return static_cast<int>(documento_.pages.size()); }
    int paginaAtual() const { return pagina_; }  // from 0
    void vaiParaPagina(int pagina);
    void defineZoom(Zoom zoom, int percentual = 100);
    // The image shown of the current page.
    QImage imagemAtual() const { return imagem_; }

    // Writes the report as it is previewed to a PDF file.
    void exportaPDF(const QString& arquivo) const;
    // The system's print dialog, then the printer it chose.
    void imprime();
    // Shows "Exportar Planilha...", which asks for a file and hands it to `grava`.
    void permiteExportarPlanilha(std::function<void(const std::string& arquivo)> grava);
    bool exportaPlanilhas() const { return static_cast<bool>(gravaPlanilha_); }
    // Opens at the zoom list's entry `escolha` and writes each entry the
    // user chooses back into it; the caller keeps it across previews.
    void lembraZoom(int& escolha);
    // Writes the report's spreadsheet through what permiteExportarPlanilha gave.
    void exportaPlanilha(const QString& arquivo) const { gravaPlanilha_(arquivo.toStdString()); }

    const report::Document& documento() const { return documento_; }
    // What a double click at a point of the current page (millimetres from
    // its top-left corner) does: the data text there goes to aoEscolherValor.
    // False when no data text is there.
    bool escolheValorEm(double xMm, double yMm);
    std::function<void(const report::TextSource&)> aoEscolherValor;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void desenha();
    void exportaComDialogo();
    void exportaPlanilhaComDialogo();

    report::Document documento_;
    int pagina_ = 0;
    Zoom zoom_ = Zoom::LarguraPagina;
    int percentual_ = 100;
    double dpi_ = 96;
    QImage imagem_;
    QScrollArea* rolagem_;
    QLabel* folha_;
    QSpinBox* numeroPagina_;
    QLabel* totalPaginas_;
    QComboBox* escolhaZoom_;
    QWidget* botaoPlanilha_;
    std::function<void(const std::string&)> gravaPlanilha_;
    int* zoomLembrado_ = nullptr;
};

// Shows the preview modally; a double click on a printed value calls
// `aoEscolherValor` when given; `gravaPlanilha`, when given, writes the
// spreadsheet "Exportar Planilha..." asks for; `zoomLembrado`, when given,
// is the zoom it opens at and keeps (lembraZoom).
void MostraVisualizacao(const report::Document& documento, const std::string& titulo,
                        std::function<void(const report::TextSource&)> aoEscolherValor = {},
                        std::function<void(const std::string&)> gravaPlanilha = {}, int* zoomLembrado = nullptr);

}  // namespace vestrana
