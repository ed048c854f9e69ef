#pragma once
// The row builder of the revenue quadros: adds the rows of one line, one
// detail row per revenue code, from up to four column clauses.
#include <string>

#include "data/firebird/connection.h"
#include "dataset/dataset.h"

namespace vestrana {

// Each clause begins with " WHERE " and is complete; an empty one means the
// line has no such column. Where1 = initial forecast, Where2 = updated
// forecast, Where3 = collected revenue, Where4 = deductions that lower it.
struct ClausulasLinha {
    std::string where1;
    std::string where2;
    std::string where3;
    std::string where4;
};

// Without Where1 the line is a title row with blank amounts. QUADRO other
// than 1 or 2 adds nothing.
void GeraLinha(int quadro, int seq, const std::string& tituloLinha, const ClausulasLinha& clausulas, DataSet& cds,
               fb::Connection& conexao, int divisorUnidade);

}  // namespace vestrana
