/*
 * Turns a layout into finished pages: the main dataset is read into a table, the bands become a
 * flow of blocks, and Paginator sets those blocks one below the other. A cursor moves down each
 * page between header and footer, and a new page starts when a block or its kept group does not
 * fit. Blocks too tall for a page are cut and their rest carried over. Page numbers are filled in
 * last, when the total is known.
 */
#include "reports/engine/paginator.h"

#include <optional>
#include <string>
#include <utility>

#include "base/errors.h"
#include "reports/engine/geometry.h"
#include "reports/engine/band_flow.h"
#include "reports/engine/text_layout.h"

namespace vestrana::report {

namespace {


std::string replaceAll(std::string text, const std::string& token, const std::string& value) {
    // The search resumes after the inserted value, so a value containing the token is not expanded
    // again. The token must not be empty.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// Where a block can be cut at or above `limit` without cutting an item in
// two; 0 when only above its first item.
double cleanCut(const Block& block, double limit) {
    double cut = limit;
    // Raising the cut to one item's top can make it cross another item, so the scan repeats until
    // nothing moves. With items at 90-97 and 95-105 and a limit of 100, the first pass gives 95
    // and the second 90. The cut only ever goes up the page, so the loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const PageItem& item : block.items) {
            const VerticalExtent extent = extentOf(item);
            if (extent.top < cut - kTolerance && extent.bottom > cut + kTolerance) {
                cut = extent.top;
                moved = true;
            }
        }
    }
    return cut;
}

// Each item goes whole to one side, decided by its top alone. Tail items are shifted to count from
// the new block's top: cutting a 250 mm block at 180 leaves a 70 mm tail, where an item at 200
// stands at 20. Both parts keep the row, so page headers can still refer to it.
std::pair<Block, Block> split(Block block, double cut) {
    Block head{cut, {}, block.row};
    Block tail{block.height - cut, {}, block.row};
    for (PageItem& item : block.items) {
        if (extentOf(item).top < cut - kTolerance) {
            head.items.push_back(std::move(item));
        } else {
            translate(item, 0, -cut);
            tail.items.push_back(std::move(item));
        }
    }
    return {std::move(head), std::move(tail)};
}

// One block three lines high with the text on the middle line, leaving a blank line above and
// below. Row -1 means that it prints no data row.
Flow noDataFlow(const ReportLayout& layout) {
    const TextStyle style{.size = 10, .bold = true, .align = Align::Center};
    const double width = layout.page.bodyWidth();
    BrokenText text = breakText(layout.noDataText, style, width);
    const double height = text.lineHeight * 3;
    Block block{height, {}, -1};
    block.items.push_back(TextItem{{0, text.lineHeight, width, text.lineHeight}, std::move(text.lines), text.lineHeight, style, {}, {}});
    Flow flow;
    flow.blocks.push_back({std::move(block), false});
    return flow;
}

// Serves a single run, since the finished document is moved out at the end. All positions are in
// millimetres from the paper's top; hasBody_ tells whether the current page holds more than
// headers and footer, which is what permits leaving it for a new one.
class Paginator {
public:
    Paginator(ReportLayout& layout, RunContext& context, const Table& main)
        : layout_(layout), context_(context), main_(main) {
        document_.setup = layout.page;
    }

    Document run(Flow flow) {
        for (std::size_t i = 0; i < flow.blocks.size(); ++i) {
            const FlowBlock& next = flow.blocks[i];
            // Without the hasBody_ condition, a requested page break on a fresh page would leave
            // that page empty.
            if (document_.pages.empty() ||
                (hasBody_ && (next.newPageBefore || keptHeight(flow, i) > remaining() + kTolerance)))
                startPage(flow, i);
            // Groups tested later start at later blocks, so keptHeight never sums a block that has
            // been moved out.
            Block block = std::move(flow.blocks[i].block);
            // With 50 mm left and 180 mm on an empty page, a 120 mm block moves on whole. A 400 mm
            // block that can be cut cleanly at each page end is laid as 50, 180 and 170.
            while (block.height > remaining() + kTolerance) {
                // A block that fits an empty page is not cut; a taller one is
                // cut where it stands, and an item taller than a page is cut too.
                double cut = block.height <= capacity() + kTolerance ? 0 : cleanCut(block, remaining());
                // Starting a page clears hasBody_, so the next pass either fits the block or cuts
                // it and cannot come back here for the same block.
                if (cut <= kTolerance && hasBody_) {
                    startPage(flow, i, block.row);
                    continue;
                }
                if (cut <= kTolerance) cut = remaining();
                auto [head, tail] = split(std::move(block), cut);
                place(std::move(head));
                block = std::move(tail);
                startPage(flow, i, block.row);
            }
            place(std::move(block));
        }
        // A flow without blocks still yields one page with its header and footer.
        if (document_.pages.empty()) startPage(-1);
        numberPages();
        return std::move(document_);
    }

private:
    double remaining() const { return bodyBottom_ - cursor_; }
    // What an empty page holds below the headers repeated on it.
    double capacity() const { return bodyBottom_ - contentTop_; }

