/*
 * Checks how an exercise year given as text and a quarter number become a first and a last date,
 * and with which messages bad input is refused. One test compares the dates of the four quarters
 * of 2026. The other goes through a helper that turns the thrown AppError into its text, so whole
 * messages can be compared.
 */
#include "quadros/periodo_trimestre.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace vestrana {
namespace {

TEST(TrimestreDoExercicio, EachQuarterRunsFromItsFirstDayToTheLastDayOfItsThirdMonth) {
    struct Caso {
        int trimestre;
        Date inicio;
        Date fim;
    };
    const Caso casos[] = {
        {1, {2026, 1, 1}, {2026, 3, 31}},
        {2, {2026, 4, 1}, {2026, 6, 30}},
        {3, {2026, 7, 1}, {2026, 9, 30}},
        {4, {2026, 10, 1}, {2026, 12, 31}},
    };
    for (const Caso& caso : casos) {
        const DatasDoTrimestre datas = TrimestreDoExercicio("2026", caso.trimestre);
        EXPECT_EQ(datas.inicio, caso.inicio) << "trimestre " << caso.trimestre;
        EXPECT_EQ(datas.fim, caso.fim) << "trimestre " << caso.trimestre;
    }
}

// Gives an empty string when nothing is thrown, so a refusal that stops happening shows as a
// mismatch with the expected message.
std::string mensagem(const std::string& ano, int trimestre) {
    try {
        TrimestreDoExercicio(ano, trimestre);
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

TEST(TrimestreDoExercicio, AnExerciseThatIsNotAYearOrAQuarterOutsideOneToFourIsRefused) {
    EXPECT_EQ(mensagem("", 1), "O exercício do cadastro da entidade (CADCLI.MEXER = \"\") não é um ano válido.");
    EXPECT_EQ(mensagem("ANO", 2),
              "O exercício do cadastro da entidade (CADCLI.MEXER = \"ANO\") não é um ano válido.");
    EXPECT_EQ(mensagem("2026", 0), "Trimestre inválido: 0. Informe um trimestre de 1 a 4.");
    EXPECT_EQ(mensagem("2026", 5), "Trimestre inválido: 5. Informe um trimestre de 1 a 4.");
}

}  // namespace
}  // namespace vestrana
