#pragma once
// The revenue tables of the application quadros (Quadros 5 and 6): dataset A
// lists revenue rows with their updated forecast and collected amount;
// dataset B sets two amounts under captions of their own.
#include <optional>
#include <string>
#include <vector>

#include "base/variant.h"
#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

// ORDEM, GRUPO, SUBGRUPO, TITULO (text 80), VALOR1 (updated forecast),
// VALOR2 (collected).
const std::vector<FieldDef>& CamposTabelaReceitas();

// Appends a revenue row, both amounts rounded to two decimals.
void GravaLinhaReceita(DataSet& cds, int ordem, const std::string& grupo, const std::string& subgrupo,
                       const std::string& titulo, const Montante& prevista, const Montante& arrecadada);

// ORDEM, GRUPO, COLUNA1, COLUNA2 (text 80), VALOR1, VALOR2: COLUNA1 and
// COLUNA2 are the printed captions of VALOR1 and VALOR2.
const std::vector<FieldDef>& CamposTabelaColunas();

// Appends a row of captioned amounts as given (a null caption or no amount
// stays null).
void GravaLinhaColunas(DataSet& cds, int ordem, const std::string& grupo, const Variant& coluna1,
                       const std::optional<Montante>& valor1, const std::string& coluna2, const Montante& valor2);

}  // namespace vestrana
