/*
 * Each visit sets height_ and appends its items to the caller's list, measured from the corner of
 * the band or region that holds the element. Labels, data texts and sums share placeText, which
 * breaks, trims and records their source. Regions go back through placeElements and subreports
 * through flowBands; both get finished blocks and move them into place with placeBlock. height()
 * means something only after the element has been visited, and top_ is fixed, so a placer serves
 * one element.
 */
#include "reports/engine/element_placer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/display_mask.h"
#include "reports/engine/band_flow.h"
#include "reports/engine/band_layout.h"
#include "reports/engine/text_layout.h"

namespace vestrana::report {

namespace {

constexpr double kPointInMm = 25.4 / 72.0;

std::string displayText(const Variant& value, const std::string& mask) {
    if (value.isNull()) return {};
    if (!mask.empty() && value.isNumber()) return FormatFloat(mask, value.asDouble());
    return value.asString();
}

Variant sumOver(const RowScope& scope, const std::string& field) {
    if (scope.table == nullptr) return {};
    const int column = scope.table->column(field);
    // Stays empty until a value turns up, which tells a sum of nothing from a sum of zero: 3 and
    // -3 print a zero, while rows that are all null, or an empty range, give a null.
    std::optional<double> total;
    for (int row = scope.first; row <= scope.last; ++row) {
        const Variant& value = scope.table->at(row, column);
        if (!value.isNull()) total = total.value_or(0.0) + value.asDouble();
    }
    return total ? Variant(*total) : Variant();
}

// A figure formatted before it reached the report (a generator's text).
bool looksLikeFigure(const std::string& text) {
    // Needs at least one digit, so "1.234,50" and "(10 %)" pass but a lone "-" doesn't; one letter
    // is enough to refuse the text.
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (std::string_view(".,-+% ()").find(c) == std::string_view::npos) return false;
    }
    return digit;
}

// The field of the rows a data text was printed from.
std::optional<TextSource> sourceOf(const Table* table, const std::string& field, int first, int last) {
    // An empty range has no rows to point to, so its text carries no source.
    if (table == nullptr || first < 0 || last < first) return std::nullopt;
    TextSource source{table->name(), field, {}};
    for (int row = first; row <= last; ++row) source.rows.push_back(table->rowId(row));
    return source;
}

// The tighter side sets the scale. A 400 x 200 picture in a 40 x 30 box takes min(0.1, 0.15),
// comes out 40 x 20 and sits 5 down from the top. The image must not be null, since its size is a
// divisor.
RectMm fitInProportion(const RectMm& box, const QImage& image) {
    const double scale = std::min(box.width / image.width(), box.height / image.height());
    const double width = image.width() * scale;
    const double height = image.height() * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

}  // namespace

void ElementPlacer::placeText(const TextElement& element, const std::string& text, bool amount,
                              std::optional<TextSource> source) {
    // Set before the early return, so an empty text still takes up its box and what lies below
    // doesn't move up.
    height_ = element.box.height;
    if (text.empty()) return;
    const TextStyle style = element.styleOf ? element.styleOf(scope_.current()) : element.style;
    // Broken with the style of this row, since a bold title row can need more lines than a plain
    // one.
    BrokenText broken = breakText(text, style, element.box.width);
    const double linesHeight = broken.lineHeight * static_cast<double>(broken.lines.size());
    bool dropped = false;
    if (style.stretch) {
        height_ = std::max(element.box.height, linesHeight);
    } else {
        // Whole lines that fit the box, and always the first one.
        const auto fitting = static_cast<std::size_t>(std::floor((element.box.height + 0.01) / broken.lineHeight));
        // A box 10 high with lines of 4 fits floor(10.01 / 4) = 2 lines; of 5 lines, the last 3
        // are dropped. The 0.01 keeps rounding from losing a line that fits exactly. The clamp
        // needs at least one broken line, or its bounds would cross.
        const std::size_t kept = std::clamp<std::size_t>(fitting, 1, broken.lines.size());
        dropped = kept < broken.lines.size();
        broken.lines.resize(kept);
    }
    // An amount is never shortened: a cut figure would be a wrong one.
    if (!amount && !looksLikeFigure(text))
        for (std::size_t i = 0; i < broken.lines.size(); ++i)
            broken.lines[i] = shortenLine(broken.lines[i], style, element.box.width,
                                          dropped && i + 1 == broken.lines.size());
    // The item takes the final height, which for a stretched text can exceed the design height.
    RectMm box = placedBox(element);
    box.height = height_;
    out_.push_back(TextItem{box, std::move(broken.lines), broken.lineHeight, style, {}, std::move(source)});
}

void ElementPlacer::visit(Label& label) {
    placeText(label, label.captionOf ? label.captionOf(scope_.current()) : label.caption, false, label.source);
}

void ElementPlacer::visit(DataText& text) {
    const Row row = context_.rowOf(text.source, scope_);
    const Variant& value = row.value(text.field);
    // The type of the value, not the mask, decides whether it counts as an amount, so a number
    // without a mask is also kept whole.
    placeText(text, displayText(value, text.mask), value.isNumber(),
              sourceOf(row.table(), text.field, row.index(), row.index()));
}

void ElementPlacer::visit(SumText& sum) {
    placeText(sum, displayText(sumOver(scope_, sum.field), sum.mask), true,
              sourceOf(scope_.table, sum.field, scope_.first, scope_.last));
}

void ElementPlacer::visit(PageNumberText& pageNumber) {
    height_ = pageNumber.box.height;
    // Breaks an empty text only to learn the line height of the style; the item carries the format
    // in place of lines.
    const double lineHeight = breakText({}, pageNumber.style, pageNumber.box.width).lineHeight;
    out_.push_back(TextItem{placedBox(pageNumber), {}, lineHeight, pageNumber.style, pageNumber.format, std::nullopt});
}

void ElementPlacer::visit(Line& line) {
    height_ = line.box.height;
    const RectMm box = placedBox(line);
    // Weights come in points and the page model is in millimetres: 0.75 pt is about 0.26 mm.
    const double weight = line.weightPt * kPointInMm;
    if (line.vertical)
        out_.push_back(LineItem{box.x, box.y, box.x, box.bottom(), weight});
    else
        out_.push_back(LineItem{box.x, box.y, box.right(), box.y, weight});
}

void ElementPlacer::visit(Shape& shape) {
    height_ = shape.box.height;
    out_.push_back(RectItem{placedBox(shape), shape.fill, std::nullopt});
}

void ElementPlacer::visit(DataImage& image) {
    height_ = image.box.height;
    const Variant& value = context_.rowOf(image.source, scope_).value(image.field);
    // The box height is already set, so a null or unreadable picture leaves its space blank.
    if (value.isNull()) return;
    const std::string bytes = value.asBytes().data;
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())) ||
        picture.isNull())
        return;
    out_.push_back(ImageItem{fitInProportion(placedBox(image), picture), picture});
}

