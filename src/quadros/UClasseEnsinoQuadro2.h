#pragma once
// QUADRO 2 - RECEITAS VINCULADAS: the revenues tied to education. Block 1
// (QUADRO 1) the linked revenues other than FUNDEB, block 2 (QUADRO 2) the
// FUNDEB revenues, each by source group, binding, revenue code and
// category; block 3 (QUADRO 3, its own dataset) the federal complementation
// of FUNDEB by kind.
#include <string>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

class TEnsinoQ2 {
public:
    // Blocks 1 and 2: QUADRO, SEQ, TITULO, FONGRUPO, FONGRUPODESC, VINGRUPO,
    // VINCODIGO, VINCODIGONOME, CODRE, CATEC, NOMRE, PREV_INICIAL,
    // PREV_ATUAL, ACUMULADO, ACUMULADOF (always 0), in the order
    // "QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE". The forecast option
    // (tipoPrevisao, "O" or "C") is accepted for the callers' sake and does
    // not change the figures.
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds,
                           const std::string& tipoPrevisao);

    // Block 3: QUADRO 3, SEQ 22 to 25 (VAAF, VAAT, VAAR, ETI), TITULO,
    // PREV_INICIAL, PREV_ATUAL, PREV_ATUALF, ACUMULADO, ACUMULADOF, in the
    // order "QUADRO;SEQ". The fields ending in F hold the part tied to the
    // complementation's own binding (263 with the line's code).
    static void GeraQuadro2(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
};

}  // namespace vestrana
