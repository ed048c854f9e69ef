#pragma once
// The row builder of Quadro 3: the expense rows of one line, detailed by
// function, subfunction, source group, binding and economic category.
#include <string>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"

namespace vestrana {

// Complete clauses, each beginning with "WHERE " and ending with a blank,
// one per amount column.
struct ClausulasQ3 {
    CondicaoSql inicial;     // initial appropriation
    CondicaoSql atualizado;  // updated appropriation
    CondicaoSql empenhado;   // committed expense
    CondicaoSql liquidado;   // liquidated expense
    CondicaoSql pago;        // paid expense
};

// The initial appropriation makes the rows; each later column lands on the
// row of the same function, subfunction, source group, binding and category,
// or makes its own. Appropriations are debits minus credits, expenses
// credits minus debits; a posting without a binding reads binding "000"
// and code "000". QUADRO other than 1 to 4 adds nothing.
void GeraLinhaQ3(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ3& clausulas, DataSet& cds,
                 const Calculo& calculo, int divisorUnidade);

}  // namespace vestrana
