#pragma once
// QUADRO 4 - MOVIMENTAÇÃO FINANCEIRA DA EDUCAÇÃO: the money of the
// education resources (binding groups starting with 2). Block A (QUADRO 1,
// lines 1 to 5) the cash, bank and investment accounts; block B (QUADRO 2,
// lines 6 and 7) the control accounts of the exercise and of previous
// exercises by source group.
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

class TEnsinoQ4 {
public:
    // Fills `cds` with QUADRO, SEQ, ADM, FONGRUPO, FONGRUPODESC, UG,
    // NOMEEMPRESA, GRUPO, TITULO, VINGRUPO, VINCODIGO, VINCODIGONOME, BANCO,
    // AGENCIA, CONTA, CONTANOME, SALDO_ANT, ENTRADAS, SAIDAS, SALDO, TIPO,
    // TIPOANT in the order "UG;ADM;SEQ;FONGRUPO;GRUPO;TITULO;VINGRUPO;VINCODIGO".
    // SALDO = SALDO_ANT + ENTRADAS - SAIDAS on every row.
    static void GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds);
    // The account condition of each line of block `quadro` (1: A, 2: B).
    static std::vector<CondicaoSql> ContasDoBloco(int quadro);
};

}  // namespace vestrana
