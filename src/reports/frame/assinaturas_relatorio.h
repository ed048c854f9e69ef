#pragma once
// The summary band's three signature blocks (RegionESQ, RegionCEN,
// RegionDIR), each a rule over the signatory's name, role and CPF, printed
// when `visiveis` says so at the print. They go below what the summary
// already holds.
#include "reports/engine/report_layout.h"
#include "reports/frame/valores_impressao.h"

namespace vestrana {
class DataSet;
}

namespace vestrana::report {

void MontaAssinaturas(ReportLayout& layout, DataSet& cdsAssinatura, const RegioesAssinatura& visiveis);

}  // namespace vestrana::report
