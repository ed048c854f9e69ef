#pragma once
// Fonts of the printed reports. The layouts name Windows fonts; the Liberation
// faces have the same metrics, so texts take the same room as designed.
// Hinting is off so that widths scale exactly with the resolution: a text
// measured while laying out fits the same way on the PDF, the printer and
// the page images.
#include <QFont>
#include <QPaintDevice>

#include "reports/engine/text_style.h"

namespace vestrana::report {

QFont toQFont(const TextStyle& style);

// A paint device of fixed high resolution on which texts are measured while
// laying out, before any output device exists.
const QPaintDevice& measuringDevice();

}  // namespace vestrana::report
