#pragma once
// QUADRO 3 - DESPESAS ORÇAMENTÁRIAS: the budget expenses of function 12
// (education). Block 1 (QUADRO 1, SEQ 1) the typical subfunctions 361 to
// 368, block 2 (QUADRO 2, SEQ 3) the atypical ones, each by subfunction,
// source group, binding and economic category.
#include <string>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

class TEnsinoQ3 {
public:
    // Fills `cds` with QUADRO, SEQ, FUNCAO, SUBFUNCAO, FUNCAONOME, TITULO,
    // FONGRUPO, FONGRUPODESC, VINGRUPO, VINCODIGO, VINCODIGONOME, CATEC,
    // NOME, INICIAL, ATUALIZADO, EMPENHADO, LIQUIDADO, PAGO in the order
    // "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC".
    // QuadroOrigem "3" (the printed Quadro 3) leaves out of the three expense
    // columns category 3.3.90.47.12, the modalities 71, 73 and 74 and the
    // postings without a budget line; other callers pass "" and keep them.
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds,
                           const std::string& QuadroOrigem);
    // The account condition of each column, in the columns' order.
    static std::vector<CondicaoSql> ContasDasColunas();
};

}  // namespace vestrana
