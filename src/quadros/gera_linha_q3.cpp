/*
 * Builds the expense rows of one line by running five statements of the same shape, one per amount
 * column, and merging their rows on the descriptive key. GravadorLinhas holds the row layout and
 * does the merging.
 */
#include "quadros/gera_linha_q3.h"

#include <vector>

#include "quadros/gravador_linhas.h"
#include "quadros/formas_consulta.h"

namespace vestrana {

namespace {

const char* const kChaveDespesa = "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC";

}  // namespace

void GeraLinhaQ3(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ3& c, DataSet& cds,
                 const Calculo& calculo, int divisorUnidade) {
    // Checked before the writer exists, because its constructor opens a closed dataset.
    if (quadro < 1 || quadro > 4) return;
    GravadorLinhas gravador(
        cds,
        {{{"QUADRO", quadro}, {"SEQ", seq}, {"TITULO", tituloLinha}},
         {"FUNCAO", "SUBFUNCAO", "FUNCAONOME", "FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO", "VINCODIGONOME",
          "CATEC", "NOME"},
         {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO", "PAGO"}},
        divisorUnidade);
    const FormaConsulta* despesas = &forma::Despesa();
    const SomaDiario* dotacao = &soma::DebitosMenosCreditos();
    const SomaDiario* despesa = &soma::CreditosMenosDebitos();
    // INICIAL has no key and appends every row it reads, so it must run first; placed later, it
    // would duplicate rows the other columns had made. An expense of 80.00 with no initial
    // appropriation gets a row with INICIAL at 0.00.
    const std::vector<ColunaDaLinha> colunas{
        {{despesas, dotacao, "INICIAL", c.inicial}, "INICIAL", "INICIAL", ""},
        {{despesas, dotacao, "ATUALIZADO", c.atualizado}, "ATUALIZADO", "ATUALIZADO", kChaveDespesa},
        {{despesas, despesa, "EMPENHADO", c.empenhado}, "EMPENHADO", "EMPENHADO", kChaveDespesa},
        {{despesas, despesa, "LIQUIDADO", c.liquidado}, "LIQUIDADO", "LIQUIDADO", kChaveDespesa},
        {{despesas, despesa, "PAGO", c.pago}, "PAGO", "PAGO", kChaveDespesa},
    };
    for (const ColunaDaLinha& coluna : colunas) gravador.executa(calculo, coluna);
}

}  // namespace vestrana
