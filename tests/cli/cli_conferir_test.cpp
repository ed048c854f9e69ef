// vestrana-cli conferir: the check before signing, its text and its exit
// status (0 all OK, 3 something to look at, 1 an error).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_runner.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using test::cli;
using test::Resultado;

// One entity of 2026 with a single posting on 31 March. That date lets a check of the first
// quarter run, since a period past the last posting is refused; the tests then add the postings
// that should raise a warning.
class CliConferirTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
        db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112.50.01.00', 'IPTU')");
        // Posted up to March, in an account no quadro reads.
        diario.lanca({{"BALCO", "311110100"}, {"DEBIT", 1.0}, {"DATAE", Date{2026, 3, 31}}});
    }

    // The argument replaces the default period, so a test can pass another one or none. The
    // connection is not opened again here: a test makes its postings before this call.
    Resultado conferir(const std::string& mais = "--trimestre 1") {
        db.connection().close();  // the command opens the database itself
        return cli("conferir --db " + db.path() + " " + mais, pasta);
    }

    // Must stay first: diario and pasta are initialised from it, and members are built in the
    // order of declaration.
    test::TestDatabase db;
    test::JournalFixture diario{db};
    fs::path pasta{db.folder()};
};

// With no revenue posted the minimum is 25 % of zero, so nothing is missing and education counts
// as OK.
TEST_F(CliConferirTest, AllOkEndsWithStatus0) {
    const Resultado r = conferir();
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("Conferência antes da assinatura: 01/01/2026 a 31/03/2026 (valores em R$ 1)\n"));
    EXPECT_THAT(r.saida, HasSubstr("\nAplicações mínimas\n[OK]      Educação: mínimo de 25 % da receita de impostos"));
    EXPECT_THAT(r.saida, Not(HasSubstr("[ATENÇÃO]")));
    EXPECT_THAT(r.saida, HasSubstr("Resultado: tudo OK ("));
}

TEST_F(CliConferirTest, SomethingToLookAtEndsWithStatus3AndSaysWhy) {
    // Tax revenue of 1.000,00 calls for 25 % of it, 250,00. With nothing liquidated, the whole
    // 250,00 is missing.
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "11125001"}, {"CREDI", 1000.00}, {"DATAE", Date{2026, 2, 1}}});
    // An expense posting that names no function. It trips a second check, and its 80,00 does not
    // count as applied in the first, whose amounts stay at 0,00; hence the 2 in the result line.
    diario.lanca({{"BALCO", "622130400"}, {"CREDI", 80.00}, {"FONGRUPO", "01"}, {"DATAE", Date{2026, 2, 1}}});
    const Resultado r = conferir("--inicio 01/01/2026 --fim 31/03/2026");
    ASSERT_EQ(r.codigo, 3) << r.erros;
    EXPECT_THAT(r.saida,
                HasSubstr("[ATENÇÃO] Educação: mínimo de 25 % da receita de impostos (Quadro 6)\n"
                          "          Aplicado (liquidado) 0,00 %: faltam R$ 250,00 para o mínimo de 25,00 %.\n"
                          "          Receita base: 1.000,00 | Mínimo (25,00 %): 250,00 | Empenhado: 0,00 | "
                          "Liquidado: 0,00 | Pago: 0,00 | Aplicado: 0,00 % | Falta: 250,00\n"));
    EXPECT_THAT(r.saida, HasSubstr("[ATENÇÃO] Despesa sem função no lançamento, na ficha (DESDIS) e no empenho "
                                   "(DESPES)\n"));
    EXPECT_THAT(r.saida, HasSubstr("Lançamentos: 1 | Débitos: 0,00 | Créditos: 80,00\n"));
    EXPECT_THAT(r.saida, HasSubstr("Resultado: 2 de "));
}

TEST_F(CliConferirTest, ErrorsEndWithStatus1InPortuguese) {
    // This path names a file that was never created, so the fixture's own connection need not be
    // closed first.
    const Resultado semBanco = cli("conferir --db " + (pasta / "FALTA.FDB").string() + " --trimestre 1", pasta);
    EXPECT_EQ(semBanco.codigo, 1);
    EXPECT_THAT(semBanco.erros, HasSubstr("Erro:"));
    const Resultado semPeriodo = conferir("");
    EXPECT_EQ(semPeriodo.codigo, 1);
    EXPECT_THAT(semPeriodo.erros, HasSubstr("Informe o período: --trimestre N, --mes N ou --inicio dd/mm/aaaa --fim dd/mm/aaaa."));
    // The last posting is the one from SetUp, on 31/03/2026, so the second quarter is not covered.
    const Resultado naoLancado = conferir("--trimestre 2");
    EXPECT_EQ(naoLancado.codigo, 1);
    EXPECT_THAT(naoLancado.erros, HasSubstr("O diário só foi lançado até a data de 31/03/2026."));
    // The check is always in reais.
    const Resultado unidade = conferir("--trimestre 1 --unidade 1000");
    EXPECT_NE(unidade.codigo, 0);
    EXPECT_THAT(unidade.erros, HasSubstr("Erro: Opção ou argumento desconhecido: --unidade"));
}

// The demo holds a few postings of each reason the check reports.
TEST(CliConferirDemo, SaysWhatTheDemoHolds) {
    // The database comes from the demo-db command and not from the fixture, so the codes, counts
    // and amounts expected below depend on what that command posts when asked for 3000 postings.
    test::TemporaryFolder pasta("vestrana-conferir-demo");
    const std::string banco = pasta.file("DEMO.FDB");
    ASSERT_EQ(cli("demo-db --saida " + banco + " --lancamentos 3000", pasta.path()).codigo, 0);
    const Resultado r = cli("conferir --db " + banco + " --trimestre 1", pasta.path());
    // Status 3 although several checks below are OK: a warning among them is enough.
    ASSERT_EQ(r.codigo, 3) << r.erros;
    EXPECT_THAT(r.saida, HasSubstr("- Código 1114511199: 1 lançamento(s), débitos 0,00, créditos 1.500,00\n"));
    EXPECT_THAT(r.saida, HasSubstr("tipo 40: 1 lançamento(s), débitos 0,00, créditos 3.500,00\n"));
    EXPECT_THAT(r.saida, HasSubstr("Lançamentos: 1 | Débitos: 0,00 | Créditos: 4.200,00\n"));
    EXPECT_THAT(r.saida, HasSubstr("[ATENÇÃO] Lançamento de bancos sem vinculação"));
    EXPECT_THAT(r.saida, HasSubstr("[OK]      Sem data, nas contas que os quadros leem"));
    EXPECT_THAT(r.saida, HasSubstr("[OK]      Valores que o Quadro 8 repete dos Quadros 1, 5, 5.1 e 6"));
    EXPECT_THAT(r.saida, Not(HasSubstr("falha do módulo")));
}

}  // namespace
}  // namespace vestrana
