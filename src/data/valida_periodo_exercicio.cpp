/*
 * Rejects a period by comparing only the year of each date with the exercise's, throwing an
 * AppError that names the accepted range.
 */
#include "data/valida_periodo_exercicio.h"

#include "base/errors.h"
#include "base/exercicio.h"
#include "base/funcoes.h"

namespace vestrana {

void ValidaPeriodoDoExercicio(const std::string& exercicio, const Date& inicio, const Date& fim) {
    const std::optional<Exercicio> lido = Exercicio::Le(exercicio);
    if (!lido) return;
    if (inicio.year == lido->ano() && fim.year == lido->ano()) return;
    // The message shows the trimmed text as given, not the parsed number.
    const std::string ano = Apara(exercicio);
    throw AppError("O período de " + inicio.toString() + " a " + fim.toString() + " está fora do exercício de " +
                   ano + ". Informe datas entre 01/01/" + ano + " e 31/12/" + ano + ".");
}

}  // namespace vestrana
