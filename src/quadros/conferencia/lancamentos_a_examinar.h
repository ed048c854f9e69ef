#pragma once
// Postings the accountant should look at before signing, grouped by reason,
// each reason with its count and sums (up to the period's end date):
// - in the accounts the quadros read but counted by none: without a date, or
//   of a posting kind outside those the statements take for that account;
// - in those accounts, dated in another year than the end date's (the
//   exercise): an earlier year's enters the quadros, a later year's does not;
// - counted under a revenue code the revenue table does not name (the quadro
//   prints the code with an empty name);
// - expense postings whose function is found neither on the posting, nor on
//   its budget line, nor on its commitment (no quadro can place them);
// - bank postings without a binding, on the posting or on its bank account
//   (Quadro 4 leaves them out).
// These are our own read-only statements on the journal; outside values are
// bound as parameters.
#include <vector>

#include "data/firebird/connection.h"
#include "quadros/conferencia/item_conferencia.h"
#include "quadros/conferencia/quadros_conferidos.h"

namespace vestrana {

std::vector<ItemConferencia> ConfereLancamentos(fb::Connection& conexao, const Date& dataFim,
                                                QuadrosConferidos& quadros);

}  // namespace vestrana
