#pragma once
// A quadro as a spreadsheet (XLSX) an accountant can copy figures from: one
// sheet per table of the printed layout (reports/planilha/colunas_planilha.h),
// the print's header lines above the table, the column heads as printed and
// frozen, amounts as numbers formatted "#,##0.00", percentages as numbers.
// The file appears whole or not at all.
#include <string>
#include <vector>

#include "reports/engine/report_layout.h"

namespace vestrana::report {

// `cabecalho`: the lines above every sheet's table (entity, title, period,
// unit), in order.
void GravaPlanilha(const ReportLayout& relatorio, const std::vector<std::string>& cabecalho,
                   const std::string& arquivo);

// The number a text prints when it is a formatted amount ("1.234,56",
// "-0,50", "25,00 %"), with `percentual` set for a percentage; false for any
// other text.
bool NumeroDoTexto(const std::string& texto, double& numero, bool& percentual);

}  // namespace vestrana::report
