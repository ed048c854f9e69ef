#pragma once
// QUADRO 7 - CÁLCULO ESTIMADO DO REPASSE DECENDIAL (catalogue entry 7; the
// unit carries the number 8): the tax revenue collected so far beside the
// amount transferred to education so far, the share transferred and whether
// it reached the constitutional 25 %.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

class TEnsinoQ8 {
public:
    // Fills `cds` (QUADRO, SEQ, TITULO, VALOR; insertion order) with four
    // rows: the revenue collected (Quadro 1 line 50), the transfers, the
    // percentage and the verdict, values formatted as text. Both amounts
    // stand in the chosen unit.
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // The accounts of the transfers.
    static CondicaoSql ContaRepasses();
};

}  // namespace vestrana
