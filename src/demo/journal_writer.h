#pragma once
// Writes the demo journal into CONDIA_TCE: the movements spread over the
// exercise as postings in date order, inserted with one prepared statement in
// transactions of a bounded size.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "demo/demo_data.h"
#include "data/firebird/connection.h"

namespace vestrana::demo {

struct JournalRequest {
    int exercicio = 2026;
    long long lancamentos = 0;  // postings wanted (at least one per movement)
    std::uint64_t semente = 1;
};

// Called after each committed batch with the postings written so far and the total.
using JournalProgress = std::function<void(long long written, long long total)>;

// Writes `lines` spread over `request.lancamentos` postings and, besides
// them, one posting of each of `singles` on its fixed date at its whole
// amount (they change neither the count nor the spread of the others).
// Returns the number of postings written.
long long WriteJournal(fb::Connection& connection, const std::vector<JournalLine>& lines,
                       std::span<const JournalLine> singles, const JournalRequest& request,
                       const JournalProgress& progress);

}  // namespace vestrana::demo
