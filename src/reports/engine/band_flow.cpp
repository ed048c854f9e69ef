/*
 * Turns the rows of a table into a flat list of laid-out blocks, with the spans to keep on one
 * page and the column heads to repeat. One pass compares each row with the one before, closes and
 * opens groups, and prints the detail. Along the way it records ties, ranges of blocks that belong
 * together, which are merged and added to the spans at the end. Ranges are half-open block
 * indices, so they hold only as long as blocks are appended and not removed or reordered.
 */
#include "reports/engine/band_flow.h"

#include <algorithm>
#include <optional>

namespace vestrana::report {

namespace {

class FlowBuilder {
public:
    FlowBuilder(BandSet& bands, const Table& table, RunContext& context, const RowScope* parent)
        : bands_(bands), table_(table), context_(context), parent_(parent) {
        for (const auto& group : bands.groups()) columns_.push_back(table.column(group->field));
        groupStart_.resize(columns_.size());
        keepStart_.resize(columns_.size());
        repeated_.resize(columns_.size());
    }

    Flow run() {
        const int rows = table_.rowCount();
        const int levels = static_cast<int>(columns_.size());
        // An empty table uses row -1 and the range 0 to -1; title and summary are still tried.
        printBand(bands_.title, scope(rows > 0 ? 0 : -1, 0, rows - 1));
        for (int row = 0; row < rows; ++row) {
            const int level = row == 0 ? 0 : firstChangedLevel(row);
            // Inner groups close before outer ones, and their footers see the row before the
            // change.
            if (row > 0)
                for (int g = levels - 1; g >= level; --g) closeGroup(g, row - 1);
            // Taken before the headers print, so it points at the first of them; an earlier index
            // still waiting is kept.
            if (level < levels && !headersWaiting_) headersWaiting_ = flow_.blocks.size();
            for (int g = level; g < levels; ++g) openGroup(g, row);
            const std::size_t before = flow_.blocks.size();
            // A hidden detail leaves the headers waiting for a later one.
            if (!printBand(bands_.detail, scope(row, row, row))) continue;
            keepWaitingHeaders();
            const Band& detail = bands_.detail;
            // The row becomes a waiting header itself: a title row at block 5 and the next detail
            // at block 6 get the tie 5 to 7.
            if (detail.keepWithNext && detail.keepWithNext(scope(row, row, row).current())) headersWaiting_ = before;
        }
        if (rows > 0)
            for (int g = levels - 1; g >= 0; --g) closeGroup(g, rows - 1);
        keepWithPrevious(bands_.summary, scope(rows - 1, 0, rows - 1));
        addTies();
        // On an equal start the longer span comes first, so outer spans precede inner ones.
        std::stable_sort(flow_.keepSpans.begin(), flow_.keepSpans.end(), [](const KeepSpan& a, const KeepSpan& b) {
            return a.first != b.first ? a.first < b.first : a.end > b.end;
        });
        std::stable_sort(flow_.repeatedHeaders.begin(), flow_.repeatedHeaders.end(),
                         [](const RepeatedHeader& a, const RepeatedHeader& b) { return a.first < b.first; });
        return std::move(flow_);
    }

private:
    Group& group(int level) { return *bands_.groups()[level]; }

    RowScope scope(int row, int first, int last) const { return {&table_, row, first, last, parent_}; }

    // The outermost group whose field differs from the row before; the
    // number of groups when none does.
    int firstChangedLevel(int row) const {
        const int levels = static_cast<int>(columns_.size());
        // A change in an outer field counts for the groups inside it, even when their own values
        // repeat.
        for (int g = 0; g < levels; ++g)
            if (!(table_.at(row, columns_[g]) == table_.at(row - 1, columns_[g]))) return g;
        return levels;
    }

    // Scans ahead so that the header's sums can cover rows not printed yet.
    int lastRowOfGroup(int level, int first) const {
        int last = first;
        while (last + 1 < table_.rowCount() && firstChangedLevel(last + 1) > level) ++last;
        return last;
    }

