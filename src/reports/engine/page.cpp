/*
 * Measures, moves and finds placed items by dispatching on the variant's type. The extent is the
 * shared measure of what an item covers vertically, overflowing text lines included, and the point
 * lookup uses it so that a point on an overflowing line still finds its text.
 */
#include "reports/engine/page.h"

#include <algorithm>

namespace vestrana::report {

namespace {

struct ExtentVisitor {
    VerticalExtent operator()(const TextItem& item) const {
        // Three lines of 4 mm in a box 10 mm high cover 12 mm, while a single line still covers
        // the full 10 mm.
        const double linesHeight = item.lineHeight * static_cast<double>(item.lines.size());
        return {item.box.y, item.box.y + std::max(item.box.height, linesHeight)};
    }
    VerticalExtent operator()(const LineItem& item) const {
        // The endpoints may come in either order, so the smaller y is taken as the top.
        return {std::min(item.y1, item.y2), std::max(item.y1, item.y2)};
    }
    VerticalExtent operator()(const RectItem& item) const { return {item.box.y, item.box.bottom()}; }
    VerticalExtent operator()(const ImageItem& item) const { return {item.box.y, item.box.bottom()}; }
    VerticalExtent operator()(const DrawingItem& item) const { return {item.box.y, item.box.bottom()}; }
};

struct TranslateVisitor {
    double dx;
    double dy;
    void operator()(TextItem& item) const { item.box = item.box.translated(dx, dy); }
    void operator()(LineItem& item) const {
        item.x1 += dx;
        item.x2 += dx;
        item.y1 += dy;
        item.y2 += dy;
    }
    void operator()(RectItem& item) const { item.box = item.box.translated(dx, dy); }
    void operator()(ImageItem& item) const { item.box = item.box.translated(dx, dy); }
    void operator()(DrawingItem& item) const { item.box = item.box.translated(dx, dy); }
};

}  // namespace

VerticalExtent extentOf(const PageItem& item) { return std::visit(ExtentVisitor{}, item); }

void translate(PageItem& item, double dx, double dy) { std::visit(TranslateVisitor{dx, dy}, item); }

const TextItem* dataTextAt(const Page& page, double x, double y) {
    // Items are painted in vector order, so walking backwards meets the topmost one first.
    for (auto item = page.items.rbegin(); item != page.items.rend(); ++item) {
        const auto* text = std::get_if<TextItem>(&*item);
        // Captions, page numbers and empty texts are passed over, so data text beneath them can
        // still be found.
        if (!text || !text->source || text->lines.empty()) continue;
        const VerticalExtent extent = extentOf(*item);
        if (x >= text->box.x && x <= text->box.right() && y >= extent.top && y <= extent.bottom) return text;
    }
    return nullptr;
}

}  // namespace vestrana::report
