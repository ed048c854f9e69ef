/*
 * Writes four rows that compare the transfers made to education with the tax revenue collected.
 * The revenue is read from a fresh run of Quadro 1, the transfers from a query on the postings,
 * and the percentage and verdict are worked out from the two. Rows are appended in reading order
 * and depend on it, since the last two carry the same SEQ.
 */
#include "quadros/UClasseEnsinoQuadro8.h"

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/formas_consulta.h"
#include "quadros/origem/celula_origem.h"
#include "quadros/origem/consulta_com_origens.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"

namespace vestrana {


namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 7, as data.

const char* const kTituloReceita = "Valor da Receita Arrecadada";
const char* const kTituloRepasses = "VALOR DOS REPASSES";
const char* const kTituloPercentual = "PERCENTUAL DE REPASSE";
const char* const kAtendeu = "REPASSE ATENDEU O INDICE DE 25%";
const char* const kNaoAtendeu = "REPASSE NÃO ATENDEU O INDICE DE 25%";
const double kIndiceMinimo = 25;

// Transfers to education: credits less debits of the transfer control
// account, own source, education bindings (the bank account's, else the
// posting's), movement kinds only.
ConsultaDiario consultaRepasses(const Date& dataFim) {
    // Both bounds on the posting kind are strict, so kinds 4 to 32 count and 3 and 33 do not.
    // Coalesce looks at the posting's own binding only when the bank account has none.
    return {&forma::TotalComConta(), &soma::CreditosMenosDebitos(), "ENTRADAS",
            Todas({TEnsinoQ8::ContaRepasses(), Todas({TipoLancamento(Comparacao::Maior, 3), TipoLancamento(Comparacao::Menor, 33)}),
                   AteData(dataFim), Como(Coalesce({Campo(CampoDiario::VinculoConta), Vingrupo()}), "2%"),
                   Em(Fongrupo(), {"01"})})};
}

// VALOR is text because amounts and a percentage share the column, each with its own mask.
const std::vector<FieldDef>& camposQ8() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},
        {"SEQ", FieldType::Integer},
        {"TITULO", FieldType::String, 255},
        {"VALOR", FieldType::String, 25},
    };
    return campos;
}

// ---------------------------------------------------------------------------

// No value leaves VALOR empty (the verdict row).
void acrescentaLinha(DataSet& cds, int seq, const std::string& titulo, const char* mascara = nullptr,
                     const Montante& valor = 0.0) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(0);
    cds.fieldByName("SEQ").setValue(seq);
    cds.fieldByName("TITULO").setValue(titulo);
    if (mascara) GravaMontanteFormatado(cds, "VALOR", mascara, valor);
    cds.post();
}

Montante receitaArrecadada(const Calculo& calculo, const RunParameters& parametros) {
    const auto q1 = RodaQuadro1(calculo, parametros);
    // Returned without rounding: the caller rounds for the row it shows but divides by this value.
    return PrimeiraDaSelecao(*q1, kLinhaQ1TotalReceitas, {"ACUMULADO"})[0];
}

// The query sums in reais; like every other amount it is brought to the
// chosen unit, so that the percentage compares like with like.
Montante valorRepasses(const Calculo& calculo, const RunParameters& parametros) {
    const auto resultado = ConsultaComOrigens(calculo, consultaRepasses(parametros.DataFim), "ENTRADAS",
                                              parametros.DivisorUnidade);
    // A period without postings may yield no row at all, and reading the first element would then
    // be undefined, so zero stands in.
    return resultado.montantes.empty() ? Constante(0, "nenhum lançamento") : resultado.montantes[0];
}

}  // namespace

// A prefix match: accounts below 8991102 count as well.
CondicaoSql TEnsinoQ8::ContaRepasses() { return Como(Balco(), "8991102%"); }

void TEnsinoQ8::GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, camposQ8());
    const Montante receita = receitaArrecadada(calculo, parametros);
    acrescentaLinha(cds, 1, kTituloReceita, "#,##0.00", Arredondado(receita));

    const Montante repasses = valorRepasses(calculo, parametros);
    acrescentaLinha(cds, 2, kTituloRepasses, "#,##0.00", repasses);

    // Keeps the division away from a zero revenue and the dereference away from a missing result.
    // Without transfers the percentage is 0 and the verdict negative.
    const bool semBase = repasses.valor == 0 || receita.valor == 0;
    const Montante percentual = semBase ? Constante(0, "sem base") : *PercentualSobre(repasses, receita);
    acrescentaLinha(cds, 3, kTituloPercentual, "0.00 %", percentual);
    // Reaching the index exactly is enough: 300 transferred on a revenue of 1200 gives 25 and
    // passes. Without a base the verdict is negative whatever the percentage holds.
    acrescentaLinha(cds, 3, !semBase && percentual.valor >= kIndiceMinimo ? kAtendeu : kNaoAtendeu);
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
