#pragma once
// The row builder of the revenue quadros: adds the rows of one line, one
// detail row per revenue code, from up to four column clauses.
#include <optional>
#include <string>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"

namespace vestrana {

// Each clause selects the postings of one column; an absent one means the
// line has no such column. Where1 = initial forecast, Where2 = updated
// forecast, Where3 = collected revenue, Where4 = deductions that lower it.
struct ClausulasLinha {
    std::optional<CondicaoSql> where1;
    std::optional<CondicaoSql> where2;
    std::optional<CondicaoSql> where3;
    std::optional<CondicaoSql> where4;
};

// Without Where1 the line is a title row with blank amounts. QUADRO other
// than 1 or 2 adds nothing.
void GeraLinha(int quadro, int seq, const std::string& tituloLinha, const ClausulasLinha& clausulas, DataSet& cds,
               const Calculo& calculo, int divisorUnidade);

}  // namespace vestrana
