#pragma once
// The row builder of Quadro 2. QUADRO 1 and 2 (grouped mode): the rows of a
// line are detailed by source group, binding, revenue code and economic
// category. QUADRO 3 (single-value mode): the line is one row of plain sums,
// a FUNDEB complementation split into what is and is not tied to its own
// binding.
#include <optional>
#include <string>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"

namespace vestrana {

// The selection of each column.
struct ClausulasQ2 {
    CondicaoSql where1;  // PREV_INICIAL
    CondicaoSql where2;  // PREV_ATUAL
    CondicaoSql where3;  // grouped: ACUMULADO; single: PREV_ATUALF
    CondicaoSql where4;  // grouped: deductions, lowering ACUMULADO; single: ACUMULADO
    std::optional<CondicaoSql> where5;  // single: ACUMULADOF (none in grouped mode)
};

// Grouped mode: the updated forecast and the deductions land on the row of
// the same source group, binding, code and category; the collection on the
// first row of the same source group, binding and code (the category is not
// compared), the collections of its several categories added up. A deduction lowers the collection by its absolute value,
// whichever side it was posted on. Every forecast is debits minus credits,
// every collection credits minus debits. QUADRO other than 1 to 3 adds
// nothing.
void GeraLinhaQ2(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& clausulas, DataSet& cds,
                 const Calculo& calculo, int divisorUnidade);

}  // namespace vestrana