    void openGroup(int level, int row) {
        groupStart_[level] = row;
        // The break goes to the next block printed, which need not be this header if its rule
        // hides it.
        if (group(level).newPage && row > 0) pageBreakPending_ = true;
        keepStart_[level] = flow_.blocks.size();
        const RowScope where = scope(row, row, lastRowOfGroup(level, row));
        printBand(group(level).header, where);
        repeated_[level].reset();
        if (group(level).continuation.elements().empty()) return;
        // Laid out now for the group's first row but kept out of the blocks; the end is filled in
        // by closeGroup.
        if (std::optional<Block> heads = layoutBand(group(level).continuation, where, context_))
            repeated_[level] = RepeatedHeader{flow_.blocks.size(), 0, std::move(*heads)};
    }

    void closeGroup(int level, int lastRow) {
        // Printed first, so the span below includes the footer.
        keepWithPrevious(group(level).footer, scope(lastRow, groupStart_[level], lastRow));
        if (group(level).keepTogether) flow_.keepSpans.push_back({keepStart_[level], flow_.blocks.size()});
        if (repeated_[level]) {
            repeated_[level]->end = flow_.blocks.size();
            flow_.repeatedHeaders.push_back(std::move(*repeated_[level]));
            repeated_[level].reset();
        }
    }

    // Headers that opened with no detail printed since (a detail hidden by
    // its rule) keep with what closes them instead.
    void keepWaitingHeaders() {
        if (headersWaiting_) ties_.push_back({*headersWaiting_, flow_.blocks.size()});
        headersWaiting_.reset();
    }

    // A closing band (a footer, the summary) keeps with the last block that
    // shows something before it.
    void keepWithPrevious(Band& band, const RowScope& where) {
        // Searched before printing, or the band could find itself.
        std::optional<std::size_t> previous;
        for (std::size_t i = flow_.blocks.size(); i-- > 0;)
            if (flow_.blocks[i].block.height > 0 && !flow_.blocks[i].block.items.empty()) {
                previous = i;
                break;
            }
        if (!printBand(band, where)) return;
        if (headersWaiting_) keepWaitingHeaders();
        else if (previous && !flow_.blocks.back().block.items.empty())
            ties_.push_back({*previous, flow_.blocks.size()});
    }

    // Ties that share a block are one: a header, its only row and the total
    // closing it go to a page together. A tie that starts inside a group kept
    // together rather takes the whole group along, when that fits a page.
    void addTies() {
        // A copy, because the loop adds to keepSpans while looking up groups.
        const std::vector<KeepSpan> groups = flow_.keepSpans;
        std::sort(ties_.begin(), ties_.end(), [](const KeepSpan& a, const KeepSpan& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < ties_.size();) {
            // Ties 0 to 2 and 1 to 3 share block 1 and become 0 to 3; 2 to 4 would stay apart from
            // 0 to 2.
            KeepSpan joined = ties_[i];
            for (++i; i < ties_.size() && ties_[i].first < joined.end; ++i)
                joined.end = std::max(joined.end, ties_[i].end);
            flow_.keepSpans.push_back(joined);
            const KeepSpan* outer = nullptr;
            // Picks the outermost kept-together group that starts strictly before the tie and
            // still covers its first block.
            for (const KeepSpan& group : groups)
                if (group.first < joined.first && joined.first < group.end && (!outer || group.first < outer->first))
                    outer = &group;
            if (outer) flow_.keepSpans.push_back({outer->first, std::max(joined.end, outer->end)});
        }
    }

    bool printBand(Band& band, const RowScope& where) {
        std::optional<Block> block = layoutBand(band, where, context_);
        if (!block) return false;
        flow_.blocks.push_back({std::move(*block), pageBreakPending_});
        pageBreakPending_ = false;
        return true;
    }

    BandSet& bands_;
    const Table& table_;
    RunContext& context_;
    const RowScope* parent_;
    std::vector<int> columns_;
    std::vector<int> groupStart_;
    std::vector<std::size_t> keepStart_;
    std::vector<std::optional<RepeatedHeader>> repeated_;
    std::vector<KeepSpan> ties_;  // blocks kept with their neighbours
    std::optional<std::size_t> headersWaiting_;  // first header block still waiting for its detail
    bool pageBreakPending_ = false;
    Flow flow_;
};

}  // namespace

Flow flowBands(BandSet& bands, const Table& table, RunContext& context, const RowScope* parent) {
    // The builder serves one run, since run moves its result out.
    return FlowBuilder(bands, table, context, parent).run();
}

}  // namespace vestrana::report