    // Height of the outermost kept-together group starting at block `index`
    // that fits an empty page; 0 when there is none.
    double keptHeight(const Flow& flow, std::size_t index) const {
        // The first span in list order that fits wins, so outer groups must precede inner ones.
        // Returning 0 forces no break; the block's own height is then handled in run.
        for (const KeepSpan& span : flow.keepSpans) {
            if (span.first != index) continue;
            double height = 0;
            for (std::size_t i = span.first; i < span.end; ++i) height += flow.blocks[i].block.height;
            if (height <= capacity() + kTolerance) return height;
        }
        return 0;
    }

    // A page for block `index` (printing `row`, its own unless given), with
    // the headers of the groups it continues repeated at the top.
    void startPage(const Flow& flow, std::size_t index, std::optional<int> row = std::nullopt) {
        startPage(row.value_or(flow.blocks[index].block.row));
        // The range is half open: with first 3 and end 8, the header is repeated for blocks 3 to
        // 7. Repeated headers move the cursor but leave hasBody_ false, so a page holding nothing
        // else still counts as empty.
        for (const RepeatedHeader& repeated : flow.repeatedHeaders)
            if (repeated.first <= index && index < repeated.end) {
                // Copied because the same header may be needed on further pages.
                Block copy = repeated.header;
                addItems(std::move(copy.items), cursor_);
                cursor_ += copy.height;
            }
        contentTop_ = cursor_;
    }

    void startPage(int row) {
        document_.pages.emplace_back();
        hasBody_ = false;
        const PageSetup& setup = layout_.page;
        const RowScope scope{&main_, row, 0, -1, nullptr};
        bodyTop_ = setup.marginTop;
        if (auto header = layoutBand(layout_.pageHeader, scope, context_)) {
            addItems(std::move(header->items), setup.marginTop);
            bodyTop_ += header->height;
        }
        bodyBottom_ = setup.height() - setup.marginBottom;
        if (auto footer = layoutBand(layout_.pageFooter, scope, context_)) {
            // The footer hangs from the bottom margin, so its height comes off before its items
            // are placed. On portrait paper a 10 mm footer starts at 297 - 6.35 - 10 = 280.65 with
            // the default margin.
            bodyBottom_ -= footer->height;
            addItems(std::move(footer->items), bodyBottom_);
        }
        // With no body space at all, a block in run would be cut by nothing and never shrink.
        if (bodyBottom_ - bodyTop_ < 1.0)
            throw AppError("O cabeçalho e o rodapé do relatório não deixam espaço na página.");
        cursor_ = bodyTop_;
        contentTop_ = bodyTop_;
    }

    void place(Block block) {
        addItems(std::move(block.items), cursor_);
        cursor_ += block.height;
        // Blocks without height do not count as content, so they cannot cause a page break after
        // them.
        hasBody_ = hasBody_ || block.height > kTolerance;
    }

    void addItems(std::vector<PageItem> items, double top) {
        for (PageItem& item : items) {
            // Bands are laid out from x = 0 at the left margin and y = 0 at their own top; this is
            // where they get their place on the paper.
            translate(item, layout_.page.marginLeft, top);
            document_.pages.back().items.push_back(std::move(item));
        }
    }

    // Replaces the text's lines with the filled-in format: "{page}/{pages}" on the second of five
    // pages becomes "2/5".
    void numberPages() {
        const std::string pages = std::to_string(document_.pages.size());
        for (std::size_t i = 0; i < document_.pages.size(); ++i)
            for (PageItem& item : document_.pages[i].items)
                if (auto* text = std::get_if<TextItem>(&item); text && !text->pageFormat.empty())
                    text->lines = {replaceAll(replaceAll(text->pageFormat, "{pages}", pages), "{page}",
                                              std::to_string(i + 1))};
    }

    ReportLayout& layout_;
    RunContext& context_;
    const Table& main_;
    Document document_;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    double cursor_ = 0;
    double contentTop_ = 0;  // under the repeated headers
    bool hasBody_ = false;
};

}  // namespace

Document paginate(ReportLayout& layout) {
    RunContext context;
    const Table& main = context.table(layout.mainDataSet());
    // The same context serves the body bands here and the page headers and footers later, so it
    // must outlive the Paginator, which keeps references to it.
    Flow flow = main.rowCount() == 0 ? noDataFlow(layout) : flowBands(layout.body, main, context, nullptr);
    return Paginator(layout, context, main).run(std::move(flow));
}

}  // namespace vestrana::report
