#pragma once
// What a band holds: texts (fixed, bound to a field, a sum over the band's
// rows, the page number), rules, filled rectangles, images from a blob field,
// regions (a group of elements shown or hidden together) and subreports.
// Elements are plain data; what changes from row to row (a caption, bold,
// whether it prints) is a function of the row the element prints on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/engine/geometry.h"
#include "reports/engine/text_source.h"
#include "reports/engine/text_style.h"

namespace vestrana {
class DataSet;
}

namespace vestrana::report {

class Row;
class Label;
class DataText;
class SumText;
class PageNumberText;
class Line;
class Shape;
class DataImage;
class Region;
class Subreport;

class ElementVisitor {
public:
    virtual ~ElementVisitor() = default;
    virtual void visit(Label&) = 0;
    virtual void visit(DataText&) = 0;
    virtual void visit(SumText&) = 0;
    virtual void visit(PageNumberText&) = 0;
    virtual void visit(Line&) = 0;
    virtual void visit(Shape&) = 0;
    virtual void visit(DataImage&) = 0;
    virtual void visit(Region&) = 0;
    virtual void visit(Subreport&) = 0;
};

class Element {
public:
    explicit Element(RectMm box) : box(box) {}
    virtual ~Element() = default;
    virtual void accept(ElementVisitor& visitor) = 0;

    RectMm box;  // from the top-left corner of the band or region holding it
    // When set, the element prints only on the rows it accepts.
    std::function<bool(const Row&)> printWhen;
};

class TextElement : public Element {
public:
    TextElement(RectMm box, TextStyle style) : Element(box), style(std::move(style)) {}
    TextStyle style;
    // When set, the style of the text on a given row (a title row in bold).
    std::function<TextStyle(const Row&)> styleOf;
};

class Label : public TextElement {
public:
    Label(RectMm box, std::string caption, TextStyle style)
        : TextElement(box, std::move(style)), caption(std::move(caption)) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    std::string caption;
    // When set, the caption printed on a given row (a block title that
    // depends on the block).
    std::function<std::string(const Row&)> captionOf;
    // The single value the caption prints, when it prints one.
    std::optional<TextSource> source;
};

// A field of the band's row, or, with a source, of the row that dataset is
// printing (its first row when no band is walking it). A null prints nothing;
// a mask applies to numbers (vestrana::FormatFloat).
class DataText : public TextElement {
public:
    DataText(RectMm box, DataSet* source, std::string field, TextStyle style, std::string mask)
        : TextElement(box, std::move(style)), source(source), field(std::move(field)), mask(std::move(mask)) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    DataSet* source;
    std::string field;
    std::string mask;
};

// The sum of a field over the rows the band covers: the whole group in a group
// header or footer (computed ahead of the rows, so headers can print it), all
// rows in a title or summary, the row itself in a detail. Nulls are skipped;
// when every value is null the sum is null and prints nothing.
class SumText : public TextElement {
public:
    SumText(RectMm box, std::string field, std::string mask, TextStyle style)
        : TextElement(box, std::move(style)), field(std::move(field)), mask(std::move(mask)) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    std::string field;
    std::string mask;
};

// "{page}" and "{pages}" in the format are replaced once the page count is known.
class PageNumberText : public TextElement {
public:
    PageNumberText(RectMm box, TextStyle style) : TextElement(box, std::move(style)) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    std::string format = "Página {page} de {pages}";
};

// A rule along the top edge of its box (horizontal) or its left edge (vertical).
class Line : public Element {
public:
    Line(RectMm box, bool vertical, double weightPt) : Element(box), vertical(vertical), weightPt(weightPt) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    bool vertical;
    double weightPt;
};

class Shape : public Element {
public:
    Shape(RectMm box, Color fill) : Element(box), fill(fill) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    Color fill;
};

// A picture stored in a blob field, drawn as large as fits its box while
// keeping its proportions, centred in the box.
class DataImage : public Element {
public:
    DataImage(RectMm box, DataSet* source, std::string field) : Element(box), source(source), field(std::move(field)) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    DataSet* source;
    std::string field;
};

// Owns elements in declaration order and hands out references to them.
class ElementContainer {
public:
    ElementContainer() = default;
    ElementContainer(const ElementContainer&) = delete;
    ElementContainer& operator=(const ElementContainer&) = delete;
    virtual ~ElementContainer() = default;

    Label& label(RectMm box, std::string caption, TextStyle style = {});
    DataText& text(RectMm box, std::string field, TextStyle style = {}, std::string mask = {});
    DataText& text(RectMm box, DataSet& source, std::string field, TextStyle style = {}, std::string mask = {});
    SumText& sum(RectMm box, std::string field, std::string mask, TextStyle style = {});
    PageNumberText& pageNumber(RectMm box, TextStyle style = {});
    Line& hline(double x, double y, double length, double weightPt = 0.75);
    Line& vline(double x, double y, double length, double weightPt = 0.75);
    Shape& rect(RectMm box, Color fill);
    DataImage& image(RectMm box, DataSet& source, std::string field);
    Region& region(RectMm box);
    Subreport& subreport(RectMm box, DataSet& source);

    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

private:
    template <class E>
    E& adopt(std::unique_ptr<E> element);

    std::vector<std::unique_ptr<Element>> elements_;
};

// Its elements are placed from the region's top-left corner; a region its
// rule refuses hides them all. `frame` draws a rule around it.
class Region : public Element, public ElementContainer {
public:
    explicit Region(RectMm box) : Element(box) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }
    bool frame = false;
};

}  // namespace vestrana::report
