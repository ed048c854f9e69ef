#pragma once
// A random but reproducible municipality for comparing computations: the
// classifier tables and a journal (CONDIA_TCE) of exercise 2026 whose values
// are drawn mostly from the literals the generators test, so that every
// quadro line gets figures, with the cases that tell two readings of the
// same clauses apart mixed in on purpose.
//
//   TestDatabase db;
//   PreencheDiarioAleatorio(db.connection(), 7);
//   for (const Date& fim : kDatasFimDiarioAleatorio) ...  // run the quadros up to `fim`
//
// The same seed gives the same rows on every platform (the demo's portable
// random numbers; no standard-library distribution) and every key is given,
// none taken from a database generator.
//
// What the journal covers:
// - accounts (BALCO) of every clause: revenue forecast and collection with the
//   FUNDEB deductions, expense appropriation and execution (5221..., 62213...,
//   8532...), cash, banks and investments (1111...), the resource controls
//   (8211...), the transfers to education (8991102...) and the FUNDEF balance
//   (89211...); and accounts just outside a prefix ('521120102' next to
//   '521120101', '621310101' inside '6213101' but not '621310100', '62213040'
//   one digit short, '5211' the bare prefix);
// - revenue codes (CODRE) from every code list of Quadros 1 and 2 and the
//   Union complementation, as the bare prefix or extended up to 13 digits, and
//   next to them (last digit changed, one digit short, as '1715510' next to
//   '17155101'); most codes up to 10 digits have a RECTAB row (masked
//   "1112.50.01.00" with CODRENUMERO its 10 digits, as the module rewrites
//   them), a few of those without a name;
// - source groups, binding groups and codes from every list and from next to
//   them ('26', '2', '264' next to '263', '00' next to '001'), bindings with a
//   code but no group and groups without a code; bank accounts (DESCON) with
//   both, either or neither, bank postings whose binding comes from the
//   account; CONTA null, unknown or known; units (UG) present in TABEMPRESA,
//   absent from it, or null;
// - expense postings reaching the category through each branch of
//   COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) and the function and
//   subfunction through each branch of theirs (the posting, the budget line
//   DESDIS, the commitment's former programme CFPRO_ANT, full as
//   '12.361.0001.2001' or short as '12' and '1'), budget lines and
//   commitments with nulls in every column, FICHA_DES and PKEMP pointing to
//   no row, modalities 71, 73, 74, 90, 91 and null; categories of every
//   dataset criterion (staff elements, retirements, pensions, other inactive
//   staff, capital, modality 91 admitted and not, '3.3.90.47.12');
// - IE from 0 to 40 (0, 1, 2, 3, 4, 32, 33, 34, 35 and 40 always among them);
// - dates through 2026 and January 2027, the end dates and the days after
//   them, January 2026 (Quadro 5.1's cut), 31/12/2025 (no clause has a start
//   date);
// - debits and credits with cents, on one side, both or neither, small enough
//   that every sum stays far inside NUMERIC(14,2);
// - names with accented letters (FONGRUPODESC, VINCODIGONOME, NOMRE,
//   TABCATEC.NOME, TABSUBFUNCAO.NOME, TABEMPRESA.NOME, DESCON.RECUR) and
//   nulls in each of them; nulls in every nullable column a query joins on.
// How: the first postings walk the profiles of posting (one kind of line of
// the layouts each: the revenue of each code list, the expenses of each
// family of bindings, banks, controls, transfers, the FUNDEF balance), dated
// January 2026, so that every detail line of Quadros 1 to 4 has figures at
// every end date; the next ones take the shapes a draw could miss (the days
// at the cuts, the kinds at the limits, the classification reached only
// through the commitment's former fields or through nothing, a binding group
// and a revenue code one character short); the rest are drawn, mostly from a
// profile's values, now and then null, next to them or any value the
// generators test.
//
// Function and subfunction codes are mostly digit strings, now and then a
// text that is no number (empty, "1A", "36A"), and short former programmes
// give empty subfunctions: the statements compare them with numbers, and
// must neither fail nor select them. Codes carry a trailing blank now and
// then; a third of the expense postings have a commitment of their own.
// On the suite-shaped schema (esquema_suite.h) some postings have no date,
// account, kind, debit or credit; on the project's, those keep their drawn
// values.
#include <array>

#include "base/dates.h"
#include "data/firebird/connection.h"

namespace vestrana::test {

// The exercise of the random municipality, and the end dates its journal is
// built around (postings on them and on the days after).
inline constexpr const char* kExercicioDiarioAleatorio = "2026";
inline constexpr std::array<Date, 3> kDatasFimDiarioAleatorio{Date{2026, 3, 31}, Date{2026, 9, 30}, Date{2026, 12, 31}};

// Fills an empty database made from the schema (a TestDatabase) with the
// entity (CADCLI, TABEMPRESA), the classifier tables and `lancamentos`
// postings, in one transaction. The walk of the profiles takes the first 130
// postings and the fixed shapes the next 18: ask for 150 or more for all of
// the above. Fails, and leaves the database as it was, when the database
// already holds any of those keys.
void PreencheDiarioAleatorio(fb::Connection& conexao, unsigned semente, int lancamentos = 300);

}  // namespace vestrana::test
