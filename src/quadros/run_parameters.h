#pragma once
// The inputs of one computation: the exercise, the period and the unit. The
// caller passes them to every generator, which passes them on to the
// generators it runs; nothing keeps them between calls, so computations of
// different periods or units may run side by side.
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
    int DivisorUnidade = 1;    // Unidade::divisor: 1 or 1000

    // The exercise as a year when it is one (Exercicio); nullopt otherwise.
    std::optional<int> ano() const;
};

}  // namespace vestrana
