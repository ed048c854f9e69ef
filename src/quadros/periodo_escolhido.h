#pragma once
// What was chosen for a print's period: a quarter of the exercise, a month,
// or two dates of the user's own. The dialog's lists carry it as the value of
// their items and the command line makes it from its options; it says which
// dates the choice gives and the quarter a print of it may be published
// under: a quarter's print only, never a month's or free dates'.
#include <optional>
#include <string>
#include <utility>

#include "base/dates.h"
#include "quadros/trimestre.h"

namespace vestrana {

class PeriodoEscolhido {
public:
    PeriodoEscolhido() = default;  // two dates of the user's own
    explicit PeriodoEscolhido(Trimestre trimestre) : trimestre_(trimestre) {}
    // `mes` 1 to 12; AppError "Mês inválido: N. Informe um mês de 1 a 12."
    // otherwise.
    static PeriodoEscolhido DoMes(int mes);

    // The quarter chosen, the only choice that is published.
    const std::optional<Trimestre>& trimestre() const { return trimestre_; }
    std::optional<int> mes() const { return mes_ ? std::optional<int>(mes_) : std::nullopt; }
    // The first and last day of the choice in `ano` (a month's last day as
    // the calendar has it); nullopt for dates of the user's own.
    std::optional<std::pair<Date, Date>> datas(int ano) const;
    // What the dialog lists: the quarter's item or the month's name; "" for
    // dates of the user's own.
    std::string item() const;

    bool operator==(const PeriodoEscolhido&) const = default;

private:
    std::optional<Trimestre> trimestre_;
    int mes_ = 0;
};

}  // namespace vestrana
