/*
 * Turns a chosen quarter or month into dates and a list label; a quarter is tested first, then a
 * month, and with neither set the choice has no dates and an empty label.
 */
#include "quadros/periodo_escolhido.h"

#include "base/errors.h"
#include "base/funcoes.h"
#include "quadros/evolucao_tabela.h"

namespace vestrana {

PeriodoEscolhido PeriodoEscolhido::DoMes(int mes) {
    if (mes < 1 || mes > 12) throw AppError("Mês inválido: " + std::to_string(mes) + ". Informe um mês de 1 a 12.");
    PeriodoEscolhido escolha;
    escolha.mes_ = mes;
    return escolha;
}

std::optional<std::pair<Date, Date>> PeriodoEscolhido::datas(int ano) const {
    if (trimestre_) return std::pair{trimestre_->inicio(ano), trimestre_->fim(ano)};
    // Month 2 of 2024 gives 1 to 29 February, of 2023 1 to 28.
    if (mes_) return std::pair{Date{ano, mes_, 1}, Date{ano, mes_, UltimoDiaMes(mes_, ano)}};
    return std::nullopt;
}

std::string PeriodoEscolhido::item() const {
    if (trimestre_) return trimestre_->item();
    return mes_ ? NomeDoMes(mes_) : std::string();
}

}  // namespace vestrana
