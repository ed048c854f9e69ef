#pragma once
// Turns the demo's revenue and expense lines into the journal movements an
// accounting system would post for them, and gathers every movement of the
// demo journal.
#include <string>
#include <vector>

#include "demo/demo_data.h"

namespace vestrana::demo {

// Posting kinds: opening entries, ordinary movements.
constexpr int kIeAbertura = 1;
constexpr int kIeMovimento = 10;

// Forecasts (initial, additional), collection, refunds and the share
// retained to form FUNDEB.
std::vector<JournalLine> RevenueMovements(const RevenueLine& line);
// Appropriation (initial, supplement or annulment) and the commitment,
// liquidation and payment of the line; for commitments of earlier exercises
// their carried-over counterparts.
std::vector<JournalLine> ExpenseMovements(const ExpenseLine& line);

// The first commitment of an expense line (DESPES.PKEMP); the spread
// (expense_spread.h) gives it others at larger sizes.
int CommitmentKey(const ExpenseLine& line);
// Modality of application: the third group of the category ("3.3.71..." -> 71).
int ModalityOf(const char* catec);

// Every movement of the demo journal, in a fixed order.
std::vector<JournalLine> DemoJournalLines();

}  // namespace vestrana::demo
