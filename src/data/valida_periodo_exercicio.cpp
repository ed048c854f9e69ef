/*
 * Parses the exercise as a year and throws an AppError when the period starts or ends in another
 * one.
 */
#include "data/valida_periodo_exercicio.h"

#include <charconv>

#include "base/errors.h"
#include "base/funcoes.h"

namespace vestrana {

void ValidaPeriodoDoExercicio(const std::string& exercicio, const Date& inicio, const Date& fim) {
    const std::string ano = Apara(exercicio);
    int valor = 0;
    const auto [fimLeitura, erro] = std::from_chars(ano.data(), ano.data() + ano.size(), valor);
    // The whole trimmed text must be a number: "2024" is checked, while "2024A" stops the parse
    // early and skips the check.
    if (ano.empty() || erro != std::errc() || fimLeitura != ano.data() + ano.size()) return;
    if (inicio.year == valor && fim.year == valor) return;
    throw AppError("O período de " + inicio.toString() + " a " + fim.toString() + " está fora do exercício de " +
                   ano + ". Informe datas entre 01/01/" + ano + " e 31/12/" + ano + ".");
}

}  // namespace vestrana
