#pragma once
// Printing the laid-out report: the same painting as the PDF and the images,
// on a printer the user chose; only the pages of the range the print dialog
// set, when it set one (page numbers as printed, from 1).
#include <QPrinter>

#include "reports/engine/page.h"

namespace vestrana::report {

class PrinterOutput {
public:
    explicit PrinterOutput(QPrinter& printer) : printer_(printer) {}
    // Throws AppError when the range holds none of the report's pages.
    void print(const Document& document);

private:
    QPrinter& printer_;
};

}  // namespace vestrana::report
