/*
 * Prints the whole document, or a copy holding just the pages in the printer's range, through the
 * common page painting.
 */
#include "reports/engine/printer_output.h"

#include <QPageRanges>

#include "base/errors.h"
#include "reports/engine/page_painter.h"

namespace vestrana::report {

void PrinterOutput::print(const Document& document) {
    // The layout places everything from the paper's corner, margins included.
    printer_.setFullPage(true);
    const QPageRanges faixas = printer_.pageRanges();
    if (printer_.printRange() != QPrinter::PageRange || faixas.isEmpty()) {
        paintDocument(document, printer_);
        return;
    }
    // The copied pages keep texts already filled in, so page numbers remain those of the full
    // report.
    Document escolhidas{document.setup, {}};
    // Ranges count from 1: asking for 2-3 takes indexes 1 and 2.
    for (std::size_t i = 0; i < document.pages.size(); ++i)
        if (faixas.contains(static_cast<int>(i) + 1)) escolhidas.pages.push_back(document.pages[i]);
    if (escolhidas.pages.empty())
        throw AppError("O relatório tem " + std::to_string(document.pages.size()) +
                       " página(s); nenhuma está no intervalo pedido para impressão.");
    paintDocument(escolhidas, printer_);
}

}  // namespace vestrana::report
