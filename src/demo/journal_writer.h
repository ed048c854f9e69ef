#pragma once
// Writes the demo journal into CONDIA_TCE: the movements spread over the
// exercise as postings in date order, inserted with one prepared statement in
// transactions of a bounded size.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "data/firebird/connection.h"
#include "demo/demo_data.h"
#include "demo/expense_spread.h"

namespace vestrana::demo {

struct JournalRequest {
    int exercicio = 2026;
    long long lancamentos = 0;  // postings wanted (at least one per movement)
    std::uint64_t semente = 1;
};

// The journal to write: its movements, how many postings each gets, and the
// commitments and budget lines its expense postings spread over.
struct JournalPlan {
    JournalPlan(std::vector<JournalLine> movements, const JournalRequest& request);

    JournalRequest request;
    std::vector<JournalLine> lines;
    std::vector<long long> counts;
    ExpenseSpread spread;
    // The ordinary kinds (P.IE) a movement's postings take in turn: more
    // as the journal grows, as a real one has them.
    long long kinds;
};

// Called after each committed batch with the postings written so far and the total.
using JournalProgress = std::function<void(long long written, long long total)>;

// Writes `lines` spread over `request.lancamentos` postings and, besides
// them, one posting of each of `singles` on its fixed date at its whole
// amount (they change neither the count nor the spread of the others).
// Returns the number of postings written.
long long WriteJournal(fb::Connection& connection, const JournalPlan& plan, std::span<const JournalLine> singles,
                       const JournalProgress& progress);

}  // namespace vestrana::demo
