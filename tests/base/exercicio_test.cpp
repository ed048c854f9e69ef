#include "base/exercicio.h"

#include <gtest/gtest.h>

#include <optional>

namespace vestrana {
namespace {

// The one reading of the exercise: four digits, the blanks of a CHAR column
// around them aside; anything else is no year, whatever reads it.
TEST(Exercicio, FourDigitsAreAYearAndNothingElseIs) {
    struct Caso {
        const char* texto;
        std::optional<int> ano;
    };
    const Caso casos[] = {
        {"2026", 2026},  {" 2026  ", 2026}, {"0999", 999},       {"", std::nullopt},    {"    ", std::nullopt},
        {"26", std::nullopt}, {"20266", std::nullopt}, {"20a6", std::nullopt}, {"-202", std::nullopt},
        {"+202", std::nullopt}, {"2026') OR (1=1", std::nullopt}, {"20 26", std::nullopt},
    };
    for (const Caso& caso : casos) {
        const std::optional<Exercicio> lido = Exercicio::Le(caso.texto);
        EXPECT_EQ(lido ? std::optional<int>(lido->ano()) : std::nullopt, caso.ano) << '"' << caso.texto << '"';
    }
}

}  // namespace
}  // namespace vestrana
