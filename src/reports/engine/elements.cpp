/*
 * Builds the elements of a band or region and stores them in the container that was asked. Each
 * factory method passes its new element to adopt and returns a reference, through which the caller
 * can set optional parts such as printWhen or styleOf. The container keeps ownership, so a
 * reference must not be used after it is gone.
 */
#include "reports/engine/elements.h"

#include "reports/engine/band.h"

namespace vestrana::report {

template <class E>
E& ElementContainer::adopt(std::unique_ptr<E> element) {
    // Taken before the move, which empties `element`. The object stays put on the heap, so the
    // reference survives any regrowth of the vector.
    E& added = *element;
    elements_.push_back(std::move(element));
    return added;
}

Label& ElementContainer::label(RectMm box, std::string caption, TextStyle style) {
    return adopt(std::make_unique<Label>(box, std::move(caption), std::move(style)));
}

DataText& ElementContainer::text(RectMm box, std::string field, TextStyle style, std::string mask) {
    // The null source makes the text read the row of the band it prints on.
    return adopt(std::make_unique<DataText>(box, nullptr, std::move(field), std::move(style), std::move(mask)));
}

DataText& ElementContainer::text(RectMm box, DataSet& source, std::string field, TextStyle style, std::string mask) {
    return adopt(std::make_unique<DataText>(box, &source, std::move(field), std::move(style), std::move(mask)));
}

SumText& ElementContainer::sum(RectMm box, std::string field, std::string mask, TextStyle style) {
    return adopt(std::make_unique<SumText>(box, std::move(field), std::move(mask), std::move(style)));
}

PageNumberText& ElementContainer::pageNumber(RectMm box, TextStyle style) {
    return adopt(std::make_unique<PageNumberText>(box, std::move(style)));
}

Line& ElementContainer::hline(double x, double y, double length, double weightPt) {
    // With no height, the rule ends where it starts: an element at the same y counts as below it,
    // and its weight takes no room in the layout.
    return adopt(std::make_unique<Line>(RectMm{x, y, length, 0}, false, weightPt));
}

Line& ElementContainer::vline(double x, double y, double length, double weightPt) {
    return adopt(std::make_unique<Line>(RectMm{x, y, 0, length}, true, weightPt));
}

Shape& ElementContainer::rect(RectMm box, Color fill) { return adopt(std::make_unique<Shape>(box, fill)); }

DataImage& ElementContainer::image(RectMm box, DataSet& source, std::string field) {
    return adopt(std::make_unique<DataImage>(box, &source, std::move(field)));
}

Region& ElementContainer::region(RectMm box) { return adopt(std::make_unique<Region>(box)); }

Subreport& ElementContainer::subreport(RectMm box, DataSet& source) {
    return adopt(std::make_unique<Subreport>(box, source));
}

}  // namespace vestrana::report
