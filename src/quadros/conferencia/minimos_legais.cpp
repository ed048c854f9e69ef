/*
 * Weighs the liquidated expense against each minimum listed in minimosLegais and returns one item
 * per minimum, in table order. confere reads the base, the required amount and the three expense
 * stages through SomaDoQuadro, so the figures come from quadros already computed. Only a shortfall
 * changes the item's situacao; the committed and paid amounts are shown but not judged.
 */
#include "quadros/conferencia/minimos_legais.h"

#include <optional>

#include "base/display_mask.h"
#include "base/funcoes.h"
#include "quadros/soma_selecao.h"

namespace vestrana {

namespace {

const char* const kGrupoMinimos = "Aplicações mínimas";

struct MinimoConferido {
    const char* titulo;
    double percentual;
    SelecaoQuadro base;  // the revenue the percentage is taken on
    // The minimum as the statement prints it; computed from the base when the
    // statement prints none.
    std::optional<SelecaoQuadro> minimoImpresso;
    SelecaoQuadro aplicado;  // the net expense rows (EMPENHADO, LIQUIDADO, PAGO)
};

// The 70 % minimum is taken on the subtotal of ORDEM 9, which leaves out VAAR, and the 90 % one on
// the sum of the RECEITAS rows. The latter has no printed minimum, hence nullopt.
const std::vector<MinimoConferido>& minimosLegais() {
    static const std::vector<MinimoConferido> tabela{
        {"Educação: mínimo de 25 % da receita de impostos (Quadro 6)", 25,
         {"6", "cdsQ6A", "SUBGRUPO = 'RECEITAS'", "VALOR2"},
         SelecaoQuadro{"6", "cdsQ6B", "ORDEM = 1", "VALOR2"},
         {"6", "cdsQ6C", "(ORDEM = 30) OR (ORDEM = 31) OR (ORDEM = 32)", "LIQUIDADO"}},
        {"FUNDEB: mínimo de 70 % aos profissionais da educação básica, exceto VAAR (Quadro 5)", 70,
         {"5", "cdsQ5A", "ORDEM = 9 AND SUBGRUPO = 'APLICAÇÕES'", "VALOR2"},
         SelecaoQuadro{"5", "cdsQ5A", "ORDEM = 10 AND SUBGRUPO = 'APLICAÇÕES'", "VALOR2"},
         {"5", "cdsQ5C", "ORDEM = 41", "LIQUIDADO"}},
        {"FUNDEB: mínimo de 90 % aplicado no exercício (Quadro 5)", 90,
         {"5", "cdsQ5A", "SUBGRUPO = 'RECEITAS'", "VALOR2"},
         std::nullopt,
         {"5", "cdsQ5C", "ORDEM = 40", "LIQUIDADO"}},
    };
    return tabela;
}

std::string reais(double valor) { return "R$ " + TextoReais(valor); }
std::string percentual(double valor) { return FormatFloat("0.00 %", valor); }

ItemConferencia confere(QuadrosConferidos& quadros, const MinimoConferido& minimo) {
    const double base = SomaDoQuadro(quadros, minimo.base);
    // A printed minimum is taken as it stands; otherwise a base of 1000.00 at 90 gives 900.00,
    // rounded to cents.
    const double exigido = minimo.minimoImpresso ? SomaDoQuadro(quadros, *minimo.minimoImpresso)
                                                 : Arredonda(2, base * minimo.percentual / 100);
    // The column argument replaces the one stored in `aplicado`, so one selection serves the three
    // stages. Rounding removes the noise of adding floats.
    const double empenhado = Arredonda(2, SomaDoQuadro(quadros, minimo.aplicado, "EMPENHADO"));
    const double liquidado = Arredonda(2, SomaDoQuadro(quadros, minimo.aplicado, "LIQUIDADO"));
    const double pago = Arredonda(2, SomaDoQuadro(quadros, minimo.aplicado, "PAGO"));
    const std::optional<Montante> percentualAplicado = PercentualSobre(liquidado, base);

    ItemConferencia item{kGrupoMinimos, minimo.titulo};
    item.valores = {{"Receita base", base},
                    {"Mínimo (" + percentual(minimo.percentual) + ")", exigido},
                    {"Empenhado", empenhado},
                    {"Liquidado", liquidado},
                    {"Pago", pago}};
    std::string aplicado = reais(liquidado);
    // Without a percentage, the message falls back to the amount in reais.
    if (percentualAplicado) {
        item.valores.push_back({"Aplicado", percentualAplicado->valor, FormaValor::Percentual});
        aplicado = percentual(percentualAplicado->valor);
    }
    // A cent below the minimum is a miss: the statements print cents.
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
    for (const MinimoConferido& minimo : minimosLegais()) itens.push_back(confere(quadros, minimo));
    return itens;
}

}  // namespace vestrana
