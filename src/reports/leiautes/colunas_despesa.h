#pragma once
// The expense table of Quadros 5, 5.1, 6 and of Quadro 5's VAAT statements:
// the title at the left, then four pairs of columns (appropriation,
// committed, liquidated, paid), each an amount and its percentage.
#include <string>
#include <vector>

#include "reports/leiautes/colunas_relatorio.h"

namespace vestrana::report {

inline constexpr double kLarguraTituloDespesa = 110;

// DOTACAO, DOTACAO_PER, EMPENHADO, ... PAGO_PER; from `primeiroPar` (0 =
// appropriation, 1 = committed) on.
std::vector<ColunaValor> ColunasDespesa(int primeiroPar = 0);

// The heads of the pairs from `primeiroPar` on ("Dotação Atualizada" /
// "(para o Exercício)", ...), each over a rule and "Valor" and "%"; a rule
// across `largura` closes them. Gives the y under that rule.
double TitulosDespesa(ElementContainer& banda, double y, double largura, int primeiroPar = 0);

// The table's heading: its title between rules, then the heads of the four
// pairs. Gives the y under it.
double CabecalhoDespesa(ElementContainer& banda, double y, double largura, const std::string& titulo);

// The heads of the four pairs again atop each page the table of `quadro`
// continues on.
void TitulosNaContinuacao(Group& quadro, double largura);

// The GRUPO group of the table, kept together on a page, headed by a rule
// and GRUPO centred in bold.
Group& GrupoDespesa(BandSet& corpo, double largura);

// The detail: TITULO and the eight columns.
std::vector<TextElement*> LinhaDespesa(Band& detalhe);

}  // namespace vestrana::report
