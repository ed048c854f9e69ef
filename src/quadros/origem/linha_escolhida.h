#pragma once
// The amount someone asks about: a row of a quadro's dataset chosen by its
// key fields ("SEQ=4,RECEITA=1112011101") and a field, or the cells a
// printed text was made of, with the origin recorded for them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

using ChaveLinha = std::vector<std::pair<std::string, std::string>>;

// "CAMPO=VALOR,CAMPO=VALOR", "\," and "\\" standing for a comma and a
// backslash of a value; anything else fails with a Portuguese message.
ChaveLinha LeChaveLinha(const std::string& texto);

// The identity (DataSet::rowId) of the one row, among those the dataset
// shows, whose fields read the given texts (trailing blanks aside). No row,
// more than one, or a field the dataset lacks fail with a Portuguese message.
std::uint64_t LinhaUnica(DataSet& cds, const ChaveLinha& chave);

struct ValorEscolhido {
    Origem origem;        // null: the cells have no recorded origin
    Variant valor;        // as the dataset holds it (a sum over several rows)
    std::string celula;   // "cdsQ1, SEQ 4, ACUMULADO: ..."
};

// The cell `campo` of row `linha`, or the sum over several rows (what a
// total line of a report prints: nulls skipped, null when every value is).
ValorEscolhido ValorDasLinhas(DataSet& cds, const std::vector<std::uint64_t>& linhas, const std::string& campo);

}  // namespace vestrana
