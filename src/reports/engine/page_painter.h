#pragma once
// Painting laid-out pages. The same code draws on every output: the PDF
// writer, the printer, the preview and the page images; millimetres and
// points are turned into device units through the device's resolution.
#include <QPagedPaintDevice>
#include <QPainter>

#include "reports/engine/page.h"

namespace vestrana::report {

// Paints one page from the painter's origin at the device's resolution.
void paintPage(const Page& page, QPainter& painter);

// Sets the device to the document's paper without margins (the layout holds
// its own) and paints every page on it.
void paintDocument(const Document& document, QPagedPaintDevice& device);

}  // namespace vestrana::report
