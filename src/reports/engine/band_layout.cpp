/*
 * Settles where the elements of a band land and how tall it comes out on a row. layoutBand applies
 * the band's rule, then placeElements hands each accepted element to an ElementPlacer and feeds
 * the height it reports into the shifts of those lower down. A region's placer calls placeElements
 * again, so nested content grows by the same rules.
 */
#include "reports/engine/band_layout.h"

#include <algorithm>

#include "reports/engine/element_placer.h"
#include "reports/engine/geometry.h"

namespace vestrana::report {

namespace {


struct Placed {
    double designBottom;
    double displacement;  // how far its bottom moved from the design
};

// How far an element whose design top is `top` moves: as far as the elements
// wholly above it moved, the largest of them.
double shiftBelow(const std::vector<Placed>& placed, double top) {
    // Empty rather than zero at the start, so that a negative displacement counts: a subreport
    // designed from 10 to 30 that ends at 15 moves a text designed at 32 up to 17.
    std::optional<double> shift;
    for (const Placed& above : placed)
        if (above.designBottom <= top + kTolerance) shift = std::max(shift.value_or(above.displacement), above.displacement);
    return shift.value_or(0.0);
}

}  // namespace

std::optional<Block> layoutBand(Band& band, const RowScope& scope, RunContext& context) {
    if (band.printWhen && !band.printWhen(scope.current())) return std::nullopt;
    Block block = placeElements(band, band.height, scope, context);
    block.row = scope.row;
    return block;
}

Block placeElements(const ElementContainer& container, double designHeight, const RowScope& scope,
                    RunContext& context) {
    const Row row = scope.current();
    std::vector<Element*> order;
    for (const auto& element : container.elements())
        if (!element->printWhen || element->printWhen(row)) order.push_back(element.get());
    // Shifts read only what is already placed, so higher elements must come first; equal tops keep
    // their declaration order.
    std::stable_sort(order.begin(), order.end(), [](const Element* a, const Element* b) { return a->box.y < b->box.y; });

    Block block;
    std::vector<Placed> placed;
    double lowestDesign = 0;
    double lowestFinal = 0;
    for (Element* element : order) {
        const double top = element->box.y + shiftBelow(placed, element->box.y);
        ElementPlacer placer(scope, context, top, block.items);
        element->accept(placer);
        const double finalBottom = top + placer.height();
        placed.push_back({element->box.bottom(), finalBottom - element->box.bottom()});
        lowestDesign = std::max(lowestDesign, element->box.bottom());
        lowestFinal = std::max(lowestFinal, finalBottom);
    }
    // Keeps the blank strip under the lowest element: 20 designed, with the lowest bottom going
    // from 15 to 22, gives 27.
    block.height = std::max(0.0, designHeight + (lowestFinal - lowestDesign));
    return block;
}

}  // namespace vestrana::report
