#pragma once
// Sequence formulas: "3+10+20+" names lines, each followed by its operator;
// the sum they give is written into a target line.
#include <string>

#include "dataset/dataset.h"

namespace vestrana {

// The three amount columns a formula combines.
struct ColunasFormula {
    std::string previsaoInicial = "PREV_INICIAL";
    std::string previsaoAtual = "PREV_ATUAL";
    std::string acumulado = "ACUMULADO";
};

// Writes the formula's totals into the first row whose `campo` equals
// `seqAlvo`. Operands are filtered as `campo` = operand over the whole
// dataset; "+", "-", "*" and "/" combine left to right. A "/" whose
// PREV_INICIAL operand sums to 0 zeroes all three totals; a zero divisor in
// the other columns zeroes that column. Characters after the last operator
// are ignored; a missing target writes nothing.
void TotalizaSeq(const std::string& campo, int seqAlvo, DataSet& cds, const std::string& formula,
                 const ColunasFormula& colunas = {});

}  // namespace vestrana
