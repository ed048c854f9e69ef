#pragma once
// Bands and the set of bands that prints over one dataset: a title, groups
// (nested in the order they are added, each breaking when its field changes),
// the detail and a summary. The main report and every subreport hold one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/engine/elements.h"
#include "reports/engine/row_table.h"

namespace vestrana::report {

class Band : public ElementContainer {
public:
    double height = 0;  // in mm; grows when stretching texts or subreports need it
    // When set, the band prints only on the rows it accepts (a band rule).
    std::function<bool(const Row&)> printWhen;
    // When set, a detail printed on a row it accepts (a title row) goes to a
    // page together with the detail after it.
    std::function<bool(const Row&)> keepWithNext;
};

struct Group {
    explicit Group(std::string field) : field(std::move(field)) {}

    std::string field;
    Band header;  // sees the group's first row; its sums cover the whole group
    Band footer;  // sees the group's last row
    bool newPage = false;       // each group after the first starts a page
    bool keepTogether = false;  // moves to a new page when it would not fit the rest of this one
    // Printed atop each page the group continues on (its column heads); it
    // sees the group's first row.
    Band continuation;
};

class BandSet {
public:
    BandSet() = default;
    BandSet(const BandSet&) = delete;
    BandSet& operator=(const BandSet&) = delete;

    Band title;    // once, before the first row (its rules see the first row; sums cover all rows)
    Band detail;   // once per row
    Band summary;  // once, after the last row (its rules see the last row; sums cover all rows)

    // A group inside the groups added before it.
    Group& addGroup(std::string field);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }

private:
    std::vector<std::unique_ptr<Group>> groups_;
};

// Prints its bands over another dataset inside the band holding it, each
// time that band prints; what lies below it in that band moves down as far as
// it grows (up as far as it shrinks, when nothing else above stays put). Its
// elements are placed from the subreport's left edge. It prints as one block,
// so its groups' newPage and keepTogether have no effect; the page cuts it
// between rows when it is taller than a page.
class Subreport : public Element {
public:
    Subreport(RectMm box, DataSet& source) : Element(box), source(&source) {}
    void accept(ElementVisitor& visitor) override { visitor.visit(*this); }

    DataSet* source;
    BandSet bands;
};

}  // namespace vestrana::report
