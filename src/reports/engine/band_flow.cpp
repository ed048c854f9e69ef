#include "reports/engine/band_flow.h"

#include <algorithm>

namespace vestrana::report {

namespace {

class FlowBuilder {
public:
    FlowBuilder(BandSet& bands, const Table& table, RunContext& context, const RowScope* parent)
        : bands_(bands), table_(table), context_(context), parent_(parent) {
        for (const auto& group : bands.groups()) columns_.push_back(table.column(group->field));
        groupStart_.resize(columns_.size());
        keepStart_.resize(columns_.size());
    }

    Flow run() {
        const int rows = table_.rowCount();
        const int levels = static_cast<int>(columns_.size());
        printBand(bands_.title, scope(rows > 0 ? 0 : -1, 0, rows - 1));
        for (int row = 0; row < rows; ++row) {
            const int level = row == 0 ? 0 : firstChangedLevel(row);
            if (row > 0)
                for (int g = levels - 1; g >= level; --g) closeGroup(g, row - 1);
            for (int g = level; g < levels; ++g) openGroup(g, row);
            printBand(bands_.detail, scope(row, row, row));
        }
        if (rows > 0)
            for (int g = levels - 1; g >= 0; --g) closeGroup(g, rows - 1);
        printBand(bands_.summary, scope(rows - 1, 0, rows - 1));
        std::sort(flow_.keepSpans.begin(), flow_.keepSpans.end(), [](const KeepSpan& a, const KeepSpan& b) {
            return a.first != b.first ? a.first < b.first : a.end > b.end;
        });
        return std::move(flow_);
    }

private:
    Group& group(int level) { return *bands_.groups()[level]; }

    RowScope scope(int row, int first, int last) const { return {&table_, row, first, last, parent_}; }

    // The outermost group whose field differs from the row before; the
    // number of groups when none does.
    int firstChangedLevel(int row) const {
        const int levels = static_cast<int>(columns_.size());
        for (int g = 0; g < levels; ++g)
            if (!(table_.at(row, columns_[g]) == table_.at(row - 1, columns_[g]))) return g;
        return levels;
    }

    int lastRowOfGroup(int level, int first) const {
        int last = first;
        while (last + 1 < table_.rowCount() && firstChangedLevel(last + 1) > level) ++last;
        return last;
    }

    void openGroup(int level, int row) {
        groupStart_[level] = row;
        if (group(level).newPage && row > 0) pageBreakPending_ = true;
        keepStart_[level] = flow_.blocks.size();
        printBand(group(level).header, scope(row, row, lastRowOfGroup(level, row)));
    }

    void closeGroup(int level, int lastRow) {
        printBand(group(level).footer, scope(lastRow, groupStart_[level], lastRow));
        if (group(level).keepTogether) flow_.keepSpans.push_back({keepStart_[level], flow_.blocks.size()});
    }

    void printBand(Band& band, const RowScope& where) {
        std::optional<Block> block = layoutBand(band, where, context_);
        if (!block) return;
        flow_.blocks.push_back({std::move(*block), pageBreakPending_});
        pageBreakPending_ = false;
    }

    BandSet& bands_;
    const Table& table_;
    RunContext& context_;
    const RowScope* parent_;
    std::vector<int> columns_;
    std::vector<int> groupStart_;
    std::vector<std::size_t> keepStart_;
    bool pageBreakPending_ = false;
    Flow flow_;
};

}  // namespace

Flow flowBands(BandSet& bands, const Table& table, RunContext& context, const RowScope* parent) {
    return FlowBuilder(bands, table, context, parent).run();
}

}  // namespace vestrana::report
