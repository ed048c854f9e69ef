/*
 * Paints the document into memory as a PDF, corrects its paper size and author on the finished
 * bytes, and hands them back or writes them to a path.
 */
#include "reports/engine/pdf_exporter.h"

#include <QBuffer>
#include <QPdfWriter>

#include "base/atomic_file.h"
#include "reports/engine/page_painter.h"
#include "reports/engine/pdf_finishing.h"

namespace vestrana::report {

std::string PdfExporter::render(const Document& document) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is gone before the buffer is read, so the bytes are complete.
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(title_));
        writer.setCreator(QString::fromStdString(author_));
        paintDocument(document, writer);
    }
    std::string pdf = buffer.data().toStdString();
    constexpr double kPointsPerMm = 72.0 / 25.4;
    // 297 mm becomes 841.89 points.
    setPaperSize(pdf, document.setup.width() * kPointsPerMm, document.setup.height() * kPointsPerMm);
    return withAuthor(std::move(pdf), author_);
}

void PdfExporter::write(const Document& document, const std::string& path) const {
    WriteFileAtomically(path, render(document));
}

}  // namespace vestrana::report
