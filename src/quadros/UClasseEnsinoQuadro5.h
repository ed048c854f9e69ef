#pragma once
// QUADRO 5 - APLICAÇÕES COM RECURSOS DO FUNDEB: the FUNDEB revenues, the 70 %
// minimum for basic-education professionals, the result of the retention,
// the FUNDEB-funded expenses (minimum 90 %) with their deductions and net
// amounts, and the Union's VAAT complementation in capital expenses and in
// infant education. Every figure is taken from Quadros 1, 2 and 3, run into
// scratch datasets with this unit's run parameters.
#include "base/variant.h"
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/run_parameters.h"

namespace vestrana {

class TEnsinoQ5 {
public:
    static RunParameters Parametros;

    // FUNDEB revenue totals, zeroed and filled by GeraQuadroA, read by
    // GeraQuadroC as the bases of its percentages; kept until the next A.
    static Montante ReceitaPrevista;           // updated forecast, rows I to X
    static Montante ReceitaArrecadada;         // collected, rows I to X
    static Montante ReceitaPrevistaSemVAAR;    // rows I to VI, IX and X
    static Montante ReceitaArrecadadaSemVAAR;  // rows I to VI, IX and X

    // The VAAT complementation collected up to the end date, principal plus
    // financial yield (Quadro 2, complementation line 23); 0 when absent.
    static Currency ARRECADADO_VAAT(const Calculo& calculo);
    // The same with, when recording, the origins of the two Quadro 2 cells.
    static ValorDoQuadro ValorArrecadadoVAAT(const Calculo& calculo);

    // Dataset A: ORDEM, GRUPO, SUBGRUPO, TITULO, VALOR1 (updated forecast),
    // VALOR2 (collected). Twelve rows: revenues I to X, then the revenue
    // without VAAR (ORDEM 9 again) and the 70 % minimum (ORDEM 10 again).
    static void GeraQuadroA(const Calculo& calculo, DataSet& cds);
    // Dataset B: ORDEM, GRUPO, COLUNA1, COLUNA2, VALOR1, VALOR2 (COLUNA1/2
    // are the captions of VALOR1/2). Retentions, received against retained,
    // and the gain or loss.
    static void GeraQuadroB(const Calculo& calculo, DataSet& cds);
    // Dataset C: QUADRO (5), ORDEM, GRUPO, SUBGRUPO, TITULO, DOTACAO,
    // DOTACAO_PER, EMPENHADO, EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO,
    // PAGO_PER. Totals 1-4, deductions 10-32, net 40-43. Percentages use
    // the revenue totals of the last GeraQuadroA (null while they are 0).
    static void GeraQuadroC(const Calculo& calculo, DataSet& cds);
    // Datasets D and E: QUADRO (5), ORDEM (1), TITULO, EMPENHADO,
    // EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER; percentages of
    // ARRECADADO_VAAT. D: capital expenses; E: the infant-education subset.
    static void GeraQuadroD(const Calculo& calculo, DataSet& cds);
    static void GeraQuadroE(const Calculo& calculo, DataSet& cds);
};

}  // namespace vestrana
