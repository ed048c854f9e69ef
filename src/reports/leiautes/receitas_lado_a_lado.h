#pragma once
// The two subreports Quadros 5 and 6 print side by side above their expense
// table: the revenues by group at the left, and at the right the captioned
// pairs of values (COLUNA1 over VALOR1, COLUNA2 over VALOR2).
#include <string>
#include <vector>

#include "reports/leiautes/colunas_relatorio.h"

namespace vestrana::report {

inline constexpr double kLarguraReceitas = 135;  // the left subreport
inline constexpr double kInicioDireita = 145;    // where the right one starts

// The revenue columns (VALOR1, VALOR2) under "Previsão Atualizada" and
// "Arrecadação" / "até o Período", with the given mask.
std::vector<ColunaValor> ColunasReceita(const std::string& mascara);

// Groups by GRUPO: heading centred over the column heads, one row per line.
Group& ReceitasPorGrupo(Subreport& sub, const std::vector<ColunaValor>& colunas);

// A rule, the caption in bold and the sums of the columns.
void TotalDaReceita(Band& rodape, const std::string& legenda, const std::vector<ColunaValor>& colunas);

// Groups by GRUPO: heading centred over a rule, then each row's two captions
// in bold with their values under them.
Group& ValoresLegendados(Subreport& sub);

}  // namespace vestrana::report
