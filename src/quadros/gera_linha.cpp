/*
 * Adds the rows of one revenue line to the dataset, for Quadros 1 and 2 only. Without a first
 * clause it appends a single title row; otherwise it runs one journal statement per clause
 * present, and a shared GravadorLinhas writes the results as detail rows by revenue code. The
 * dataset is opened on demand.
 */
#include "quadros/gera_linha.h"

#include <vector>

#include "quadros/gravador_linhas.h"
#include "quadros/formas_consulta.h"

namespace vestrana {

namespace {

// Identifies a detail row by quadro and revenue code; RECEITA is filled from the CODRE column of
// the statement.
const char* const kChaveLinhaReceita = "QUADRO;RECEITA";

void acrescentaTitulo(int quadro, int seq, const std::string& tituloLinha, DataSet& cds) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(quadro);
    cds.fieldByName("SEQ").setValue(seq);
    cds.fieldByName("TITULO").setValue(tituloLinha);
    cds.post();
}

}  // namespace

void GeraLinha(int quadro, int seq, const std::string& tituloLinha, const ClausulasLinha& clausulas, DataSet& cds,
               const Calculo& calculo, int divisorUnidade) {
    if (quadro != 1 && quadro != 2) return;
    if (!cds.active()) cds.open();
    if (!clausulas.where1) {
        acrescentaTitulo(quadro, seq, tituloLinha, cds);
        return;
    }
    // A detail row: the code, and the line's prefix, the code and its name
    // (or the marker of a code without one).
    GravadorLinhas gravador(cds,
                            {{{"QUADRO", quadro}, {"SEQ", seq}},
                             {{"RECEITA", "CODRE"}},
                             {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"},
                             {{"TITULO",
                               [tituloLinha](const fb::ResultSet& rs, std::size_t linha) {
                                   // Prefix "1.1 ", code 1112 and name "IPTU" give "1.1 1112 -
                                   // IPTU". The prefix is captured by copy, so the function does
                                   // not depend on the caller's string.
                                   return Variant(tituloLinha + rs.value(linha, "CODRE").asString() + " - " +
                                                  rs.value(linha, "NOMRE").asString());
                               }}}},
                            divisorUnidade);
    // Deductions always lower the collection by their absolute value,
    // whichever side they were posted on.
    struct Coluna {
        // Refers to the caller's clause without copying it, so the array must not outlive this
        // call.
        const std::optional<CondicaoSql>& where;
        const SomaDiario& soma;
        const char* alias;
        const char* campo;
        const char* chave;
        Efeito efeito;
    };
    // The order matters: the third and fourth entries both write ACUMULADO, one replacing and the
    // other lowering it. Run the other way round, the collection would overwrite the deduction.
    // The first entry is the one without a key.
    const Coluna colunas[] = {
        {clausulas.where1, soma::PrevisaoReceita(), "PREVISAO", "PREV_INICIAL", "", Efeito::Substitui},
        {clausulas.where2, soma::PrevisaoReceita(), "ATUALIZAD0", "PREV_ATUAL", kChaveLinhaReceita, Efeito::Substitui},
        {clausulas.where3, soma::ArrecadacaoReceita(), "ACUMULADO", "ACUMULADO", kChaveLinhaReceita, Efeito::Substitui},
        {clausulas.where4, soma::ArrecadacaoReceita(), "ACUMULADO", "ACUMULADO", kChaveLinhaReceita, Efeito::Abate},
    };
    for (const Coluna& c : colunas)
        if (c.where)
            gravador.executa(calculo,
                             {{&forma::Receita(), &c.soma, c.alias, *c.where}, c.alias, c.campo, c.chave, c.efeito});
}

}  // namespace vestrana
