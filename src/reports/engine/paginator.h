#pragma once
// From a report layout to its pages. The bands run over the datasets, then the blocks are set on pages between the
// page header and footer; once the page count is known the page numbers are
// filled in. Painting needs nothing more than the result.
#include "reports/engine/page.h"
#include "reports/engine/report_layout.h"

namespace vestrana::report {

// Rules of the flow on the pages:
// - a group that starts a new page does so unless the page has nothing yet;
// - a group kept together moves to a new page when it does not fit what is
//   left of the current one but would fit an empty one;
// - blocks tied together (a header and its first row, a total and the row
//   before it, the signatures and the last lines) share a page when they fit one;
// - a group's continuation band (its column heads) prints atop each page
//   the group continues on;
// - a block taller than an empty page is cut between its items;
// - a main dataset without rows gives one page with the no-data text.
Document paginate(ReportLayout& layout);

}  // namespace vestrana::report
