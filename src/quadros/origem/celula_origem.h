#pragma once
// Amounts in and out of a quadro's dataset cells with their origins: a value
// written carries its origin as the cell's note, a value read brings it back
// described by the row it was read from.
#include <string>

#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

// Writes `montante` into `campo` of the row being edited, its origin (when
// recording) as the cell's note.
void GravaMontante(DataSet& cds, const std::string& campo, const Montante& montante);
// The same for a text field that shows the amount through a mask.
void GravaMontanteFormatado(DataSet& cds, const std::string& campo, const std::string& mascara,
                            const Montante& montante);

// The amount of `campo` in the current row (a null reads 0), with its
// origin when recording.
Montante MontanteDaCelula(DataSet& cds, const std::string& campo);

// "SEQ 50, ACUMULADO: TOTAL DE RECEITAS": the row's identifying fields, the
// field and the row's title.
std::string DescreveCelula(DataSet& cds, const std::string& campo);

}  // namespace vestrana
