/*
 * Parses AnoExercicio afresh on each call, so a changed text takes effect at once.
 */
#include "quadros/run_parameters.h"

#include "base/exercicio.h"

namespace vestrana {

std::optional<int> RunParameters::ano() const {
    const std::optional<Exercicio> exercicio = Exercicio::Le(AnoExercicio);
    return exercicio ? std::optional<int>(exercicio->ano()) : std::nullopt;
}

}  // namespace vestrana
