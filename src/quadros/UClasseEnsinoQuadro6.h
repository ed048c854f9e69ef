#pragma once
// QUADRO 6 - APLICAÇÕES COM RECURSOS PRÓPRIOS: the constitutional minimum of
// 25 % of the tax revenue applied in education with the entity's own
// resources. The tax revenue and the FUNDEB retention, the 25 % minimum, and
// the own-resource expenses in infant and fundamental education plus the
// retention counted as an application, less the financial gains and the
// retention not applied in what FUNDEB returned. Figures come from Quadros
// 1, 2, 3 and 5, run into scratch datasets with the same run parameters.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// The tax revenue (own taxes, Union and State transfers) of dataset A, the
// base of dataset B and of dataset C's percentages.
struct ReceitaImpostos {
    Montante prevista = 0.0;    // updated forecast
    Montante arrecadada = 0.0;  // collected up to the end date
};

class TEnsinoQ6 {
public:
    // Dataset A: ORDEM, GRUPO, SUBGRUPO, TITULO, VALOR1 (updated forecast),
    // VALOR2 (collected): own taxes, Union and State transfers (ORDEM 1, 2,
    // 2) and the FUNDEB retention (ORDEM 2, outside the totals). Returns the
    // tax revenue.
    static ReceitaImpostos GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // Dataset B: ORDEM, GRUPO, COLUNA1, COLUNA2, VALOR1, VALOR2: 25 % of
    // `receita`.
    static void GeraQuadroB(const ReceitaImpostos& receita, DataSet& cds);
    // Dataset C: QUADRO (6), ORDEM, GRUPO, SUBGRUPO, TITULO, DOTACAO,
    // DOTACAO_PER, EMPENHADO, EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO,
    // PAGO_PER, appended as ORDEM 2, 1, 3 (totals), 20, 10, 25 (deductions),
    // 31, 30, 32 (net); percentages of `receita`.
    static void GeraQuadroC(const Calculo& calculo, const RunParameters& parametros, const ReceitaImpostos& receita,
                            DataSet& cds);
};

}  // namespace vestrana
