#include "quadros/conferencia/minimos_legais.h"

#include <optional>

#include "base/display_mask.h"
#include "base/funcoes.h"
#include "quadros/UClasseEnsinoQuadro9.h"

namespace vestrana {

namespace {

const char* const kGrupoMinimos = "Aplicações mínimas";

// Each minimum as Quadro 8 prints it (the quadro named in the title prints
// the same figures; the check of the repeated figures holds them equal).
struct MinimoConferido {
    const char* titulo;
    double percentual;
    FiguraResumo base;    // the revenue the percentage is taken on
    FiguraResumo minimo;  // the printed minimum
    AplicacaoResumo aplicado;
};

const std::vector<MinimoConferido>& minimosLegais() {
    static const std::vector<MinimoConferido> tabela{
        {"Educação: mínimo de 25 % da receita de impostos (Quadro 6)", 25, FiguraResumo::ReceitaImpostos,
         FiguraResumo::MinimoEnsino, AplicacaoResumo::RecursosProprios},
        {"FUNDEB: mínimo de 70 % aos profissionais da educação básica, exceto VAAR (Quadro 5)", 70,
         FiguraResumo::FundebSemVAAR, FiguraResumo::MinimoProfissionais, AplicacaoResumo::FundebProfissionais},
        {"FUNDEB: mínimo de 90 % aplicado no exercício (Quadro 5)", 90, FiguraResumo::FundebTotal,
         FiguraResumo::MinimoFundeb, AplicacaoResumo::FundebTotal},
    };
    return tabela;
}

std::string reais(double valor) { return "R$ " + TextoReais(valor); }
std::string percentual(double valor) { return FormatFloat("0.00 %", valor); }

ItemConferencia confere(const FigurasResumo& figuras, const MinimoConferido& minimo) {
    const double base = figuras[minimo.base].valor;
    const double exigido = figuras[minimo.minimo].valor;
    const ValoresAplicados& aplicacao = figuras[minimo.aplicado];
    const double empenhado = aplicacao.empenhado.valor;
    const double liquidado = aplicacao.liquidado.valor;
    const double pago = aplicacao.pago.valor;
    // Quadro 8 prints a percentage of a base it has.
    const std::optional<double> percentualAplicado =
        base != 0 ? std::optional<double>(aplicacao.liquidadoPer.valor) : std::nullopt;

    ItemConferencia item{kGrupoMinimos, minimo.titulo};
    item.valores = {{"Receita base", base},
                    {"Mínimo (" + percentual(minimo.percentual) + ")", exigido},
                    {"Empenhado", empenhado},
                    {"Liquidado", liquidado},
                    {"Pago", pago}};
    std::string aplicado = reais(liquidado);
    if (percentualAplicado) {
        item.valores.push_back({"Aplicado", *percentualAplicado, FormaValor::Percentual});
        aplicado = percentual(*percentualAplicado);
    }
    // A cent below the minimum is a miss: the statements print cents. What
    // is missing is the printed minimum less the printed application.
    const double falta = Arredonda(2, exigido - liquidado);
    if (falta > 0) {
        item.situacao = Situacao::Atencao;
        item.valores.push_back({"Falta", falta});
        item.mensagem = "Aplicado (liquidado) " + aplicado + ": faltam " + reais(falta) + " para o mínimo de " +
                        percentual(minimo.percentual) + ".";
    } else {
        item.mensagem = "Aplicado (liquidado) " + aplicado + ": mínimo de " + percentual(minimo.percentual) +
                        " atendido.";
    }
    return item;
}

}  // namespace

std::vector<ItemConferencia> ConfereMinimos(QuadrosConferidos& quadros) {
    std::vector<ItemConferencia> itens;
    for (const MinimoConferido& minimo : minimosLegais()) itens.push_back(confere(quadros.figurasResumo(), minimo));
    return itens;
}

}  // namespace vestrana
