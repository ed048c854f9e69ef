/*
 * Follows the money left from FUNDEF through three datasets that depend on each other. GeraQuadroA
 * adds the balance of earlier years to the year's financial yield and returns the total to apply;
 * GeraQuadroB uses that total as the percentage base of the expenses and returns the net committed
 * amount; GeraQuadroC subtracts the second from the first. The caller carries these results from
 * one call to the next, so the order A, B, C is required. Rounding is applied to the stored values
 * only, while the amounts handed on stay unrounded.
 */
#include "quadros/UClasseEnsinoQuadro51.h"

#include <vector>

#include "base/errors.h"
#include "quadros/criterios_despesa.h"
#include "quadros/formas_consulta.h"
#include "quadros/origem/celula_origem.h"
#include "quadros/origem/consulta_com_origens.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"
#include "quadros/tabela_despesas.h"

namespace vestrana {

namespace {

using namespace criterio;

// ---------------------------------------------------------------------------
// The court's layout of Quadro 5.1, as data.

// The FUNDEF balance left by earlier years: debit balance of 89211 for
// function 12 and binding groups 250 to 253, opening postings up to 31
// January of the exercise year, whatever the period. The function is
// compared as the code's number: a posting's code that is no number is not
// function 12, and must not stop the statement.
ConsultaDiario consultaSaldoInicio(int ano) {
    // The date limit alone would let January's ordinary movement in; the restriction to posting
    // kinds up to 3 keeps it out. For exercise 2024 the limit is 31 January 2024, even when the
    // run ends in June.
    return {&forma::Total(), &soma::SaldoDevedor(), "SALDO",
            Todas({TEnsinoQ51::ContaSaldoFundef(), Igual(NumeroDoCodigo(Campo(CampoDiario::Cdfuncao)), Numero(12)),
                   AteData(Date{ano, 1, 31}), TipoLancamento(Comparacao::MenorOuIgual, 3),
                   AlgumPrefixo(Vingrupo(), {"250", "251", "252", "253"})})};
}

// The yield of the FUNDEF money: Quadro 2's financial income under group 253.
const char* const kRendimentoFundef = "QUADRO = 1 AND SEQ = 0002 AND VINGRUPO = '253*'";

// The criteria of the FUNDEF application (besides the FUNDEB ones).
const Criterio vinculosFundef = CampoComecaCom("VINGRUPO", {"250", "251", "252", "253"});
const Criterio vinculoMagisterio = CampoComecaCom("VINGRUPO", {"251"});
// Group 251 and these three together make up `vinculosFundef`. A further group has to be added
// there and to one of the two parts, or the total row no longer covers the same bindings as its
// parts.
const Criterio outrosVinculosFundef = CampoComecaCom("VINGRUPO", {"250", "252", "253"});
const Criterio subfuncao361 = CampoUmDe("SUBFUNCAO", {"361"});
const Criterio aposentadoriaCom31909231 = CampoComecaCom("CATEC", {"3.1.90.01", "3.1.90.92.31"});
const Criterio outrosInativosFundef = CampoUmDe(
    "CATEC", {"3.1.90.05.21", "3.1.90.05.22", "3.1.90.05.23", "3.1.90.05.25", "3.1.90.05.27", "3.1.90.91.10",
              "3.1.90.91.16", "3.1.90.91.30", "3.1.90.91.36", "3.1.90.91.47", "3.1.90.91.54", "3.1.90.91.57",
              "3.1.90.91.59", "3.1.90.94.13", "3.1.91.13.10", "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23",
              "3.1.91.92.06", "3.1.91.92.10", "3.1.91.92.18", "3.1.91.92.22"});


// Dataset B; every percentage is of the resources to apply, given as the
// collected base.
const TabelaDespesas& tabelaDespesasFundef() {
    static const TabelaDespesas tabela = [] {
        // GeraQuadroB fills in no base but the collected one, so a row that used another would
        // have no revenue to be measured against.
        const BasePercentual base = BasePercentual::Arrecadada;
        const char* aplicacao = "APLICAÇÃO NO EXERCÍCIO";
        const char* deducoes = "DEDUÇÕES";
        const char* liquidas = "DESPESAS LÍQUIDAS";
        const Criterio magisterio = Todos({FonteFundeb, vinculoMagisterio});
        return TabelaDespesas{
            5,
            {
                {{1, aplicacao, "", "TOTAL"}, Todos({FonteFundeb, subfuncao361}), vinculosFundef, base, base},
                {{2, aplicacao, "", "MAGISTÉRIO"},
                 Todos({FonteFundeb, subfuncao361, ElementosPessoal, ExclusaoModalidade}),
                 Todos({FonteFundeb, subfuncao361, vinculoMagisterio, GrupoPessoal, ExclusaoModalidade}),
                 base,
                 base},
                {{3, aplicacao, "", "OUTRAS"},
                 Todos({FonteFundeb, CampoComecaCom("SUBFUNCAO", {"361"}), Nao(ElementosPessoal),
                        ExclusaoModalidade}),
                 outrosVinculosFundef,
                 base,
                 base},
            },
            {
                {{10, deducoes, "MAGISTÉRIO", kTituloAposentadoria}, Todos({magisterio, aposentadoriaCom31909231}), base},
                {{11, deducoes, "MAGISTÉRIO", kTituloPensoes}, Todos({magisterio, Pensoes}), base},
                {{11, deducoes, "MAGISTÉRIO", kTituloOutrosInativos}, Todos({magisterio, outrosInativosFundef}), base},
                {{20, deducoes, "OUTRAS", kTituloAposentadoria},
                 Todos({FonteFundeb, outrosVinculosFundef, Aposentadoria}),
                 base},
                // Pensions under the other FUNDEF bindings count from any source.
                {{21, deducoes, "OUTRAS", kTituloPensoes}, Todos({outrosVinculosFundef, Pensoes}), base},
                {{21, deducoes, "OUTRAS", kTituloOutrosInativos},
                 Todos({FonteFundeb, outrosVinculosFundef, outrosInativosFundef}),
                 base},
            },
            {
                {{30, liquidas, "", "TOTAL"}, 1, {10, 11, 20, 21}, base},
                {{31, liquidas, "", "MAGISTÉRIO"}, 2, {10, 11}, base},
                {{32, liquidas, "", "OUTRAS"}, 3, {20, 21}, base},
            },
        };
    }();
    return tabela;
}

// Must equal the ORDEM of the first net row in the table above, since GeraQuadroB looks up its
// result by this number.
const int kOrdemLiquidoTotal = 30;

// ---------------------------------------------------------------------------

const std::vector<FieldDef>& camposValor() {
    static const std::vector<FieldDef> campos{
        {"ORDEM", FieldType::Integer},
        {"TITULO", FieldType::String, 80},
        {"VALOR", FieldType::Double},
    };
    return campos;
}

// Rounds only the copy that goes into the dataset; the caller's `valor` keeps its full precision
// for later sums.
void acrescentaValor(DataSet& cds, int ordem, const char* titulo, const Montante& valor) {
    cds.append();
    cds.fieldByName("ORDEM").setValue(ordem);
    cds.fieldByName("TITULO").setValue(titulo);
    GravaMontante(cds, "VALOR", Arredondado(valor));
    cds.post();
}

// The year goes into a date of the statement.
int anoDoExercicio(const RunParameters& parametros) {
    const std::optional<int> ano = parametros.ano();
    // An unusable year stops the run here, before any statement is built with it.
    if (!ano) throw AppError("Ano do exercício inválido: \"" + parametros.AnoExercicio + "\"");
    return *ano;
}

}  // namespace

CondicaoSql TEnsinoQ51::ContaSaldoFundef() { return Como(Balco(), "89211%"); }

Montante TEnsinoQ51::GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, camposValor());
    const auto saldo = ConsultaComOrigens(calculo, consultaSaldoInicio(anoDoExercicio(parametros)), "SALDO",
                                          parametros.DivisorUnidade);
    // at() throws when the query yields no amount, so an empty result cannot pass for a balance of
    // 0.
    const Montante s = saldo.montantes.at(0);
    acrescentaValor(cds, 1, "SALDO REMANESCENTE DE EXERCÍCIOS ANTERIORES", s);

    const auto q2 = RodaQuadro2(calculo, parametros);
    const Montante r = SomaSelecao(*q2, kRendimentoFundef, {"ACUMULADO"})[0];
    acrescentaValor(cds, 2, "RECEITA DE APLICAÇÕES FINANCEIRAS NO EXERCÍCIO", r);
    const Montante total = r + s;
    acrescentaValor(cds, 3, "TOTAL DAS RECEITAS A APLICAR NO EXERCÍCIO", total);
    FinalizaDataSet(cds, "ORDEM");
    return total;
}

