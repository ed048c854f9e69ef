// More bank postings that arrived with only the court's account number and
// check digit, beside those of the other movements (one matched by number and
// digit, one matched by nothing): one matched by the number alone, with
// another check digit, and one matched by the bank account's code beginning
// with the number. Entries and exits of the same amount, so the balances do
// not move.
#include "demo/demo_data.h"

namespace vestrana::demo {

std::span<const JournalLine> XmlOnlyBankMovements() {
    using enum Side;
    constexpr double valor = 0.05e6;
    static const JournalLine lines[] = {
        {.balco = "111110200", .side = Debit, .valor = valor, .contaXml = "63008", .dvContaXml = "1"},
        {.balco = "111110200", .side = Credit, .valor = valor, .contaXml = "63008", .dvContaXml = "1"},
        {.balco = "111110200", .side = Debit, .valor = valor, .contaXml = "201", .dvContaXml = "0"},
        {.balco = "111110200", .side = Credit, .valor = valor, .contaXml = "201", .dvContaXml = "0"},
    };
    return lines;
}

}  // namespace vestrana::demo
