// The demo's expense lines spread over commitments and budget lines: about
// five execution postings to a commitment, the line's own keys first, every
// key used, and the commitment's budget line on each of its postings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "demo/expense_spread.h"
#include "demo/journal_lines.h"
#include "demo/posting_split.h"

namespace vestrana::demo {
namespace {

// Three expense lines are turned into journal movements, given posting counts and handed to
// ExpenseSpread, whose keys are then checked. SpreadOver does the preparation for a given journal
// size. The test first collects the keys that of() lists for each expense, then asks keysOf() for
// each posting and requires that both agree. The third expense is ViaOldCommitment, so it has
// commitments but no budget lines.
const ExpenseLine kExpenses[] = {
    {101, "361", "3.1.90.11.00", "02", "261", "001", 1000, 1100},
    {102, "365", "3.3.90.39.00", "01", "220", "001", 500, 500},
    ExpenseLine{190, "361", "3.3.90.39.00", "01", "220", "001", 0, 900}.keys(ExpenseKeys::ViaOldCommitment),
};

// The two vectors run in parallel: counts[i] is the number of postings of lines[i], and keysOf
// takes the same i.
struct Spread {
    std::vector<JournalLine> lines;
    std::vector<long long> counts;
    ExpenseSpread spread;
};

Spread SpreadOver(long long postings) {
    std::vector<JournalLine> lines;
    for (const ExpenseLine& expense : kExpenses)
        for (const JournalLine& movement : ExpenseMovements(expense)) lines.push_back(movement);
    // Neither a commitment nor a budget line of the table: left as it is.
    lines.push_back({.balco = "621200000", .side = Side::Credit, .valor = 10, .codre = "11125001"});
    lines.push_back({.balco = "522130100", .side = Side::Debit, .valor = 10, .fichaDes = 999});
    // Counts are taken after the two extra lines are added, so that each line has one. The spread
    // is built from both vectors before they are moved away.
    auto counts = PostingCounts(lines, postings);
    ExpenseSpread spread(kExpenses, lines, counts);
    return {std::move(lines), std::move(counts), std::move(spread)};
}

TEST(ExpenseSpread, GivesACommitmentToAboutEveryFiveExecutionPostings) {
    for (long long postings : {40LL, 2000LL, 200000LL}) {
        const Spread s = SpreadOver(postings);
        // Shared by all expenses, so a key given to two of them fails as a repeat just like one
        // listed twice.
        std::set<int> fichas, empenhos;
        for (std::size_t e = 0; e < std::size(kExpenses); ++e) {
            const LineKeys& keys = s.spread.of(e);
            EXPECT_EQ(keys.empenhos.front(), CommitmentKey(kExpenses[e]));
            const bool old = kExpenses[e].chaves == ExpenseKeys::ViaOldCommitment;
            EXPECT_EQ(keys.fichas.empty(), old);
            if (!old) {
                EXPECT_EQ(keys.fichas.front(), kExpenses[e].ficha);
            }
            EXPECT_LE(keys.fichas.size(), keys.empenhos.size());
            for (int f : keys.fichas) EXPECT_TRUE(fichas.insert(f).second) << "ficha repetida " << f;
            for (int k : keys.empenhos) EXPECT_TRUE(empenhos.insert(k).second) << "empenho repetido " << k;
        }

        std::map<int, long long> postingsOf;  // by commitment
        std::map<int, int> fichaOf;           // the budget line each commitment's postings name
        std::set<int> fichasUsed;
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            // Starts over for each movement, as the order of commitments holds only within one.
            int last = 0;
            for (long long n = 0; n < s.counts[i]; ++n) {
                const auto keys = s.spread.keysOf(i, n);
                if (s.lines[i].pkemp == 0 && s.lines[i].fichaDes == 0) {
                    EXPECT_EQ(keys.fichaDes, 0);
                    EXPECT_EQ(keys.pkemp, 0);
                    continue;
                }
                // Leaves before fichasUsed is filled: 999 is in no expense's list and would break
                // the final comparison.
                if (s.lines[i].fichaDes == 999) {
                    EXPECT_EQ(keys.fichaDes, 999);
                    continue;
                }
                if (keys.fichaDes) {
                    EXPECT_TRUE(fichas.count(keys.fichaDes)) << keys.fichaDes;
                    fichasUsed.insert(keys.fichaDes);
                }
                // The spread may change which commitment a posting names, not whether it names
                // one.
                EXPECT_EQ(keys.pkemp == 0, s.lines[i].pkemp == 0);
                if (keys.pkemp == 0) continue;
                ASSERT_TRUE(empenhos.count(keys.pkemp)) << keys.pkemp;
                ++postingsOf[keys.pkemp];
                // emplace keeps the first budget line stored for a commitment, so a later posting
                // naming another fails, even from a different movement.
                auto [at, added] = fichaOf.emplace(keys.pkemp, keys.fichaDes);
                EXPECT_EQ(at->second, keys.fichaDes) << "empenho " << keys.pkemp;
                // A movement's postings go to its commitments in order (a
                // line's own key first, then the further ones as numbered).
                EXPECT_GE(keys.pkemp, last);
                last = keys.pkemp;
            }
        }
        // The ASSERT above admits only listed commitments, so equal sizes mean equal sets.
        EXPECT_EQ(postingsOf.size(), empenhos.size()) << "every commitment has postings; " << postings;
        EXPECT_EQ(fichasUsed, fichas) << postings;
        long long execution = 0;
        for (const auto& [k, n] : postingsOf) execution += n;
        const double perCommitment = static_cast<double>(execution) / static_cast<double>(empenhos.size());
        // With 40 postings a few more or less move the average too much for these limits.
        if (postings >= 2000) {
            EXPECT_GT(perCommitment, 4.5) << postings;
            EXPECT_LT(perCommitment, 5.5) << postings;
        }
        // Unsplit, the set would hold just 101 and 102.
        if (postings == 200000) {
            EXPECT_GT(fichas.size(), std::size(kExpenses)) << "several budget lines a line";
        }
    }
}

}  // namespace
}  // namespace vestrana::demo
