// The demo journal's movements that are neither revenue nor budget
// execution: bank and cash accounts, the control accounts of resources by
// source, the ten-day transfers to education, the FUNDEF balance carried from
// earlier exercises, the bulk of the other accounts, and postings the quadros
// must leave out (closing kinds, other bindings or sources, late dates).
#include "demo/demo_data.h"

namespace vestrana::demo {

namespace {

// Month first, then day, as {1, 31} and {2, 15} further down show. Each row dated with it also
// sets .ie = 1, so the date and the opening kind go together. The reverse does not hold: two rows
// of kind 1 carry other dates, the FUNDEF posting of 15 February and the forecast of 2 January, so
// date and kind have to be set separately. Rows that give no .data take whatever date JournalLine
// gives a posting by default, so an opening balance must name this constant.
constexpr PostingDate kAbertura{1, 1};
// Used in three rows, each with .ie = 33: the bank credit on account 2005, a ten-day transfer and
// the closing of a revenue account. Their amounts are large enough to show in a total if the kind
// is not filtered. On 111110200, account 2005 ends at 2.5 + 0.1 + 60 - 59 = 3.6 M without its
// closing credit of 5 M, and at -1.4 M with it. Keep date and kind together when adding a closing
// row.
constexpr PostingDate kEncerramento{12, 31};
using enum Side;

}  // namespace

// Amounts are positive and the side gives the direction, so a balance is the sum of one side minus
// the other. Bank account 2001 on 111110200 ends at 5.2 + 76 - 78 = 3.2 M debit, and its entries
// on 111111900 cancel out at 0.4 M each way. The control accounts run the other way: source 01
// with binding 220/001 on 821110100 ends at 3 + 0.2 + 62 - 60 = 5.2 M credit. Changing one amount
// therefore moves the balance of its whole group of rows, so check the group's opening, entries
// and exits together.
std::span<const JournalLine> OtherMovements() {
    // Static because the returned span only points at the rows; a plain local array would be gone
    // on return. Designated initializers must follow the declaration order of JournalLine's
    // fields, so a new row keeps the order used here, such as .ie before .data and .conta before
    // .volume; a field left out takes its default. Many rows differ from a neighbour in one
    // attribute to exercise a filter. Among the ten-day transfers, 106 - 0.8 + 4 + 2 = 111.2 M is
    // source 01 under binding 220/001 or account 2005, while the last three rows have the closing
    // kind, source 02 or binding 110.
    static const JournalLine lines[] = {
        // Bank accounts of education resources: opening balance, entries, exits.
        {.balco = "111110200", .side = Debit, .valor = 5.2 * M, .ie = 1, .data = kAbertura, .conta = "2001"},
        {.balco = "111110200", .side = Debit, .valor = 76 * M, .conta = "2001", .volume = 4},
        {.balco = "111110200", .side = Credit, .valor = 78 * M, .conta = "2001", .volume = 4},
        {.balco = "111115001", .side = Debit, .valor = 3 * M, .ie = 1, .data = kAbertura, .conta = "2002"},
        {.balco = "111115001", .side = Debit, .valor = 6 * M, .conta = "2002"},
        {.balco = "111115001", .side = Credit, .valor = 5.5 * M, .conta = "2002"},
        {.balco = "111110200", .side = Debit, .valor = 0.8 * M, .ie = 1, .data = kAbertura, .conta = "2003"},
        {.balco = "111110200", .side = Debit, .valor = 3.4 * M, .conta = "2003"},
        {.balco = "111110200", .side = Credit, .valor = 3.9 * M, .conta = "2003"},
        {.balco = "111115002", .side = Debit, .valor = 0.3 * M, .ie = 1, .data = kAbertura, .conta = "2004"},
        {.balco = "111115002", .side = Debit, .valor = 2 * M, .conta = "2004"},
        {.balco = "111115002", .side = Credit, .valor = 2.1 * M, .conta = "2004"},
        {.balco = "111110200", .side = Debit, .valor = 2.5 * M, .ie = 1, .data = kAbertura, .conta = "2005"},
        {.balco = "111110200", .side = Debit, .valor = 0.1 * M, .ie = 2, .data = {1, 2}, .conta = "2005"},
        {.balco = "111110200", .side = Debit, .valor = 60 * M, .conta = "2005", .volume = 4},
        {.balco = "111110200", .side = Credit, .valor = 59 * M, .conta = "2005", .volume = 4},
        {.balco = "111110601", .side = Debit, .valor = 0.2 * M, .conta = "2005"},
        {.balco = "111110601", .side = Credit, .valor = 0.15 * M, .conta = "2005"},
        {.balco = "111110200", .side = Debit, .valor = 0.4 * M, .ie = 1, .data = kAbertura, .conta = "2006"},
        {.balco = "111110200", .side = Debit, .valor = 1 * M, .conta = "2006"},
        {.balco = "111110200", .side = Credit, .valor = 1.1 * M, .conta = "2006"},
        {.balco = "111113000", .side = Debit, .valor = 0.1 * M, .conta = "2006"},
        {.balco = "111115099", .side = Debit, .valor = 0.1 * M, .ie = 1, .data = kAbertura, .conta = "2007"},
        {.balco = "111115099", .side = Debit, .valor = 0.6 * M, .conta = "2007"},
        {.balco = "111115099", .side = Credit, .valor = 0.55 * M, .conta = "2007"},
        {.balco = "111115003", .side = Debit, .valor = 4.3 * M, .conta = "2008"},
        {.balco = "111115003", .side = Credit, .valor = 3.9 * M, .conta = "2008"},
        {.balco = "111115004", .side = Debit, .valor = 1.4 * M, .ie = 1, .data = kAbertura, .conta = "2009"},
        {.balco = "111115004", .side = Debit, .valor = 0.07 * M, .conta = "2009"},
        {.balco = "111115004", .side = Credit, .valor = 1.2 * M, .conta = "2009"},
        {.balco = "111111900", .side = Debit, .valor = 0.4 * M, .conta = "2001"},
        {.balco = "111111900", .side = Credit, .valor = 0.4 * M, .conta = "2001"},
        // Cash, bound on the posting itself.
        {.balco = "111110100", .side = Debit, .valor = 0.02 * M, .ie = 1, .data = kAbertura, .vingrupo = "210", .vincodigo = "001"},
        {.balco = "111110100", .side = Debit, .valor = 0.05 * M, .vingrupo = "210", .vincodigo = "001"},
        {.balco = "111110100", .side = Credit, .valor = 0.06 * M, .vingrupo = "210", .vincodigo = "001"},
        // An account without a binding: only postings bound themselves count.
        {.balco = "111110200", .side = Debit, .valor = 0.4 * M, .conta = "2010"},
        {.balco = "111110200", .side = Debit, .valor = 0.38 * M, .vingrupo = "204", .vincodigo = "001", .conta = "2010"},
        // Bank lines that arrived with the court's account number only.
        {.balco = "111110200", .side = Debit, .valor = 0.3 * M, .contaXml = "20030", .dvContaXml = "5"},
        {.balco = "111110200", .side = Debit, .valor = 0.05 * M, .contaXml = "99999", .dvContaXml = "1"},
        {.balco = "111110200", .side = Debit, .valor = 0.01 * M, .ug = 4, .contaXml = "20041", .dvContaXml = "1"},
        // The general account and the closing of the year, both outside.
        {.balco = "111110200", .side = Debit, .valor = 12 * M, .ie = 1, .data = kAbertura, .conta = "1001"},
        {.balco = "111110200", .side = Debit, .valor = 300 * M, .conta = "1001", .volume = 30},
        {.balco = "111110200", .side = Credit, .valor = 298 * M, .conta = "1001", .volume = 30},
        {.balco = "111110200", .side = Credit, .valor = 5 * M, .ie = 33, .data = kEncerramento, .conta = "2005"},

        // Control accounts of the resources by source: this exercise's...
        {.balco = "821110100", .side = Credit, .valor = 3 * M, .ie = 1, .data = kAbertura, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001"},
        {.balco = "821110100", .side = Credit, .valor = 0.2 * M, .ie = 2, .data = {1, 2}, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001"},
        {.balco = "821110100", .side = Credit, .valor = 62 * M, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001", .volume = 3},
        {.balco = "821110100", .side = Debit, .valor = 60 * M, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001", .volume = 3},
        {.balco = "821110100", .side = Credit, .valor = 5 * M, .ie = 1, .data = kAbertura, .fongrupo = "02", .vingrupo = "261", .vincodigo = "001"},
        {.balco = "821110100", .side = Credit, .valor = 80 * M, .fongrupo = "02", .vingrupo = "261", .vincodigo = "001", .volume = 3},
        {.balco = "821110100", .side = Debit, .valor = 79 * M, .fongrupo = "02", .vingrupo = "261", .vincodigo = "001", .volume = 3},
        {.balco = "821120100", .side = Credit, .valor = 0.8 * M, .ie = 1, .data = kAbertura, .fongrupo = "05", .vingrupo = "220", .vincodigo = "002"},
        {.balco = "821120100", .side = Credit, .valor = 3.7 * M, .fongrupo = "05", .vingrupo = "220", .vincodigo = "002"},
        {.balco = "821120100", .side = Debit, .valor = 3.9 * M, .fongrupo = "05", .vingrupo = "220", .vincodigo = "002"},
        {.balco = "821130100", .side = Credit, .valor = 0.3 * M, .ie = 1, .data = kAbertura, .fongrupo = "05", .vingrupo = "230", .vincodigo = "001"},
        {.balco = "821130100", .side = Credit, .valor = 2 * M, .fongrupo = "05", .vingrupo = "230", .vincodigo = "001"},
        {.balco = "821130100", .side = Debit, .valor = 2.1 * M, .fongrupo = "05", .vingrupo = "230", .vincodigo = "001"},
        {.balco = "821110100", .side = Credit, .valor = 0.1 * M, .fongrupo = "06", .vingrupo = "220", .vincodigo = "001"},
        // ... and earlier exercises'.
        {.balco = "821110200", .side = Credit, .valor = 0.6 * M, .ie = 1, .data = kAbertura, .fongrupo = "95", .vingrupo = "220", .vincodigo = "002"},
        {.balco = "821110200", .side = Credit, .valor = 0.1 * M, .fongrupo = "95", .vingrupo = "220", .vincodigo = "002"},
        {.balco = "821110200", .side = Debit, .valor = 0.5 * M, .fongrupo = "95", .vingrupo = "220", .vincodigo = "002"},
        {.balco = "821110200", .side = Credit, .valor = 1.4 * M, .ie = 1, .data = kAbertura, .fongrupo = "92", .vingrupo = "251", .vincodigo = "001"},
        {.balco = "821110200", .side = Debit, .valor = 1.2 * M, .fongrupo = "92", .vingrupo = "251", .vincodigo = "001"},
        {.balco = "821110200", .side = Credit, .valor = 2 * M, .ie = 1, .data = kAbertura, .fongrupo = "92", .vingrupo = "261", .vincodigo = "001"},
        {.balco = "821110200", .side = Debit, .valor = 1.9 * M, .fongrupo = "92", .vingrupo = "261", .vincodigo = "001"},
        {.balco = "821110200", .side = Credit, .valor = 0.5 * M, .ie = 1, .data = kAbertura, .fongrupo = "91", .vingrupo = "210", .vincodigo = "001"},
        {.balco = "821110200", .side = Debit, .valor = 0.45 * M, .fongrupo = "91", .vingrupo = "210", .vincodigo = "001"},
        {.balco = "821110200", .side = Credit, .valor = 0.7 * M, .ie = 1, .data = kAbertura, .fongrupo = "91", .vingrupo = "110", .vincodigo = "000"},

        // Ten-day transfers of own resources to education.
        {.balco = "899110201", .side = Credit, .valor = 106 * M, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001", .volume = 3},
        {.balco = "899110201", .side = Debit, .valor = 0.8 * M, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001"},
        {.balco = "899110201", .side = Credit, .valor = 4 * M, .fongrupo = "01", .conta = "2005"},
        {.balco = "899110201", .side = Credit, .valor = 2 * M, .ie = 3, .data = {1, 5}, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001"},
        {.balco = "899110201", .side = Credit, .valor = 3 * M, .ie = 33, .data = kEncerramento, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001"},
        {.balco = "899110201", .side = Credit, .valor = 1.5 * M, .fongrupo = "02", .vingrupo = "261", .vincodigo = "001"},
        {.balco = "899110201", .side = Credit, .valor = 1 * M, .fongrupo = "01", .vingrupo = "110", .vincodigo = "000"},

        // FUNDEF balance left by earlier exercises (counted up to 31 January).
        {.balco = "892110100", .side = Debit, .valor = 1.5 * M, .ie = 1, .data = kAbertura, .vingrupo = "251", .vincodigo = "001", .cdfuncao = "12"},
        {.balco = "892110100", .side = Debit, .valor = 0.4 * M, .ie = 1, .data = kAbertura, .vingrupo = "252", .vincodigo = "001", .cdfuncao = "12"},
        {.balco = "892110100", .side = Credit, .valor = 0.1 * M, .ie = 3, .data = {1, 31}, .vingrupo = "250", .vincodigo = "001", .cdfuncao = "12"},
        {.balco = "892110100", .side = Debit, .valor = 0.3 * M, .ie = 1, .data = {2, 15}, .vingrupo = "251", .vincodigo = "001", .cdfuncao = "12"},
        {.balco = "892110100", .side = Debit, .valor = 0.2 * M, .data = {1, 20}, .vingrupo = "251", .vincodigo = "001", .cdfuncao = "12"},
        {.balco = "892110100", .side = Debit, .valor = 0.25 * M, .ie = 1, .data = kAbertura, .vingrupo = "251", .vincodigo = "001"},
        {.balco = "892110100", .side = Debit, .valor = 0.15 * M, .ie = 1, .data = kAbertura, .vingrupo = "261", .vincodigo = "001", .cdfuncao = "12"},

        // Revenue postings outside the quadros: the closing of a revenue
        // account, a FUNDEB-deduction forecast and a FUNDEB deduction on own taxes.
        {.balco = "621200000", .side = Debit, .valor = 52.3 * M, .ie = 33, .data = kEncerramento, .fongrupo = "01", .vingrupo = "110", .vincodigo = "000", .codre = "11145111"},
        {.balco = "521120101", .side = Credit, .valor = 1 * M, .ie = 1, .data = {1, 2}, .fongrupo = "01", .vingrupo = "110", .vincodigo = "000", .codre = "11125001"},
        {.balco = "621310100", .side = Debit, .valor = 0.5 * M, .fongrupo = "01", .vingrupo = "110", .vincodigo = "000", .codre = "11145111"},
        // Appropriation blocked (52213): outside the updated appropriation.
        {.balco = "522130100", .side = Debit, .valor = 0.6 * M, .fongrupo = "01", .vingrupo = "220", .vincodigo = "001", .cdcatec = "3.3.90.39.00", .cdfuncao = "12", .cdsubfuncao = "361", .fichaDes = 141},

        // The bulk of the journal: costs, revenues and withholdings of the
        // accrual accounts, which no quadro reads.
        {.balco = "311110100", .side = Debit, .valor = 150 * M, .fongrupo = "01", .volume = 90},
        {.balco = "311210100", .side = Debit, .valor = 35 * M, .fongrupo = "01", .volume = 40},
        {.balco = "332110100", .side = Debit, .valor = 60 * M, .fongrupo = "01", .volume = 60},
        {.balco = "411210100", .side = Credit, .valor = 130 * M, .fongrupo = "01", .volume = 60},
        {.balco = "452110100", .side = Credit, .valor = 280 * M, .fongrupo = "01", .volume = 40},
        {.balco = "218810101", .side = Credit, .valor = 20 * M, .fongrupo = "01", .volume = 25},
        {.balco = "218810101", .side = Debit, .valor = 19.5 * M, .fongrupo = "01", .volume = 25},
        {.balco = "213110100", .side = Credit, .valor = 90 * M, .fongrupo = "01", .volume = 30},
        {.balco = "213110100", .side = Debit, .valor = 88 * M, .fongrupo = "01", .volume = 30},
    };
    // The span takes its length from the array, so rows can be added or removed without updating a
    // count. It does not own them: each call gives a view of the same constant rows, valid until
    // the program ends, and a caller that wants to alter or extend the list must copy it. Rows
    // that state no binding of their own, such as the 4 M transfer on account 2005, are handed
    // over as they stand; nothing is filled in or filtered here, and the postings meant to stay
    // outside the quadros are returned among the others.
    return lines;
}

}  // namespace vestrana::demo
