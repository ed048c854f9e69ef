#pragma once
// The row builder of Quadro 3: the expense rows of one line, detailed by
// function, subfunction, source group, binding and economic category.
#include <string>

#include "data/firebird/connection.h"
#include "dataset/dataset.h"

namespace vestrana {

// Complete clauses, each beginning with "WHERE " and ending with a blank,
// one per amount column.
struct ClausulasQ3 {
    std::string inicial;     // initial appropriation
    std::string atualizado;  // updated appropriation
    std::string empenhado;   // committed expense
    std::string liquidado;   // liquidated expense
    std::string pago;        // paid expense
};

// The initial appropriation makes the rows; each later column lands on the
// row of the same function, subfunction, source group, binding and category,
// or makes its own. Appropriations are debits minus credits, expenses
// credits minus debits; a posting without a binding reads binding "000"
// and code "000". QUADRO other than 1 to 4 adds nothing.
void GeraLinhaQ3(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ3& clausulas, DataSet& cds,
                 fb::Connection& conexao, int divisorUnidade);

}  // namespace vestrana
