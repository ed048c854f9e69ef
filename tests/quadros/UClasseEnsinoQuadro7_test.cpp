// The linked-resources consolidation (TEnsinoQ7), which the summary
// Quadro 8 totals; not the catalogue's QUADRO 7 (that is TEnsinoQ8).
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "quadros/UClasseEnsinoQuadro7.h"
#include "support/dataset_rows.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::JournalFixture;
using test::Row;

// What identifies a consolidation row and what it carries.
Row Chave(const char* fonte, const char* grupo, const char* codigo, double arrecadado, double saldoAnterior) {
    // An amount that does not apply is passed as 0, not as null: a receipt row has SALDO_ANT 0 and
    // a balance-only row has ARRECADADO 0.
    return {{"FONGRUPO", fonte},
            {"VINGRUPO", grupo},
            {"VINCODIGO", codigo},
            {"ARRECADADO", arrecadado},
            {"SALDO_ANT", saldoAnterior}};
}

// Reduces generated rows to the five fields of Chave so that whole vectors can be compared. Row
// order is kept and therefore checked too; descriptions, QUADRO, SEQ and TITULO are left to
// separate expectations.
std::vector<Row> Chaves(const std::vector<Row>& linhas) {
    std::vector<Row> chaves;
    for (const Row& linha : linhas) {
        Row chave;
        for (const char* campo : {"FONGRUPO", "VINGRUPO", "VINCODIGO", "ARRECADADO", "SALDO_ANT"})
            chave[campo] = linha.at(campo);
        chaves.push_back(chave);
    }
    return chaves;
}

// Receipts and opening balances are posted to the journal, consolidated into a dataset owned by
// the test, and compared through Chaves.
class TEnsinoQ7Test : public ::testing::Test {
protected:
    // Declared ahead of `diario`, which is constructed from it.
    test::TestDatabase db;
    JournalFixture diario{db};

    // Collected linked revenue (Quadro 2 block 1 "TRANSFERÊNCIAS").
    void recebimento(const char* fonte, const char* grupo, const char* codigo, const char* receita, double valor) {
        diario.lanca({{"BALCO", "621200000"},
                      {"CODRE", receita},
                      {"FONGRUPO", fonte},
                      {"VINGRUPO", grupo},
                      {"VINCODIGO", codigo},
                      {"CREDI", valor}});
    }
    // Opening balance of earlier exercises' resources (Quadro 4 line 7).
    void saldoAnterior(const char* fonte, const char* grupo, const char* codigo, double valor) {
        // The account and IE 1 together make this an opening balance of earlier exercises. A
        // posting with IE 1 on 821110100 is left out by the generator, as a test below shows.
        diario.lanca({{"BALCO", "821110200"},
                      {"IE", 1},
                      {"FONGRUPO", fonte},
                      {"VINGRUPO", grupo},
                      {"VINCODIGO", codigo},
                      {"CREDI", valor}});
    }

    // The dataset belongs to the caller because some tests go on using it afterwards, to check
    // that it is open or to add balances to it.
    std::vector<Row> gera(DataSet& cds, int divisor = 1) {
        const RunParameters parametros{"2026", Date{2026, 1, 1}, test::kDataFimPadrao, divisor};
        TEnsinoQ7::GeraQuadro(Calculo(db.connection()), parametros, cds);
        return test::RowsOf(cds);
    }
};

// The 5000 and the 700 share source and binding but are not summed, since their revenue codes
// differ. The balances under sources 92 and 95 match no receipt key, so each gets its own row
// after the receipts, with nothing collected.
TEST_F(TEnsinoQ7Test, ReceiptsKeepOneRowEachAndBalancesWithoutReceiptMakeTheirOwn) {
    // The description fields are filled from these two tables, looked up by source group and by
    // binding.
    diario.insere("FONGRUPO", {{"FONGRUPO", "02"}, {"FONGRUPODESC", "TRANSFERÊNCIAS ESTADUAIS"}});
    diario.insere("VINCODIGO", {{"VINGRUPO", "220"}, {"VINCODIGO", "001"}, {"VINCODIGONOME", "SALÁRIO-EDUCAÇÃO"}});
    recebimento("02", "220", "001", "17185001", 5000.00);
    recebimento("02", "220", "001", "17185002", 700.00);  // same key, another revenue code
    recebimento("05", "240", "002", "17185003", 1234.56);
    saldoAnterior("92", "220", "001", 3000.00);
    saldoAnterior("95", "251", "001", 400.00);

    DataSet cds;
    const std::vector<Row> linhas = gera(cds);

    EXPECT_EQ(Chaves(linhas),
              (std::vector<Row>{Chave("02", "220", "001", 5000.00, 0), Chave("02", "220", "001", 700.00, 0),
                                Chave("05", "240", "002", 1234.56, 0), Chave("92", "220", "001", 0, 3000.00),
                                Chave("95", "251", "001", 0, 400.00)}));
    // These three fields are the same on receipt rows and on balance-only rows, so they do not
    // tell the two kinds apart.
    for (const Row& linha : linhas) {
        EXPECT_EQ(linha.at("QUADRO"), Variant(0));
        EXPECT_EQ(linha.at("SEQ"), Variant(1));
        EXPECT_EQ(linha.at("TITULO"), Variant("APLICAÇÃO"));
    }
    EXPECT_EQ(linhas[0].at("FONGRUPODESC"), Variant("TRANSFERÊNCIAS ESTADUAIS"));
    EXPECT_EQ(linhas[0].at("VINCODIGONOME"), Variant("SALÁRIO-EDUCAÇÃO"));
}

