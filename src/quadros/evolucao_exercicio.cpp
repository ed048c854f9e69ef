#include "quadros/evolucao_exercicio.h"

#include <algorithm>

#include "base/errors.h"
#include "base/exercicio.h"
#include "base/funcoes.h"
#include "quadros/calcula_quadro.h"
#include "quadros/UClasseEnsinoQuadro9.h"

namespace vestrana {

namespace {

const char* const kTextoAguarde = "Aguarde...";

int anoDoExercicio(const std::string& texto) {
    const std::optional<Exercicio> exercicio = Exercicio::Le(texto);
    if (!exercicio)
        throw AppError("O exercício \"" + texto + "\" não é um ano válido. Informe o ano com quatro dígitos.");
    return exercicio->ano();
}

// The minimum as Quadro 8 prints it against its application: what is
// missing is the printed minimum less the printed liquidated amount.
AplicacaoMinima aplicacao(const FigurasResumo& figuras, FiguraResumo minimo, AplicacaoResumo aplicado) {
    const double exigido = figuras[minimo].valor;
    const ValoresAplicados& valores = figuras[aplicado];
    return {exigido, valores.liquidado.valor, valores.liquidadoPer.valor,
            std::max(0.0, Arredonda(2, exigido - valores.liquidado.valor))};
}

// The journal's last date; AppError when the exercise has no posting.
Date ultimaDataDoDiario(const Calculo& calculo, int ano) {
    const Variant ultima = calculo.ultimaDataDoDiario();
    const Date data = ultima.isNull() ? Date{} : ultima.asDate();
    if (ultima.isNull() || data.year < ano)
        throw AppError("O diário não tem lançamentos no exercício " + std::to_string(ano) + ".");
    return data;
}

}  // namespace

const std::vector<MinimoLegal>& MinimosLegais() {
    static const std::vector<MinimoLegal> minimos{
        {"Ensino - art. 212 CF (mín. 25 %)", 25, &MesEvolucao::ensino},
        {"FUNDEB profissionais - art. 26 (mín. 70 %)", 70, &MesEvolucao::profissionais},
        {"FUNDEB total - art. 25, § 3º (mín. 90 %)", 90, &MesEvolucao::fundeb},
    };
    return minimos;
}

std::vector<Date> CortesDoExercicio(int ano, const Date& ate) {
    if (!ate.valid() || ate.year != ano)
        throw AppError("A data final (" + ate.toString() + ") não é do exercício " + std::to_string(ano) + ".");
    std::vector<Date> cortes;
    for (int mes = 1; mes <= ate.month; ++mes) cortes.push_back({ano, mes, UltimoDiaMes(mes, ano)});
    cortes.back() = ate;  // the last month up to the date asked for
    return cortes;
}

MesEvolucao FigurasDoResumo(const Date& fim, const FigurasResumo& figuras) {
    MesEvolucao mes;
    mes.fim = fim;
    mes.receitaImpostos = figuras[FiguraResumo::ReceitaImpostos].valor;
    mes.receitaFundeb = figuras[FiguraResumo::FundebTotal].valor;
    mes.ensino = aplicacao(figuras, FiguraResumo::MinimoEnsino, AplicacaoResumo::RecursosProprios);
    mes.profissionais = aplicacao(figuras, FiguraResumo::MinimoProfissionais, AplicacaoResumo::FundebProfissionais);
    mes.fundeb = aplicacao(figuras, FiguraResumo::MinimoFundeb, AplicacaoResumo::FundebTotal);
    return mes;
}

EvolucaoExercicio CalculaEvolucao(const Calculo& calculo, Ui& ui, const PedidoEvolucao& pedido) {
    const WaitWindow aguarde(ui, kTextoAguarde);
    const int ano = anoDoExercicio(pedido.anoExercicio);
    const Date ultima = ultimaDataDoDiario(calculo, ano);
    const Date fimDoAno{ano, 12, 31};
    EvolucaoExercicio evolucao{pedido.anoExercicio, pedido.ate.value_or(std::min(ultima, fimDoAno)),
                               pedido.grUnidIndex, {}};
    const std::vector<Date> cortes = CortesDoExercicio(ano, evolucao.ate);
    // The print's check compares months only: a journal already in the next
    // year is posted through this one.
    if (ultima <= fimDoAno) VerificaDiarioLancado(calculo, evolucao.ate);

    // Every cut known before the first statement: one reading of the journal.
    std::vector<RunParameters> parametros;
    for (const Date& fim : cortes) {
        parametros.push_back(PeriodoQuadro{{ano, 1, 1}, fim, pedido.grUnidIndex, pedido.anoExercicio}.parametros());
        calculo.preveParametros(parametros.back());
    }
    for (std::size_t i = 0; i < cortes.size(); ++i)
        evolucao.meses.push_back(FigurasDoResumo(cortes[i], TEnsinoQ9::CalculaFiguras(calculo, parametros[i])));
    return evolucao;
}

}  // namespace vestrana
