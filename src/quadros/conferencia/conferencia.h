#pragma once
// The check before signing: the minimums the statements show, the quadros'
// own arithmetic, and the postings to look at. The quadros and the journal
// statements are read in one read-only snapshot, so every figure of the
// check comes from the same journal.
#include <vector>

#include "base/ui.h"
#include "data/firebird/connection.h"
#include "quadros/calcula_quadro.h"
#include "quadros/conferencia/item_conferencia.h"

namespace vestrana {

struct Conferencia {
    PeriodoQuadro periodo;
    std::vector<ItemConferencia> itens;

    // Whether any item is ATENÇÃO.
    bool precisaAtencao() const;
};

// Checks `periodo` (always in R$ 1). Fails as a print would (journal not
// posted up to the end month, a database error), with nothing changed but
// the revenue codes' digit form, which every Quadro 1 print rewrites.
Conferencia ConfereAntesDeAssinar(fb::Connection& conexao, Ui& ui, PeriodoQuadro periodo);

}  // namespace vestrana
