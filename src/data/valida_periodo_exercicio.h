#pragma once
// Whether a print's period lies within the entity's exercise. The journal
// check compares months only, so without this a period of another year
// would print that year's postings under "Ensino Exercício" of this one.
#include <string>

#include "base/dates.h"

namespace vestrana {

// Throws AppError naming the exercise when either date falls outside the
// exercise year `exercicio` (CADCLI.MEXER as text). An exercise that is not
// a year is left to the code that reads it.
void ValidaPeriodoDoExercicio(const std::string& exercicio, const Date& inicio, const Date& fim);

}  // namespace vestrana
