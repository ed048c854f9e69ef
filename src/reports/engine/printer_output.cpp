#include "reports/engine/printer_output.h"

#include "reports/engine/page_painter.h"

namespace vestrana::report {

void PrinterOutput::print(const Document& document) {
    // The layout places everything from the paper's corner, margins included.
    printer_.setFullPage(true);
    paintDocument(document, printer_);
}

}  // namespace vestrana::report
