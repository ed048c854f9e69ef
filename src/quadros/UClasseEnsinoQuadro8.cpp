#include "quadros/UClasseEnsinoQuadro8.h"

#include "base/display_mask.h"
#include "base/funcoes.h"
#include "quadros/formas_consulta.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"

namespace vestrana {

RunParameters TEnsinoQ8::Parametros;

namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 7, as data.

const char* const kTituloReceita = "Valor da Receita Arrecadada";
const char* const kTituloRepasses = "VALOR DOS REPASSES";
const char* const kTituloPercentual = "PERCENTUAL DE REPASSE";
const char* const kAtendeu = "REPASSE ATENDEU O INDICE DE 25%";
const char* const kNaoAtendeu = "REPASSE NÃO ATENDEU O INDICE DE 25%";
const double kIndiceMinimo = 25;

// Quadro 1 line of the tax-revenue base.
const char* const kFiltroTotalReceitas = " (SEQ = 0050) ";

// Transfers to education: credits less debits of the transfer control
// account, own source, education bindings (the bank account's, else the
// posting's), movement kinds only.
ConsultaDiario consultaRepasses(const std::string& dataFimSQL) {
    return {&forma::TotalComConta(), &soma::CreditosMenosDebitos(), "ENTRADAS",
            Todas({Como(Balco(), "8991102%"), Todas({TipoLancamento(Comparacao::Maior, 3), TipoLancamento(Comparacao::Menor, 33)}),
                   AteData(dataFimSQL), Como(Coalesce({Campo(CampoDiario::VinculoConta), Vingrupo()}), "2%"),
                   Em(Fongrupo(), {"01"})})};
}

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

// A null value leaves VALOR empty (the verdict row).
void acrescentaLinha(DataSet& cds, int seq, const std::string& titulo, const Variant& valor) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(0);
    cds.fieldByName("SEQ").setValue(seq);
    cds.fieldByName("TITULO").setValue(titulo);
    cds.fieldByName("VALOR").setValue(valor);
    cds.post();
}

double receitaArrecadada(const Calculo& calculo) {
    const auto q1 = RodaQuadro1(calculo, TEnsinoQ8::Parametros);
    return PrimeiraDaSelecao(*q1, kFiltroTotalReceitas, {"ACUMULADO"})[0];
}

// The query sums in reais; like every other amount it is brought to the
// chosen unit, so that the percentage compares like with like.
double valorRepasses(const Calculo& calculo) {
    const fb::ResultSet rs = calculo.consulta(consultaRepasses(TEnsinoQ8::Parametros.DataFimSQL));
    return rs.empty() ? 0.0 : ValorNaUnidade(rs.rows[0][0], TEnsinoQ8::Parametros.DivisorUnidade);
}

}  // namespace

void TEnsinoQ8::GeraQuadro(const Calculo& calculo, DataSet& cds) {
    PreparaDataSet(cds, camposQ8());
    const double receita = receitaArrecadada(calculo);
    acrescentaLinha(cds, 1, kTituloReceita, FormatFloat("#,##0.00", Arredonda(2, receita)));

    const double repasses = valorRepasses(calculo);
    acrescentaLinha(cds, 2, kTituloRepasses, FormatFloat("#,##0.00", repasses));

    const bool semBase = repasses == 0 || receita == 0;
    const double percentual = semBase ? 0.0 : Arredonda(2, repasses / receita * 100);
    acrescentaLinha(cds, 3, kTituloPercentual, FormatFloat("0.00 %", percentual));
    acrescentaLinha(cds, 3, !semBase && percentual >= kIndiceMinimo ? kAtendeu : kNaoAtendeu, Variant());
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
