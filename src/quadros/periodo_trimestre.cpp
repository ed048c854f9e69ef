/*
 * Works out the first and last day of a quarter, checking the quarter before the exercise text.
 */
#include "quadros/periodo_trimestre.h"

#include "base/errors.h"
#include "base/funcoes.h"

namespace vestrana {

DatasDoTrimestre TrimestreDoExercicio(const std::string& anoExercicio, int trimestre) {
    if (trimestre < 1 || trimestre > 4)
        throw AppError("Trimestre inválido: " + std::to_string(trimestre) + ". Informe um trimestre de 1 a 4.");
    int ano = 0;
    try {
        ano = std::stoi(anoExercicio);
    } catch (const std::exception&) {
        throw AppError("O exercício do cadastro da entidade (CADCLI.MEXER = \"" + anoExercicio +
                       "\") não é um ano válido.");
    }
    // Quarter 3 gives 9, so the period runs from month 9 - 2 = 7, day 1, to the last day of month
    // 9.
    const int mesFinal = trimestre * 3;
    return {{ano, mesFinal - 2, 1}, {ano, mesFinal, UltimoDiaMes(mesFinal, ano)}};
}

}  // namespace vestrana
