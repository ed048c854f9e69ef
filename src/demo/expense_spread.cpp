/*
 * Allots commitment and budget-line keys to each expense line in proportion to its postings, then
 * tells which keys a given posting takes. The constructor does all the allotting and links each
 * journal line to its expense by key; keysOf is plain arithmetic on the posting's index, so the
 * order of calls does not matter. `lines` and `counts` run in parallel, one count per line.
 */
#include "demo/expense_spread.h"

#include <algorithm>
#include <cmath>

#include "demo/journal_lines.h"

namespace vestrana::demo {

namespace {

constexpr double kPostingsPerCommitment = 5;
constexpr double kCommitmentsPerBudgetLine = 2000;
// Numbers of the further budget lines and commitments, above every key a
// line has of its own.
constexpr int kFirstFurtherFicha = 1001;
constexpr int kFirstFurtherEmpenho = 100001;

long long AtLeastOne(double value) { return std::max(1LL, std::llround(value)); }

bool IsOldCommitment(const ExpenseLine& line) { return line.chaves == ExpenseKeys::ViaOldCommitment; }

}  // namespace

// k must be below empenhos.size(). With 4000 commitments on 2 budget lines, k = 1999 gives the
// first and k = 2000 the second.
int LineKeys::fichaOf(std::size_t k) const {
    if (fichas.empty()) return 0;
    return fichas[k * fichas.size() / empenhos.size()];
}

ExpenseSpread::ExpenseSpread(std::span<const ExpenseLine> expenses, const std::vector<JournalLine>& lines,
                             const std::vector<long long>& counts) {
    movements_.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        movements_.push_back({kOwnKeys, counts[i], {lines[i].fichaDes, lines[i].pkemp}});

    int nextFicha = kFirstFurtherFicha;
    int nextEmpenho = kFirstFurtherEmpenho;
    for (const ExpenseLine& expense : expenses) {
        const int empenho = CommitmentKey(expense);
        long long execution = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].pkemp == empenho) execution += counts[i];
        // Five execution movements of 10,000 postings each make 50,000 / 5 = 10,000 commitments,
        // and those make 5 budget lines. A line without execution postings still keeps its first
        // commitment.
        const long long commitments = AtLeastOne(static_cast<double>(execution) / kPostingsPerCommitment);

        LineKeys& keys = keys_.emplace_back();
        keys.empenhos.push_back(empenho);
        while (static_cast<long long>(keys.empenhos.size()) < commitments) keys.empenhos.push_back(nextEmpenho++);
        if (!IsOldCommitment(expense)) {
            const long long budgetLines = AtLeastOne(static_cast<double>(commitments) / kCommitmentsPerBudgetLine);
            keys.fichas.push_back(expense.ficha);
            while (static_cast<long long>(keys.fichas.size()) < budgetLines) keys.fichas.push_back(nextFicha++);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool ofCommitment = lines[i].pkemp == empenho;
            // Appropriation postings name no commitment, so they match by budget line. The empty
            // check keeps them off an old commitment, which has no fichas for keysOf to index.
            const bool ofBudgetLine = lines[i].pkemp == 0 && !keys.fichas.empty() && lines[i].fichaDes == expense.ficha;
            if (ofCommitment || ofBudgetLine) movements_[i].keys = keys_.size() - 1;
        }
    }
}

ExpenseSpread::Keys ExpenseSpread::keysOf(std::size_t line, long long index) const {
    const Movement& m = movements_[line];
    if (m.keys == kOwnKeys) return m.own;
    const LineKeys& keys = keys_[m.keys];
    // Rounds down, so an index below count stays below parts: 10 postings on 3 parts go 0-3, 4-6
    // and 7-9.
    const auto share = [&](std::size_t parts) { return static_cast<std::size_t>(index) * parts / m.count; };
    if (m.own.pkemp == 0) return {keys.fichas[share(keys.fichas.size())], 0};
    const std::size_t k = share(keys.empenhos.size());
    // The budget line follows from the commitment, so every movement naming commitment k agrees on
    // it. A movement without a budget line stays without one.
    return {m.own.fichaDes == 0 ? 0 : keys.fichaOf(k), keys.empenhos[k]};
}

}  // namespace vestrana::demo
