#pragma once
// Laying out one band (or region) on one row: unless its rule refuses the
// row, its elements are placed top to bottom. An element that grows (a
// stretching text, a subreport) pushes down every element that lies wholly
// below it by as much as it grew, and the band grows with the lowest of them.
#include <optional>
#include <vector>

#include "reports/engine/band.h"
#include "reports/engine/page.h"
#include "reports/engine/run_context.h"

namespace vestrana::report {

// A laid-out band: items from its own top-left corner.
struct Block {
    double height = 0;
    std::vector<PageItem> items;
    int row = -1;  // the row of the band's dataset it printed
};

// Nothing when the band's rule refuses the row.
std::optional<Block> layoutBand(Band& band, const RowScope& scope, RunContext& context);

// The elements of a band or region whose design height is `designHeight`.
Block placeElements(const ElementContainer& container, double designHeight, const RowScope& scope,
                    RunContext& context);

}  // namespace vestrana::report
