/*
 * Runs ValidaPeriodoDoExercicio over pairs of dates and an exercise text. An accepted pair must
 * return quietly; a refused one must throw an AppError whose whole text is compared, with both
 * dates and the limits of the year. The expected message has 2026 written into it, so a new
 * refused case must use that exercise.
 */
#include "data/valida_periodo_exercicio.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace vestrana {
namespace {

struct CasoPeriodo {
    const char* exercicio;
    Date inicio;
    Date fim;
    bool aceito;
};

void PrintTo(const CasoPeriodo& caso, std::ostream* os) {
    *os << "'" << caso.exercicio << "' " << caso.inicio.toString() << " a " << caso.fim.toString();
}

class ValidaPeriodoDoExercicioTest : public ::testing::TestWithParam<CasoPeriodo> {};

TEST_P(ValidaPeriodoDoExercicioTest, RefusesDatesOfAnotherYearNamingTheExercise) {
    const CasoPeriodo& caso = GetParam();
    if (caso.aceito) {
        EXPECT_NO_THROW(ValidaPeriodoDoExercicio(caso.exercicio, caso.inicio, caso.fim));
        return;
    }
    try {
        ValidaPeriodoDoExercicio(caso.exercicio, caso.inicio, caso.fim);
        // Reached only when nothing was thrown; FAIL then records the failure and leaves the test.
        FAIL() << "período aceito";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()), "O período de " + caso.inicio.toString() + " a " + caso.fim.toString() +
                                             " está fora do exercício de 2026. Informe datas entre 01/01/2026 e "
                                             "31/12/2026.");
    }
}

// One date outside the year is enough to refuse: 01/12/2025 to 31/03/2026 fails by its start,
// 01/10/2026 to 31/01/2027 by its end. The limits count as inside, and both dates may be the same
// day. The leading blank of " 2026" must not keep the year from being read.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaPeriodoDoExercicioTest,
    ::testing::Values(CasoPeriodo{"2026", {2026, 1, 1}, {2026, 12, 31}, true},
                      CasoPeriodo{"2026", {2026, 3, 10}, {2026, 3, 10}, true},
                      // CHAR-padded exercise as the suite stores it.
                      CasoPeriodo{"2026  ", {2026, 4, 1}, {2026, 6, 30}, true},
                      CasoPeriodo{"2026", {2025, 1, 1}, {2025, 3, 31}, false},
                      CasoPeriodo{"2026", {2025, 12, 1}, {2026, 3, 31}, false},
                      CasoPeriodo{"2026", {2026, 10, 1}, {2027, 1, 31}, false},
                      CasoPeriodo{" 2026", {2027, 1, 1}, {2027, 1, 31}, false},
                      // No exercise to compare with: left to the code that reads it.
                      CasoPeriodo{"", {2025, 1, 1}, {2025, 3, 31}, true},
                      CasoPeriodo{"20X6", {2025, 1, 1}, {2025, 3, 31}, true}));

}  // namespace
}  // namespace vestrana
