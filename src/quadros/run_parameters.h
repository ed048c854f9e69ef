#pragma once
// The four run parameters every generator unit keeps for the whole process:
// each unit (TEnsinoQ1, TEnsinoQ2, ...) has its own copy, which keeps the
// last values set. A generator that runs another unit's generator copies its
// own four values into that unit first.
#include <string>

namespace vestrana {

struct RunParameters {
    std::string AnoExercicio;  // exercise year, "2026"
    std::string DataIniSQL;    // "'01.01.2026'", apostrophes included
    std::string DataFimSQL;    // "'31.03.2026'"
    int DivisorUnidade = 1;    // 1 for R$ 1, 1000 for R$ 1.000
};

}  // namespace vestrana
