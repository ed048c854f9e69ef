#pragma once
// QUADRO 5 - APLICAÇÕES COM RECURSOS DO FUNDEB: the FUNDEB revenues, the 70 %
// minimum for basic-education professionals, the result of the retention,
// the FUNDEB-funded expenses (minimum 90 %) with their deductions and net
// amounts, and the Union's VAAT complementation in capital expenses and in
// infant education. Every figure is taken from Quadros 1, 2 and 3, run into
// scratch datasets with the same run parameters.
#include "base/variant.h"
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// The FUNDEB revenue totals of dataset A, the bases of dataset C's
// percentages.
struct ReceitasFundeb {
    Montante prevista = 0.0;            // updated forecast, rows I to X
    Montante arrecadada = 0.0;          // collected, rows I to X
    Montante previstaSemVAAR = 0.0;     // rows I to VI, IX and X
    Montante arrecadadaSemVAAR = 0.0;   // rows I to VI, IX and X
};

class TEnsinoQ5 {
public:
    // The VAAT complementation collected up to the end date, principal plus
    // financial yield (Quadro 2, complementation line 23); 0 when absent.
    static Currency ARRECADADO_VAAT(const Calculo& calculo, const RunParameters& parametros);
    // The same with, when recording, the origins of the two Quadro 2 cells.
    static ValorDoQuadro ValorArrecadadoVAAT(const Calculo& calculo, const RunParameters& parametros);

    // Dataset A: ORDEM, GRUPO, SUBGRUPO, TITULO, VALOR1 (updated forecast),
    // VALOR2 (collected). Twelve rows: revenues I to X, then the revenue
    // without VAAR (ORDEM 9 again) and the 70 % minimum (ORDEM 10 again).
    // Returns the revenue totals.
    static ReceitasFundeb GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // The totals of dataset A without the dataset.
    static ReceitasFundeb Receitas(const Calculo& calculo, const RunParameters& parametros);
    // Dataset B: ORDEM, GRUPO, COLUNA1, COLUNA2, VALOR1, VALOR2 (COLUNA1/2
    // are the captions of VALOR1/2). Retentions, received against retained,
    // and the gain or loss.
    static void GeraQuadroB(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // Dataset C: QUADRO (5), ORDEM, GRUPO, SUBGRUPO, TITULO, DOTACAO,
    // DOTACAO_PER, EMPENHADO, EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO,
    // PAGO_PER. Totals 1-4, deductions 10-32, net 40-43. Percentages of
    // `receitas` (null while a base is 0).
    static void GeraQuadroC(const Calculo& calculo, const RunParameters& parametros, const ReceitasFundeb& receitas,
                            DataSet& cds);
    // Datasets D and E: QUADRO (5), ORDEM (1), TITULO, EMPENHADO,
    // EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER; percentages of
    // ARRECADADO_VAAT. D: capital expenses; E: the infant-education subset.
    static void GeraQuadroD(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    static void GeraQuadroE(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
};

}  // namespace vestrana
