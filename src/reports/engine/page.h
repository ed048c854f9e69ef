#pragma once
// The laid-out report: pages of positioned items, in millimetres from the
// page's top-left corner. Everything a painter needs and nothing about bands.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "reports/engine/geometry.h"
#include "reports/engine/page_setup.h"
#include "reports/engine/text_source.h"
#include "reports/engine/text_style.h"

namespace vestrana::report {

// Lines already broken; the first one starts at the top of the box.
struct TextItem {
    RectMm box;
    std::vector<std::string> lines;
    double lineHeight = 0;
    TextStyle style;
    std::string pageFormat;  // page-number text still to be filled in
    std::optional<TextSource> source;  // none for captions and page numbers
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double weightMm = 0;
};

struct RectItem {
    RectMm box;
    std::optional<Color> fill;
    std::optional<Color> border;
};

struct ImageItem {
    RectMm box;  // already fitted to the picture's proportions
    QImage image;
};

// A drawing made by other code (a chart) on the painter of whatever output
// paints the page, inside the device rectangle of its box: vector in a PDF.
struct DrawingItem {
    RectMm box;
    std::function<void(QPainter& painter, const QRectF& deviceBox)> paint;
};

using PageItem = std::variant<TextItem, LineItem, RectItem, ImageItem, DrawingItem>;

struct Page {
    std::vector<PageItem> items;
};

struct Document {
    PageSetup setup;
    std::vector<Page> pages;
};

// Top and bottom of what an item covers (a text's lines may overflow its box).
struct VerticalExtent {
    double top = 0;
    double bottom = 0;
};
VerticalExtent extentOf(const PageItem& item);
void translate(PageItem& item, double dx, double dy);

// The text printed from data whose box holds the point (millimetres from the
// page's top-left corner); the one drawn last when boxes overlap.
const TextItem* dataTextAt(const Page& page, double x, double y);

}  // namespace vestrana::report
