#include "quadros/projecao_exercicio.h"

#include <algorithm>

#include "base/funcoes.h"
#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro5.h"
#include "quadros/UClasseEnsinoQuadro9.h"
#include "quadros/periodo_quadro.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"

namespace vestrana {

namespace {

// Each minimum of MinimosLegais, in its order, in Quadro 8's figures: the
// revenue collected and the application.
struct FigurasDoMinimo {
    FiguraResumo arrecadado;
    AplicacaoResumo aplicado;
};
const FigurasDoMinimo kFigurasDosMinimos[] = {
    {FiguraResumo::ReceitaImpostos, AplicacaoResumo::RecursosProprios},
    {FiguraResumo::FundebSemVAAR, AplicacaoResumo::FundebProfissionais},
    {FiguraResumo::FundebTotal, AplicacaoResumo::FundebTotal},
};

// The updated forecasts of the three bases, in the order of MinimosLegais,
// each rounded once: Quadro 1's line 50 and Quadro 5's forecast FUNDEB
// revenue, without VAAR (the total its row 9 prints) and whole.
std::vector<Montante> previsoes(const Calculo& calculo, const RunParameters& parametros) {
    const auto q1 = RodaQuadro1(calculo, parametros);
    const Montante impostos = PrimeiraDaSelecao(*q1, kLinhaQ1TotalReceitas, {"PREV_ATUAL"})[0];
    const ReceitasFundeb fundeb = TEnsinoQ5::Receitas(calculo, parametros);
    return {Arredondado(impostos), Arredondado(fundeb.previstaSemVAAR), Arredondado(fundeb.prevista)};
}

}  // namespace

int MesesRestantes(const Date& ate) { return 12 - ate.month; }

ProjecaoMinimo ProjetaMinimo(const MinimoLegal& minimo, const FigurasProjecao& figuras, int mesesRestantes) {
    ProjecaoMinimo p;
    p.minimo = &minimo;
    p.arrecadado = figuras.arrecadado;
    p.previsto = figuras.previsto;
    p.aplicado = figuras.aplicado;
    p.aArrecadar = Arredonda(2, p.previsto.valor - p.arrecadado.valor) > 0
                       ? Arredondado(p.previsto - p.arrecadado)
                       : Constante(0, "a arrecadação já alcançou a previsão atualizada: a base é o arrecadado");
    p.baseAnual = Arredondado(p.arrecadado + p.aArrecadar);
    // The share on the unrounded product, rounded once, as Quadro 8 takes its minimums.
    p.minimoAnual = Arredondado(p.baseAnual * Constante(minimo.percentual, "percentual mínimo") / 100);
    p.falta = Arredonda(2, p.minimoAnual.valor - p.aplicado.valor) > 0
                  ? Arredondado(p.minimoAnual - p.aplicado)
                  : Constante(0, "mínimo do ano já aplicado: nada falta liquidar");
    p.porMes = mesesRestantes > 0 ? Arredondado(p.falta / Constante(mesesRestantes, "meses inteiros até 31/12"))
                                  : p.falta;
    return p;
}

double PercentualProjetado(const ProjecaoMinimo& minimo, const ProjecaoExercicio& projecao, int mes) {
    const int decorridos = mes - projecao.ate.month;
    const int meses = projecao.mesesRestantes;
    double aplicado = minimo.aplicado.valor;
    double base = minimo.arrecadado.valor;
    if (decorridos > 0 && meses > 0) {
        // The last month takes what the monthly amounts' rounding left.
        aplicado += decorridos >= meses ? minimo.falta.valor : minimo.porMes.valor * decorridos;
        base += minimo.aArrecadar.valor * std::min(decorridos, meses) / meses;
    }
    return base == 0 ? 0 : Arredonda(2, aplicado / base * 100);
}

ProjecaoExercicio CalculaProjecao(const Calculo& calculo, const EvolucaoExercicio& evolucao) {
    return CalculaProjecao(calculo, evolucao.anoExercicio, evolucao.ate, evolucao.grUnidIndex);
}

ProjecaoExercicio CalculaProjecao(const Calculo& calculo, const std::string& anoExercicio, const Date& ate,
                                  int grUnidIndex) {
    const RunParameters parametros = PeriodoQuadro{{ate.year, 1, 1}, ate, grUnidIndex, anoExercicio}.parametros();
    calculo.preveParametros(parametros);
    ProjecaoExercicio projecao{ate, grUnidIndex, MesesRestantes(ate), {}};
    // Quadro 8 at the year table's last date, as the table's last month read it.
    const FigurasResumo resumo = TEnsinoQ9::CalculaFiguras(calculo, parametros);
    const std::vector<Montante> previsto = previsoes(calculo, parametros);
    const auto& minimos = MinimosLegais();
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        const FigurasDoMinimo& figuras = kFigurasDosMinimos[i];
        projecao.minimos.push_back(ProjetaMinimo(
            minimos[i], {resumo[figuras.arrecadado], previsto[i], resumo[figuras.aplicado].liquidado},
            projecao.mesesRestantes));
    }
    return projecao;
}

}  // namespace vestrana