void ElementPlacer::visit(Region& region) {
    // Uses the same scope, so a sum inside a region covers the same rows as one placed directly in
    // the band.
    Block inner = placeElements(region, region.box.height, scope_, context_);
    height_ = inner.height;
    // Drawn after the layout because the frame follows the final height, but added ahead of the
    // region's own items.
    if (region.frame) {
        RectMm frame = placedBox(region);
        frame.height = height_;
        out_.push_back(RectItem{frame, std::nullopt, kBlack});
    }
    placeBlock(std::move(inner.items), region.box.x);
}

void ElementPlacer::visit(Subreport& subreport) {
    // This element's scope becomes the parent of the subreport's bands. Only the blocks of the
    // flow are used, stacked into one column, so the band holding the subreport takes it in as
    // part of a single block.
    Flow flow = flowBands(subreport.bands, context_.table(*subreport.source), context_, &scope_);
    double y = 0;
    for (FlowBlock& part : flow.blocks) {
        // Moves the items down within the subreport; placeBlock then adds the subreport's own
        // position.
        for (PageItem& item : part.block.items) translate(item, 0, y);
        placeBlock(std::move(part.block.items), subreport.box.x);
        y += part.block.height;
    }
    // The design height plays no part: a subreport without blocks comes out 0 high and lets the
    // elements below it move up.
    height_ = y;
}

void ElementPlacer::placeBlock(std::vector<PageItem> items, double x) {
    for (PageItem& item : items) {
        translate(item, x, top_);
        out_.push_back(std::move(item));
    }
}

}  // namespace vestrana::report
