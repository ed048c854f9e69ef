#pragma once
// A quarter of the exercise: the one rule for its number, its dates in a
// year and the item the period dialog lists for it.
#include <string>

#include "base/dates.h"

namespace vestrana {

class Trimestre {
public:
    // `numero` 1 to 4; AppError "Trimestre inválido: N. Informe um trimestre
    // de 1 a 4." otherwise.
    explicit Trimestre(int numero);

    int numero() const { return numero_; }
    // The first day of its first month and the last day of its third month.
    Date inicio(int ano) const;
    Date fim(int ano) const;
    // "1 - Janeiro - Fevereiro - Março" ...: the dialog's item, which is also
    // the period a publication is filed under.
    const std::string& item() const;

    bool operator==(const Trimestre&) const = default;

private:
    int numero_;
};

}  // namespace vestrana
