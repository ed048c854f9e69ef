#pragma once
// The batch's summary printed: A4 landscape, with the reports' page header
// (the batch and its period above the title between rules) and footer
// ("Página n de m"); on the first page the chart of the applied percentages
// against the three minimums, then one line per database of the list, the
// ones below a minimum marked, the failed ones with their reason.
#include <string>

#include "reports/engine/page.h"
#include "reports/lote/resumo_lote.h"

namespace vestrana {

// `cdsResumo` is PreencheDataSetResumo's table of `resumo`; both must
// outlive the document's painting.
report::Document DocumentoResumoLote(const ResumoLote& resumo, DataSet& cdsResumo);

}  // namespace vestrana
