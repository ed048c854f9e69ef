/*
 * Merges two generated quadros into one dataset keyed by source group, binding group and binding
 * code. The receipts pass appends rows from Quadro 2, then the balance pass looks for each key
 * among the rows already there and either adds to the first match or appends a row. The passes are
 * separate functions over given datasets, so they can run on rows produced elsewhere, but their
 * order matters: only the second one merges.
 */
#include "quadros/UClasseEnsinoQuadro7.h"

#include "quadros/UClasseEnsinoQuadro4.h"
#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"

namespace vestrana {


namespace {

// ---------------------------------------------------------------------------
// The selections of the consolidation, as data.

// Quadro 2 "TRANSFERÊNCIAS" of the linked revenues other than FUNDEB, of the
// listed binding groups and sources 02 and 05, financial income left out.
const char* const kFiltroRecebimentos =
    " (QUADRO = 1) AND (SEQ = 0001)  AND ((VINGRUPO = '200') or (VINGRUPO = '201') or (VINGRUPO = '202') or "
    "(VINGRUPO = '203') or (VINGRUPO = '204')  OR (VINGRUPO = '205') or (VINGRUPO = '206') OR (VINGRUPO = '207') or "
    "(VINGRUPO = '210')  or (VINGRUPO = '212')  OR (VINGRUPO = '213') or (VINGRUPO = '220') OR (VINGRUPO = '230') OR "
    "(VINGRUPO = '232') OR (VINGRUPO = '233') or (VINGRUPO = '240')  or (VINGRUPO = '242')  OR (VINGRUPO = '243') or "
    "(VINGRUPO = '280') OR (VINGRUPO = '281') or (VINGRUPO = '282')  or (VINGRUPO = '283')  OR (VINGRUPO = '284') or "
    "(VINGRUPO = '285') OR (VINGRUPO = '286') or (VINGRUPO = '287')  or (VINGRUPO = '288')  OR (VINGRUPO = '291') or "
    "(VINGRUPO = '292') OR (VINGRUPO = '293') or (VINGRUPO = '294')  or (VINGRUPO = '295')  OR (VINGRUPO = '296') or "
    "(VINGRUPO = '297') OR (VINGRUPO = '298') or (VINGRUPO = '299'))  AND (CODRE <> '1321*') AND "
    "((FONGRUPO = '02' ) or (FONGRUPO = '05'))";

// Quadro 4 "DE EXERCÍCIOS ANTERIORES", binding groups 200, 210, 220, 230,
// 240 and those beginning with 25 or 26.
const char* const kFiltroSaldosAnteriores =
    " (QUADRO = 2) AND (SEQ = 0007) AND  (VINGRUPO = '2*') AND  (VINGRUPO = '200' OR VINGRUPO = '210' OR "
    "VINGRUPO = '220' OR   VINGRUPO = '230' OR VINGRUPO = '240' OR VINGRUPO = '25*' OR VINGRUPO = '26*')";

// The order of these names must match the values ConsolidaSaldosAnteriores puts in its key vector.
const char* const kChaveFonte = "FONGRUPO;VINGRUPO;VINCODIGO";
// Wider than the search key: the two descriptions are copied but not compared, so a merged row
// keeps the descriptions of the row that came first.
const char* const kCamposDaChave[] = {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO", "VINCODIGONOME"};

const std::vector<FieldDef>& camposQ7() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},          {"SEQ", FieldType::Integer},
        {"TITULO", FieldType::String, 255},      {"FONGRUPO", FieldType::String, 3},
        {"FONGRUPODESC", FieldType::String, 70}, {"VINGRUPO", FieldType::String, 3},
        {"VINCODIGO", FieldType::String, 3},     {"VINCODIGONOME", FieldType::String, 70},
        {"ARRECADADO", FieldType::Double},       {"SALDO_ANT", FieldType::Double},
    };
    return campos;
}

// ---------------------------------------------------------------------------

void acrescentaChave(DataSet& cds, DataSet& origem, const Montante& arrecadado, const Montante& saldoAnterior) {
    // Both passes append through here, so the fixed QUADRO and SEQ are the same in every row; the
    // summary quadro selects them by SEQ = 1.
    cds.append();
    cds.fieldByName("QUADRO").setValue(0);
    cds.fieldByName("SEQ").setValue(1);
    cds.fieldByName("TITULO").setValue("APLICAÇÃO");
    for (const char* campo : kCamposDaChave) cds.fieldByName(campo).setValue(origem.fieldByName(campo).asString());
    GravaMontante(cds, "ARRECADADO", arrecadado);
    GravaMontante(cds, "SALDO_ANT", saldoAnterior);
    cds.post();
}

}  // namespace

void ConsolidaRecebimentos(DataSet& quadro2, DataSet& cds) {
    // The filter holds while this object lives and is released on leaving the function, so the
    // loop sees only the selected rows.
    const SelecaoAplicada selecao(quadro2, kFiltroRecebimentos);
    for (; !quadro2.eof(); quadro2.next())
        acrescentaChave(cds, quadro2, Arredondado(MontanteDaCelula(quadro2, "ACUMULADO")), 0.0);
}

void ConsolidaSaldosAnteriores(DataSet& quadro4, DataSet& cds) {
    const SelecaoAplicada selecao(quadro4, kFiltroSaldosAnteriores);
    for (; !quadro4.eof(); quadro4.next()) {
        const Montante saldo = MontanteDaCelula(quadro4, "SALDO_ANT");
        const std::vector<Variant> chave{quadro4.fieldByName("FONGRUPO").asString(),
                                         quadro4.fieldByName("VINGRUPO").asString(),
                                         quadro4.fieldByName("VINCODIGO").asString()};
        // The search also finds rows appended earlier in this same loop. With two receipt rows of
        // one key, balances of 30 and 20 both go to the first, which ends at 50, and the second
        // stays at 0. A key without receipts gets a row at its first balance, and later balances
        // add to that row.
        if (cds.locate(kChaveFonte, chave)) {
            cds.edit();
            GravaMontante(cds, "SALDO_ANT", Arredondado(MontanteDaCelula(cds, "SALDO_ANT") + saldo));
            cds.post();
        } else {
            acrescentaChave(cds, quadro4, 0.0, Arredondado(saldo));
        }
    }
}

void TEnsinoQ7::GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, camposQ7());

    // Has to run before the balances. This pass never searches, so in the reverse order a key with
    // both amounts would end up in two rows. The generated dataset is a temporary that lives until
    // the call returns.
    ConsolidaRecebimentos(*RodaQuadro2(calculo, parametros), cds);

    ConsolidaSaldosAnteriores(*RodaGerador(calculo, parametros, TEnsinoQ4::GeraQuadro), cds);

    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
