#pragma once
// Printing the laid-out report: the same painting as the PDF and the images,
// on a printer the user chose.
#include <QPrinter>

#include "reports/engine/page.h"

namespace vestrana::report {

class PrinterOutput {
public:
    explicit PrinterOutput(QPrinter& printer) : printer_(printer) {}
    void print(const Document& document);

private:
    QPrinter& printer_;
};

}  // namespace vestrana::report
