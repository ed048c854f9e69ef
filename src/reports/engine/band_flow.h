#pragma once
// Runs a set of bands over the rows of a dataset, in print order: the title,
// for each row the footers of the groups that end before it, the headers of
// the groups that start with it and the detail, then the last footers and the
// summary. The bands' row functions run in that same order.
//
// Nothing is left alone at a page break: the headers that open a row (and a
// detail the band's keepWithNext accepts) keep with the next detail printed,
// a footer keeps with the block before it, and the summary (the signatures)
// with the last block it closes.
#include <cstddef>
#include <vector>

#include "reports/engine/band_layout.h"

namespace vestrana::report {

struct FlowBlock {
    Block block;
    bool newPageBefore = false;  // the group it opens starts a page
};

// Blocks [first, end) that should share a page when they fit on one.
struct KeepSpan {
    std::size_t first = 0;
    std::size_t end = 0;
};

// A group's continuation band, printed atop each page that blocks
// [first, end) of its group continue on.
struct RepeatedHeader {
    std::size_t first = 0;
    std::size_t end = 0;
    Block header;
};

struct Flow {
    std::vector<FlowBlock> blocks;
    std::vector<KeepSpan> keepSpans;  // by first block; the longest first
    std::vector<RepeatedHeader> repeatedHeaders;  // outer groups before the groups inside them
};

// `parent` is the scope of the band holding a subreport (null for the main report).
Flow flowBands(BandSet& bands, const Table& table, RunContext& context, const RowScope* parent);

}  // namespace vestrana::report
