/*
 * Derives a quarter's months and dialog item by arithmetic on its number, which the constructor
 * checks first.
 */
#include "quadros/trimestre.h"

#include "base/errors.h"
#include "base/funcoes.h"

namespace vestrana {

namespace {

// The items as the design lists them (the third has two blanks).
const std::string kItens[] = {
    "1 - Janeiro - Fevereiro - Março",
    "2 - Abril - Maio - Junho",
    "3 - Julho -  Agosto - Setembro",
    "4 - Outubro - Novembro - Dezembro",
};

}  // namespace

Trimestre::Trimestre(int numero) : numero_(numero) {
    if (numero < 1 || numero > 4)
        throw AppError("Trimestre inválido: " + std::to_string(numero) + ". Informe um trimestre de 1 a 4.");
}

// Quarter 3 starts in month 3 * 3 - 2 = 7 and ends in month 9.
Date Trimestre::inicio(int ano) const { return {ano, numero_ * 3 - 2, 1}; }

Date Trimestre::fim(int ano) const { return {ano, numero_ * 3, UltimoDiaMes(numero_ * 3, ano)}; }

// The constructor's range check keeps this index within 0 to 3.
const std::string& Trimestre::item() const { return kItens[numero_ - 1]; }

}  // namespace vestrana
