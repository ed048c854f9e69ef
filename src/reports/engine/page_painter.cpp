/*
 * Draws pages item by item in stored order, so later items cover earlier ones. Each page gets an
 * ItemPainter that takes its scales from the painter's device and turns millimetres into device
 * units. For a whole document the page layout is set first, then one painter is begun and kept
 * across all pages.
 */
#include "reports/engine/page_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPen>

#include "base/errors.h"
#include "reports/engine/qt_fonts.h"

namespace vestrana::report {

namespace {

QColor toQColor(const Color& color) { return QColor(color.red, color.green, color.blue); }

class ItemPainter {
public:
    // The painter must already be active on a device, because the scales are read here once. At
    // 1200 dpi, 1200 / 25.4 makes one millimetre about 47.24 units.
    explicit ItemPainter(QPainter& painter)
        : painter_(painter),
          xScale_(painter.device()->logicalDpiX() / 25.4),
          yScale_(painter.device()->logicalDpiY() / 25.4) {}

    void operator()(const TextItem& item) const {
        // Confines the font, pen and clip to this item; a clip left behind would cut off the items
        // drawn next.
        painter_.save();
        painter_.setFont(toQFont(item.style));
        painter_.setPen(Qt::black);
        const double linesHeight = item.lineHeight * static_cast<double>(item.lines.size());
        RectMm clip = item.box;
        // Lets the clip grow downwards with the lines, matching extentOf: three 4 mm lines in a 5
        // mm box are clipped at 12 mm. The width stays that of the box.
        clip.height = std::max(clip.height, linesHeight);
        painter_.setClipRect(toDevice(clip));
        // Lines were broken during layout, so each is drawn as it is. TextDontClip leaves the clip
        // rectangle above as the one limit, so a glyph slightly taller than its line is not
        // trimmed.
        const int flags = alignmentFlag(item.style.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
        for (std::size_t i = 0; i < item.lines.size(); ++i) {
            const RectMm line{item.box.x, item.box.y + item.lineHeight * static_cast<double>(i), item.box.width,
                              item.lineHeight};
            painter_.drawText(toDevice(line), flags, QString::fromStdString(item.lines[i]));
        }
        painter_.restore();
    }

    void operator()(const LineItem& item) const {
        QPen pen(Qt::black);
        // A weight of 0 gives Qt's cosmetic pen, one device pixel wide at any resolution.
        pen.setWidthF(item.weightMm * yScale_);
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(item.x1 * xScale_, item.y1 * yScale_), QPointF(item.x2 * xScale_, item.y2 * yScale_));
    }

    void operator()(const RectItem& item) const {
        const QRectF box = toDevice(item.box);
        // The fill goes first so that it does not cover the inner half of the border.
        if (item.fill) painter_.fillRect(box, toQColor(*item.fill));
        if (item.border) {
            painter_.setPen(QPen(toQColor(*item.border), 0.2 * yScale_));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(box);
        }
    }

    void operator()(const ImageItem& item) const {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(toDevice(item.box), item.image);
    }

    void operator()(const DrawingItem& item) const {
        // The callback may change the pen, transform or clip, and none of that may reach later
        // items.
        painter_.save();
        item.paint(painter_, toDevice(item.box));
        painter_.restore();
    }

private:
    static int alignmentFlag(Align align) {
        switch (align) {
            case Align::Center: return Qt::AlignHCenter;
            case Align::Right: return Qt::AlignRight;
            case Align::Left: break;
        }
        return Qt::AlignLeft;
    }

    QRectF toDevice(const RectMm& box) const {
        return {box.x * xScale_, box.y * yScale_, box.width * xScale_, box.height * yScale_};
    }

    QPainter& painter_;
    double xScale_;
    double yScale_;
};

}  // namespace

void paintPage(const Page& page, QPainter& painter) {
    const ItemPainter itemPainter(painter);
    for (const PageItem& item : page.items) std::visit(itemPainter, item);
}

void paintDocument(const Document& document, QPagedPaintDevice& device) {
    const auto orientation = document.setup.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                                 : QPageLayout::Landscape;
    // Set before the painter begins so that the first page already has this paper and orientation.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device)) throw AppError("Não foi possível iniciar a impressão do relatório.");
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        // Beginning the painter has already opened the first page; another call here would leave a
        // blank sheet in front.
        if (i > 0) device.newPage();
        paintPage(document.pages[i], painter);
    }
    painter.end();
}

}  // namespace vestrana::report
