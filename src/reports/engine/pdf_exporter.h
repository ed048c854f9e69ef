#pragma once
// The laid-out report as a PDF document (A4, the fonts embedded), with the
// document title and author in its information.
#include <string>

#include "reports/engine/page.h"

namespace vestrana::report {

class PdfExporter {
public:
    PdfExporter(std::string title, std::string author) : title_(std::move(title)), author_(std::move(author)) {}

    std::string render(const Document& document) const;  // the file's bytes
    // Writes the file whole or not at all (a previous file stays until the
    // new one is complete). Throws AppError naming the file when it cannot be
    // written.
    void write(const Document& document, const std::string& path) const;

private:
    std::string title_;
    std::string author_;
};

}  // namespace vestrana::report
