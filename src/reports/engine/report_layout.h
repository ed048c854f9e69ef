#pragma once
// A whole report as a layout declares it: the paper, the page header and
// footer printed on every page, and the bands that run over the main
// dataset. What changes from print to print reaches the layout through the
// elements' row functions (captionOf, printWhen), never by editing it.
//
//   ReportLayout report(cdsQ1);
//   report.pageHeader.height = 30;
//   report.pageHeader.label({0, 0, 100, 5}, "Anexo I", {.size = 9, .bold = true});
//   report.body.detail.height = 4;
//   report.body.detail.text({165, 0, 31, 4}, "PREV_INICIAL", {.align = Align::Right}, "#,0.00;-#,0.00");
//   report.pageFooter.pageNumber({230, 1, 55, 4}, {.align = Align::Right});
//   Document document = paginate(report);
#include <string>

#include "reports/engine/band.h"
#include "reports/engine/page_setup.h"

namespace vestrana::report {

class ReportLayout {
public:
    explicit ReportLayout(DataSet& mainDataSet) : mainDataSet_(&mainDataSet) {}
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    DataSet& mainDataSet() const { return *mainDataSet_; }

    PageSetup page;
    Band pageHeader;  // its row functions see the first row printed on the page
    Band pageFooter;
    BandSet body;     // over the main dataset
    // Printed, between the page header and footer, on the single page of a
    // report whose main dataset has no rows.
    std::string noDataText = "Nenhum dado para imprimir";

private:
    DataSet* mainDataSet_;
};

}  // namespace vestrana::report
