#pragma once
// The period of a quarter of the exercise, as the command line and the
// period dialog offer it.
#include <string>

#include "base/dates.h"

namespace vestrana {

struct DatasDoTrimestre {
    Date inicio;  // first day of the quarter's first month
    Date fim;     // last day of its third month
};

// Quarter 1 to 4 of the exercise `anoExercicio` (the entity's CADCLI.MEXER).
// Throws AppError when the exercise is not a year or the quarter is not 1 to 4.
DatasDoTrimestre TrimestreDoExercicio(const std::string& anoExercicio, int trimestre);

}  // namespace vestrana
