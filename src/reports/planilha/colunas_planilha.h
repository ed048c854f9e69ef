#pragma once
// The tables a quadro's spreadsheet holds, read from its printed layout: one
// per dataset the report prints (the main one and each subreport's, in the
// order they first print), each with the fields the report prints for a row
// (those its group headings show, then the detail's from left to right)
// under the column heads printed above them.
//
//   for (const TabelaPlanilha& tabela : TabelasDaPlanilha(relatorio))
//       for (const ColunaPlanilha& coluna : tabela.colunas) ... coluna.cabeca, coluna.campo
#include <functional>
#include <string>
#include <vector>

#include "reports/engine/report_layout.h"

namespace vestrana::report {

struct ColunaPlanilha {
    std::string campo;
    std::string cabeca;  // the printed head, or the field's name when none prints over it
    std::string mascara;  // the print's mask ("0.00 %" for a percentage), empty for a plain field
    // When set, the value shows only on the rows the print shows it on.
    std::function<bool(const Row&)> mostraNa;
};

struct TabelaPlanilha {
    DataSet* dataSet;
    std::vector<ColunaPlanilha> colunas;
};

std::vector<TabelaPlanilha> TabelasDaPlanilha(const ReportLayout& relatorio);

}  // namespace vestrana::report
