#pragma once
// The row builder of Quadro 4: the money of one line by management unit,
// binding and bank account (block 1), or also by source group (block 2),
// with its opening balance, entries and exits.
#include <string>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"

namespace vestrana {

// Complete clauses, each beginning with "WHERE " and ending with a blank.
// Entries and exits are the two sides of the same postings, so one clause
// selects both.
struct ClausulasQ4 {
    CondicaoSql abertura;   // opening balance
    CondicaoSql movimento;  // entries and exits
};

// Block 1 (QUADRO 1, bank accounts): opening balance debits minus credits,
// entries the debits, exits the credits. Block 2 (QUADRO 2, control
// accounts): opening balance credits minus debits, entries the credits,
// exits the debits. The opening makes the rows (TIPOANT "D" when its balance
// is positive, else "C"); entries and exits land on the row of the same
// line, unit, binding and account (and source group in block 2) or make
// their own, with opening 0.00 "C". A posting without a binding takes its
// bank account's. QUADRO other than 1 or 2 adds nothing.
void GeraLinhaQ4(int quadro, int seq, const std::string& grupo, const std::string& tituloLinha,
                 const ClausulasQ4& clausulas, DataSet& cds, const Calculo& calculo, int divisorUnidade);

// Writes SALDO = SALDO_ANT + ENTRADAS - SAIDAS into every row, with TIPO
// "D" when it is positive, else "C".
void FechaSaldosQ4(DataSet& cds);

}  // namespace vestrana
