#pragma once
// The four run parameters every generator unit keeps for the whole process:
// each unit (TEnsinoQ1, TEnsinoQ2, ...) has its own copy, which keeps the
// last values set. A generator that runs another unit's generator copies its
// own four values into that unit first.
#include <optional>
#include <string>

#include "base/dates.h"

namespace vestrana {

struct RunParameters {
    std::string AnoExercicio;  // exercise year, "2026"
    // The design kept the dates as the literals 'dd.mm.yyyy' (DataIniSQL,
    // DataFimSQL); the statements render them where they read them.
    Date DataIni;
    Date DataFim;
    int DivisorUnidade = 1;    // 1 for R$ 1, 1000 for R$ 1.000

    // The exercise as a year when it is four digits; nullopt otherwise.
    std::optional<int> ano() const;
};

}  // namespace vestrana
