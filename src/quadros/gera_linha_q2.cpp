/*
 * Writes the rows of one line in two ways, chosen by the quadro number. Quadros 1 and 2 get rows
 * grouped by source, binding, revenue and category from four statements; quadro 3 gets plain
 * totals from five statements that share the key of a single row. Both run their statements in a
 * fixed order through one GravadorLinhas, which holds the fixed fields, the amount fields and the
 * unit divisor. Another quadro number adds nothing.
 */
#include "quadros/gera_linha_q2.h"

#include <vector>

#include "quadros/gravador_linhas.h"
#include "quadros/formas_consulta.h"

namespace vestrana {

namespace {

const char* const kChaveCategoria = "QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE;CATEC";
// The category key without CATEC, so that collections under different categories of one code meet
// on the same key.
const char* const kChaveReceita = "QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE";
const char* const kChaveLinha = "QUADRO;SEQ";

void geraAgrupada(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& c, DataSet& cds,
                  const Calculo& calculo, int divisorUnidade) {
    GravadorLinhas gravador(
        cds,
        {{{"QUADRO", quadro}, {"SEQ", seq}, {"TITULO", tituloLinha}},
         {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO", "VINCODIGONOME", "CODRE", "NOMRE", "CATEC"},
         {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO", "ACUMULADOF"}},
        divisorUnidade);
    const FormaConsulta* vinculada = &forma::ReceitaVinculada();
    const SomaDiario* previsao = &soma::DebitosMenosCreditos();
    const SomaDiario* arrecadacao = &soma::CreditosMenosDebitos();
    // Forecasts are debits less credits and collections the converse. The deduction comes last
    // because it lowers an ACUMULADO that the collection must already have filled: 100 and 40
    // under two categories make 140 before anything is taken off. Only the deduction and the
    // updated forecast match by category.
    const std::vector<ColunaDaLinha> colunas{
        {{vinculada, previsao, "PREVISAO", c.where1}, "PREVISAO", "PREV_INICIAL", ""},
        {{vinculada, previsao, "ATUALIZAD0", c.where2}, "ATUALIZAD0", "PREV_ATUAL", kChaveCategoria},
        // One code's collections under several categories add up, each
        // category once (two names of the code repeat a category's row).
        {{vinculada, arrecadacao, "ACUMULADO", c.where3}, "ACUMULADO", "ACUMULADO", kChaveReceita, Efeito::Soma, "CATEC"},
        {{vinculada, arrecadacao, "ACUMULADO", c.where4}, "ACUMULADO", "ACUMULADO", kChaveCategoria, Efeito::Abate},
    };
    for (const ColunaDaLinha& coluna : colunas) gravador.executa(calculo, coluna);
}

void geraUnica(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& c, DataSet& cds,
               const Calculo& calculo, int divisorUnidade) {
    // The list of result columns is empty because forma::Total lists none: its statement returns
    // just the sum.
    GravadorLinhas gravador(cds,
                            {{{"QUADRO", quadro}, {"SEQ", seq}, {"TITULO", tituloLinha}},
                             {},
                             {"PREV_INICIAL", "PREV_ATUAL", "PREV_ATUALF", "ACUMULADO", "ACUMULADOF"}},
                            divisorUnidade);
    struct Coluna {
        const CondicaoSql& where;
        const char* campo;
        const SomaDiario& soma;
    };
    // The clauses mean something else here than in the grouped rows: where3 is a forecast and
    // where4 the collection. where5 is required, and value() throws while the array is being
    // built, before any of the statements runs.
    const Coluna colunas[] = {
        {c.where1, "PREV_INICIAL", soma::DebitosMenosCreditos()}, {c.where2, "PREV_ATUAL", soma::DebitosMenosCreditos()},
        {c.where3, "PREV_ATUALF", soma::DebitosMenosCreditos()},  {c.where4, "ACUMULADO", soma::CreditosMenosDebitos()},
        {c.where5.value(), "ACUMULADOF", soma::CreditosMenosDebitos()},
    };
    // The field name doubles as the alias of the sum, so the statement's column and the dataset's
    // field are named alike.
    for (const Coluna& coluna : colunas)
        gravador.executa(calculo,
                         {{&forma::Total(), &coluna.soma, coluna.campo, coluna.where}, coluna.campo, coluna.campo,
                          kChaveLinha});
}

}  // namespace

void GeraLinhaQ2(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& clausulas, DataSet& cds,
                 const Calculo& calculo, int divisorUnidade) {
    if (quadro == 1 || quadro == 2)
        geraAgrupada(quadro, seq, tituloLinha, clausulas, cds, calculo, divisorUnidade);
    else if (quadro == 3)
        geraUnica(quadro, seq, tituloLinha, clausulas, cds, calculo, divisorUnidade);
}

}  // namespace vestrana
