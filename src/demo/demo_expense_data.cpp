// The demo's budget lines: education expenses by source, binding,
// subfunction and category, a few commitments of earlier exercises, and the
// other functions' expenses that fill most of a real journal. Amounts in
// reais: initial and updated appropriation; execution as fractions of it.
#include "demo/demo_data.h"

namespace vestrana::demo {

namespace {

using enum ExpenseKeys;

ExpenseLine Line(int ficha, const char* subfuncao, const char* catec, const char* fongrupo, const char* vingrupo,
                 const char* vincodigo, double inicial, double atualizado) {
    // The values are matched to members by position, so this list must follow the declaration
    // order of ExpenseLine. Five neighbouring members are all text pointers: swapping two of them,
    // or adding another among them, would still compile and silently put codes in the wrong
    // fields.
    return {ficha, subfuncao, catec, fongrupo, vingrupo, vincodigo, inicial, atualizado};
}

}  // namespace

std::span<const ExpenseLine> ExpenseLines() {
    static const ExpenseLine lines[] = {
        // FUNDEB: basic-education professionals (70 %) and other expenses.
        Line(101, "361", "3.1.90.11.00", "02", "261", "001", 29 * M, 31 * M).committedAs("3.1.90.11.01").weighing(3),
        Line(102, "365", "3.1.90.11.00", "02", "261", "001", 17 * M, 18 * M).keys(OnPosting).weighing(2),
        Line(103, "361", "3.1.90.13.00", "02", "261", "001", 6.8 * M, 7.2 * M),
        Line(104, "365", "3.1.90.13.00", "02", "261", "001", 3.9 * M, 4.1 * M),
        Line(105, "361", "3.1.90.11.00", "02", "261", "003", 0.9 * M, 1.2 * M).committedAs("3.1.90.11.43"),
        Line(106, "366", "3.1.90.11.00", "02", "271", "001", 1.4 * M, 1.5 * M),
        Line(107, "367", "3.1.90.11.00", "02", "272", "001", 1.1 * M, 1.2 * M),
        Line(108, "361", "3.1.91.13.00", "02", "261", "001", 2.4 * M, 2.5 * M),
        Line(109, "361", "3.3.90.39.00", "02", "262", "001", 5.5 * M, 6.2 * M),
        Line(110, "365", "3.3.90.30.00", "02", "262", "001", 2.8 * M, 3 * M),
        Line(111, "361", "4.4.90.52.00", "02", "262", "001", 1.5 * M, 2 * M).executed(0.9, 0.7, 0.6),
        Line(112, "782", "3.3.90.39.00", "02", "274", "001", 1.4 * M, 1.6 * M),
        Line(113, "361", "3.3.91.39.44", "02", "262", "001", 0.35 * M, 0.4 * M),
        Line(114, "361", "3.3.71.70.00", "02", "262", "001", 0.45 * M, 0.5 * M),
        Line(115, "361", "4.4.90.51.00", "05", "263", "002", 2.2 * M, 2.6 * M).executed(0.85, 0.6, 0.5),
        Line(116, "365", "3.3.90.39.00", "05", "263", "002", 1 * M, 1.3 * M),
        Line(117, "365", "3.3.90.30.00", "05", "263", "004", 0.3 * M, 0.45 * M),
        // FUNDEB: retirements, pensions and other inactive staff, deducted.
        Line(118, "361", "3.1.90.01.00", "02", "261", "001", 0.7 * M, 0.8 * M),
        Line(119, "361", "3.1.90.03.00", "02", "261", "001", 0.25 * M, 0.3 * M),
        Line(120, "361", "3.1.90.91.10", "02", "261", "001", 0.08 * M, 0.1 * M).keys(OnPosting),
        Line(121, "782", "3.1.90.01.00", "02", "274", "001", 0.15 * M, 0.2 * M),
        Line(122, "361", "3.1.90.01.00", "02", "261", "003", 0.05 * M, 0.06 * M),
        Line(123, "361", "3.1.90.03.00", "02", "261", "003", 0.02 * M, 0.025 * M),
        Line(124, "361", "3.1.90.91.10", "02", "261", "003", 0.005 * M, 0.006 * M).keys(OnPosting),
        Line(125, "782", "3.1.90.03.00", "02", "274", "001", 0.03 * M, 0.035 * M),
        Line(126, "782", "3.3.90.59.00", "02", "262", "001", 0.01 * M, 0.012 * M),
        // FUNDEF balances of earlier exercises.
        Line(130, "361", "3.1.90.11.00", "02", "251", "001", 0.9 * M, 1.1 * M),
        Line(131, "361", "3.3.90.39.00", "02", "252", "001", 0.3 * M, 0.35 * M),
        Line(132, "361", "3.1.90.03.00", "92", "252", "001", 0.04 * M, 0.05 * M),
        Line(133, "361", "3.1.90.01.00", "02", "251", "001", 0.06 * M, 0.07 * M),
        Line(134, "365", "3.1.90.11.00", "02", "251", "001", 0.1 * M, 0.12 * M),
        Line(135, "361", "3.1.90.03.00", "02", "251", "001", 0.03 * M, 0.035 * M),
        Line(136, "361", "3.1.90.05.21", "02", "251", "001", 0.01 * M, 0.012 * M),
        Line(137, "361", "3.1.90.01.00", "02", "252", "001", 0.02 * M, 0.025 * M),
        Line(138, "361", "3.1.90.05.21", "02", "253", "001", 0.005 * M, 0.006 * M),
        // Own resources: fundamental and infant education.
        Line(140, "361", "3.1.90.11.00", "01", "220", "001", 23 * M, 24 * M).committedAs("3.1.90.11.01").weighing(3),
        Line(141, "361", "3.3.90.39.00", "01", "220", "001", 7.5 * M, 8 * M).keys(OnPosting),
        Line(142, "361", "3.3.90.30.00", "01", "220", "001", 2.8 * M, 3 * M),
        Line(143, "365", "3.1.90.11.00", "01", "210", "001", 11.5 * M, 12 * M).weighing(2),
        Line(144, "365", "3.3.90.39.00", "01", "210", "001", 3.8 * M, 4 * M),
        Line(145, "122", "3.1.90.11.00", "01", "200", "001", 2.9 * M, 3 * M),
        Line(146, "366", "3.3.90.39.00", "01", "220", "001", 0.9 * M, 1 * M),
        Line(147, "367", "3.3.90.30.00", "01", "240", "001", 0.75 * M, 0.8 * M),
        Line(148, "368", "4.4.90.51.00", "01", "220", "001", 2 * M, 2.5 * M).executed(0.9, 0.75, 0.7),
        Line(149, "361", "3.1.90.01.00", "01", "220", "001", 1.4 * M, 1.5 * M),
        Line(150, "365", "3.3.90.47.12", "01", "210", "001", 0.18 * M, 0.2 * M),
        Line(151, "365", "3.3.90.59.00", "01", "210", "001", 0.09 * M, 0.1 * M),
        Line(152, "361", "3.3.90.59.00", "01", "220", "001", 0.09 * M, 0.1 * M),
        Line(153, "361", "3.3.90.39.00", "01", "221", "010", 0.18 * M, 0.2 * M),
        Line(154, "365", "3.3.90.39.00", "01", "211", "001", 0.1 * M, 0.12 * M),
        // Linked transfers: school meals, transport, buildings, training.
        Line(160, "306", "3.3.90.30.07", "05", "230", "001", 1.8 * M, 2 * M),
        Line(161, "782", "3.3.90.39.00", "05", "240", "002", 0.55 * M, 0.6 * M),
        Line(162, "782", "3.3.90.39.00", "02", "212", "001", 1.1 * M, 1.25 * M),
        Line(163, "361", "4.4.90.51.00", "05", "280", "001", 2 * M, 2.5 * M).executed(0.8, 0.5, 0.45),
        Line(164, "128", "3.3.90.39.00", "05", "220", "002", 0.3 * M, 0.35 * M),
        Line(165, "361", "3.3.90.39.00", "05", "220", "002", 3 * M, 3.4 * M),
        // Education expenses the quadros leave out: subfunction 369, and
        // postings of kind 34.
        Line(170, "369", "3.3.90.39.00", "01", "220", "001", 0.2 * M, 0.2 * M),
        Line(171, "361", "3.3.90.39.00", "01", "220", "001", 0.5 * M, 0.5 * M).ofKind(34),
        // Commitments of earlier exercises still being paid.
        Line(190, "361", "3.3.90.39.00", "01", "220", "001", 0, 0.9 * M).keys(ViaOldCommitment).executed(1, 0.9, 0.85),
        Line(191, "361", "3.3.90.39.00", "02", "262", "001", 0, 0.4 * M).keys(ViaOldCommitment).executed(1, 1, 0.95),
        // Health, administration and urban services.
        Line(180, "301", "3.1.90.11.00", "01", "300", "001", 45 * M, 48 * M).ofFunction("10").weighing(12),
        Line(181, "302", "3.3.90.39.00", "01", "300", "001", 30 * M, 32 * M).ofFunction("10").weighing(10),
        Line(182, "122", "3.1.90.11.00", "01", "110", "000", 38 * M, 40 * M).ofFunction("04").weighing(10),
        Line(183, "452", "3.3.90.39.00", "01", "110", "000", 25 * M, 27 * M).ofFunction("15").weighing(8),
    };
    // The rows are read-only through the span; a variation needs its own copy, which is what the
    // modifiers make.
    return lines;
}

}  // namespace vestrana::demo
