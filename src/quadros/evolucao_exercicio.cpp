/*
 * Computes Quadro 8 once per month of an exercise and gathers the figures of the three legal
 * minimums into a list of months. CalculaEvolucao validates the exercise, settles the last date,
 * turns it into month-end cuts and announces the parameters of every cut before computing the
 * first. Each result then passes through FigurasDoResumo, which reduces the full summary to two
 * revenues and three applications. Input that cannot be used is refused by throwing AppError.
 */
#include "quadros/evolucao_exercicio.h"

#include <algorithm>

#include "base/errors.h"
#include "base/exercicio.h"
#include "base/funcoes.h"
#include "data/valida_periodo_exercicio.h"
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
    // The difference is rounded before it is floored at zero: 1000.00 required against 912.35
    // liquidated leaves 87.65 missing, while 1200.00 liquidated gives -200.00 and so 0.
    return {exigido, valores.liquidado.valor, valores.liquidadoPer.valor,
            std::max(0.0, Arredonda(2, exigido - valores.liquidado.valor))};
}

// The last posting date within the exercise; AppError when it has none.
Date ultimaDataDoExercicio(const Calculo& calculo, int ano) {
    const Variant ultima = calculo.ultimaDataDoExercicio(ano);
    if (ultima.isNull())
        throw AppError("O diário não tem lançamentos no exercício " + std::to_string(ano) + ".");
    return ultima.asDate();
}

}  // namespace

const std::vector<MinimoLegal>& MinimosLegais() {
    // The member pointer lets a reader of MesEvolucao pick the matching application. The
    // percentage here only describes the minimum: the required amount comes from the Quadro 8
    // figures and is not calculated from it.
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
    // With 15/05 as the last date the cuts are the ends of January to April and 15/05. The loop
    // first pushes the end of May, which the assignment after it replaces. A valid date has a
    // month of at least 1, so back() has an element.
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
    // Lives until the function returns or throws, so it spans the checks as well as the
    // calculations.
    const WaitWindow aguarde(ui, kTextoAguarde);
    const int ano = anoDoExercicio(pedido.anoExercicio);
    // The database holds one exercise, as a print refuses the others.
    const Date inicio{ano, 1, 1};
    ValidaPeriodoDoExercicio(pedido.exercicioDoBanco, inicio, {ano, 12, 31});
    // The argument of value_or is evaluated even when a date was given, so an exercise without
    // postings is refused in both cases.
    EvolucaoExercicio evolucao{pedido.anoExercicio, pedido.ate.value_or(ultimaDataDoExercicio(calculo, ano)),
                               pedido.grUnidIndex, {}};
    const std::vector<Date> cortes = CortesDoExercicio(ano, evolucao.ate);
    VerificaColunasDoDiario(calculo);
    VerificaDiarioLancado(calculo, evolucao.ate);

    // Every cut known before the first statement: one reading of the journal.
    std::vector<RunParameters> parametros;
    // This loop must finish before the one below starts: a cut announced after a calculation would
    // come too late for the shared reading.
    for (const Date& fim : cortes) {
        parametros.push_back(PeriodoQuadro{inicio, fim, pedido.grUnidIndex, pedido.anoExercicio}.parametros());
        calculo.preveParametros(parametros.back());
    }
    for (std::size_t i = 0; i < cortes.size(); ++i) {
        ui.progress("Mês " + std::to_string(i + 1) + " de " + std::to_string(cortes.size()) + ": até " +
                    cortes[i].toString());
        // parametros was filled in the order of cortes, so one index serves both.
        evolucao.meses.push_back(FigurasDoResumo(cortes[i], TEnsinoQ9::CalculaFiguras(calculo, parametros[i])));
    }
    return evolucao;
}

}  // namespace vestrana