// `totalAAplicar` is the result of GeraQuadroA and serves here only as the percentage base; it
// does not alter the expense amounts.
Montante TEnsinoQ51::GeraQuadroB(const Calculo& calculo, const RunParameters& parametros, const Montante& totalAAplicar,
                                 DataSet& cds) {
    const auto q3 = RodaQuadro3(calculo, parametros);
    BasesPercentuais bases;
    bases.arrecadada = totalAAplicar;
    const auto liquidas = GeraTabelaDespesas(cds, *q3, tabelaDespesasFundef(), bases);
    FinalizaDataSet(cds, "");
    // The committed amount, not the liquidated or paid one, is what counts as applied. at() throws
    // if the table has no row 30.
    return liquidas.at(kOrdemLiquidoTotal).empenhado;
}

// Runs no query; it works on the results of the other two methods. With 1,050.00 to apply and
// 800.00 net committed, 250.00 is pending. If more was committed than was available, the balance
// is stored as a negative amount.
void TEnsinoQ51::GeraQuadroC(const Montante& totalAAplicar, const Montante& empenhadoLiquido, DataSet& cds) {
    PreparaDataSet(cds, camposValor());
    acrescentaValor(cds, 1, "SALDO PENDENTE DE APLICAÇÃO", totalAAplicar - empenhadoLiquido);
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
