// Postings the check before signing reports, each written once on its date
// at its whole amount, besides the journal's spread postings: a tax
// collected under a code the revenue table does not name (counted by
// Quadro 1), a collection of a kind no statement takes, and a commitment
// whose function is on neither the posting, a budget line nor a commitment
// (both left out of every quadro). The demo's other checked cases are in
// its movements already: bank postings without a binding, opening and
// closing kinds outside the statements' kinds.
#include "demo/demo_data.h"

namespace vestrana::demo {

std::span<const JournalLine> PostingsToReview() {
    using enum Side;
    static const JournalLine lines[] = {
        {.balco = "621210100", .side = Credit, .valor = 1500, .data = {2, 10}, .fongrupo = "01", .vingrupo = "110",
         .vincodigo = "000", .codre = "1114511199"},
        {.balco = "621210100", .side = Credit, .valor = 3500, .ie = 40, .data = {3, 12}, .fongrupo = "01",
         .vingrupo = "110", .vincodigo = "000", .codre = "11125001"},
        {.balco = "622130100", .side = Credit, .valor = 4200, .data = {2, 20}, .fongrupo = "01", .vingrupo = "220",
         .vincodigo = "001", .cdcatec = "3.3.90.30.00"},
    };
    return lines;
}

}  // namespace vestrana::demo
