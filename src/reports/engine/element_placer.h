#pragma once
// Turns one element, printed on one row at a given top, into page items, and
// tells how tall it came out.
#include <string>
#include <vector>

#include "reports/engine/band.h"
#include "reports/engine/page.h"
#include "reports/engine/run_context.h"

namespace vestrana::report {

class ElementPlacer final : public ElementVisitor {
public:
    ElementPlacer(const RowScope& scope, RunContext& context, double top, std::vector<PageItem>& out)
        : scope_(scope), context_(context), top_(top), out_(out) {}

    double height() const { return height_; }

    void visit(Label& label) override;
    void visit(DataText& text) override;
    void visit(SumText& sum) override;
    void visit(PageNumberText& pageNumber) override;
    void visit(Line& line) override;
    void visit(Shape& shape) override;
    void visit(DataImage& image) override;
    void visit(Region& region) override;
    void visit(Subreport& subreport) override;

private:
    RectMm placedBox(const Element& element) const { return {element.box.x, top_, element.box.width, element.box.height}; }
    // `amount`: a figure, printed whole even when wider than its box;
    // `source`: the dataset field and rows the text was printed from.
    void placeText(const TextElement& element, const std::string& text, bool amount = false,
                   std::optional<TextSource> source = {});
    void placeBlock(std::vector<PageItem> items, double x);

    const RowScope& scope_;
    RunContext& context_;
    double top_;
    std::vector<PageItem>& out_;
    double height_ = 0;
};

}  // namespace vestrana::report