TEST_F(TEnsinoQ7Test, LeavesOutOtherSourcesBindingsAndExercises) {
    recebimento("07", "203", "001", "21125001", 900.00);  // line 1 of Quadro 2, but source 07
    diario.lanca({{"BALCO", "521100000"},
                  {"CODRE", "17145001"},
                  {"FONGRUPO", "02"},
                  {"VINGRUPO", "208"},
                  {"VINCODIGO", "001"},
                  {"DEBIT", 800.00}});                   // a forecast row of a group not consolidated
    // Source and binding are those of a receipt that counts elsewhere in these tests; the revenue
    // code alone keeps it out.
    recebimento("02", "220", "001", "13210001", 50.00);  // financial income
    saldoAnterior("92", "211", "001", 300.00);           // group not among the earlier resources
    // The one posting that qualifies. It differs from the 300.00 above in group and amount only,
    // so the group is what excludes that one.
    saldoAnterior("92", "220", "001", 200.00);
    diario.lanca({{"BALCO", "821110100"},
                  {"IE", 1},
                  {"FONGRUPO", "02"},
                  {"VINGRUPO", "220"},
                  {"VINCODIGO", "001"},
                  {"CREDI", 100.00}});  // this exercise's control account

    DataSet cds;
    EXPECT_EQ(Chaves(gera(cds)), (std::vector<Row>{Chave("92", "220", "001", 0, 200.00)}));
}

// 1234.56 / 1000 becomes 1.23 and 125 / 1000 becomes 0.13. The value 0.125 is exact in binary, so
// it is a true tie and pins rounding away from zero; rounding half to even would give 0.12.
TEST_F(TEnsinoQ7Test, AmountsStandInTheChosenUnit) {
    recebimento("02", "220", "001", "17185001", 1234.56);
    saldoAnterior("92", "220", "001", 125.00);
    DataSet cds;
    EXPECT_EQ(Chaves(gera(cds, 1000)),
              (std::vector<Row>{Chave("02", "220", "001", 1.23, 0), Chave("92", "220", "001", 0, 0.13)}));
}

// Even with no rows the dataset must be open and have its fields, so that a reader can walk
// through it or look up a field without a special case.
TEST_F(TEnsinoQ7Test, NoPostingsLeaveTheDatasetEmptyAndOpen) {
    DataSet cds;
    EXPECT_TRUE(gera(cds).empty());
    EXPECT_TRUE(cds.active());
    EXPECT_TRUE(cds.hasField("SALDO_ANT"));
}

// Quadro 4 reports earlier exercises under their own source groups (9x), so
// a balance meets a receipt key only when the two agree exactly.
TEST_F(TEnsinoQ7Test, AMatchingBalanceIsAddedToTheFirstRowOfItsKeyOnly) {
    recebimento("02", "220", "001", "17185001", 5000.00);
    recebimento("02", "220", "001", "17185002", 700.00);
    DataSet cds;
    gera(cds);

    // The balances are built by hand because saldoAnterior posts go through the generator, where
    // sources 9x do not meet the receipt sources. Here source 02 can be given to a balance
    // directly.
    DataSet saldos;
    for (const char* campo : {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO", "VINCODIGONOME"})
        saldos.addFieldDef(campo, FieldType::String, 70);
    saldos.addFieldDef("QUADRO", FieldType::Integer);
    saldos.addFieldDef("SEQ", FieldType::Integer);
    saldos.addFieldDef("SALDO_ANT", FieldType::Double);
    // The fields have to be defined before this call, and the rows can be appended only after it.
    saldos.createDataSet();
    const auto saldo = [&](const char* fonte, const char* grupo, double valor) {
        saldos.append();
        saldos.fieldByName("QUADRO").setValue(2);
        saldos.fieldByName("SEQ").setValue(7);
        saldos.fieldByName("FONGRUPO").setValue(fonte);
        saldos.fieldByName("VINGRUPO").setValue(grupo);
        saldos.fieldByName("VINCODIGO").setValue("001");
        saldos.fieldByName("SALDO_ANT").setValue(valor);
        saldos.post();
    };
    // The first two balances share a key and add up, 300.10 + 0.20 = 300.30, on the 5000 row. The
    // 700 row of the same key keeps 0; otherwise a total over the rows would count the balance
    // twice. Group 230 has no receipt and gets a new row.
    saldo("02", "220", 300.10);
    saldo("02", "220", 0.20);
    saldo("02", "230", 50.00);

    ConsolidaSaldosAnteriores(saldos, cds);

    EXPECT_EQ(Chaves(test::RowsOf(cds)),
              (std::vector<Row>{Chave("02", "220", "001", 5000.00, 300.30), Chave("02", "220", "001", 700.00, 0),
                                Chave("02", "230", "001", 0, 50.00)}));
}

}  // namespace
}  // namespace vestrana
