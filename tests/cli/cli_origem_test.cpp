// vestrana-cli origem: the tree of one amount down to its postings, in the
// three formats, and the Portuguese refusals of a row or field it cannot use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/cli_runner.h"
#include "support/journal_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using test::cli;
using test::Resultado;

// Each test gets a database of its own and a command that already fixes the quadro, the quarter
// and the dataset; the tests add only the row, the field and the format.
class CliOrigemTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        // The program opens this file from a process of its own, so the fixture lets go of its
        // connection once the data is in.
        db.connection().close();
        // Keeps its trailing space, because `origem` appends the remaining options directly.
        comando = "origem 1 --db " + db.path() + " --trimestre 1 --dataset cdsQ1 ";
    }

    // The options reach the shell as written, so a value with spaces or an asterisk must bring its
    // own quotes.
    Resultado origem(const std::string& resto) { return cli(comando + resto, db.folder()); }

    test::TestDatabase db;
    std::string comando;
};

// The journal sums of a JSON tree, depth first.
void SomasDoDiario(const nlohmann::json& no, std::vector<nlohmann::json>& somas) {
    if (no.contains("lancamentos")) somas.push_back(no);
    for (const auto& parte : no["partes"]) SomasDoDiario(parte, somas);
}

// The fixture has a single collection of 1250.75, so the amount can be followed unchanged from the
// total line to the one journal sum and on to the credit of its one posting.
TEST_F(CliOrigemTest, TheTotalLineGoesDownToThePostingItWasCollectedFrom) {
    const Resultado r = origem("--linha SEQ=50 --campo ACUMULADO --formato json");
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const auto json = nlohmann::json::parse(r.saida);
    EXPECT_TRUE(json["confere"].get<bool>());
    EXPECT_DOUBLE_EQ(json["origem"]["valor"].get<double>(), 1250.75);
    std::vector<nlohmann::json> somas;
    SomasDoDiario(json["origem"], somas);
    // Exactly one sum is required before somas[0] is read; a second would mean the total also drew
    // on other postings.
    ASSERT_EQ(somas.size(), 1u);
    EXPECT_DOUBLE_EQ(somas[0]["somaLancamentos"].get<double>(), 1250.75);
    ASSERT_EQ(somas[0]["lancamentos"].size(), 1u);
    EXPECT_EQ(somas[0]["lancamentos"][0]["CONTA"], "621200000");
    EXPECT_DOUBLE_EQ(somas[0]["lancamentos"][0]["CREDITO"].get<double>(), 1250.75);
    // The sign between the words is the typographic minus, not a hyphen, and the comparison is
    // byte by byte.
    EXPECT_THAT(somas[0]["descricao"].get<std::string>(), HasSubstr("créditos − débitos"));
}

TEST_F(CliOrigemTest, TextAndCsvShowTheTreeThePostingsAndTheCheck) {
    // In the accountant's words: the line, the accounts, the posting; no
    // statement and no internal name.
    const Resultado texto = origem("--linha SEQ=4,RECEITA=11125001 --campo ACUMULADO");
    ASSERT_EQ(texto.codigo, 0) << texto.erros;
    EXPECT_THAT(texto.saida, HasSubstr("Valor: 1.250,75 — «11125001 - (código sem nome na tabela de receitas)», "
                                       "receita 11125001 (arrecadação até o período)"));
    EXPECT_THAT(texto.saida, HasSubstr("Lançamentos das contas 6212…, créditos − débitos"));
    // Starts at the year, so the test does not depend on the day and month of the posting.
    EXPECT_THAT(texto.saida, HasSubstr("/2026  conta 621200000  receita 11125001  crédito 1.250,75"));
    EXPECT_THAT(texto.saida, HasSubstr("Confere"));
    // ACUMULADO and SEQ are typed on the command line and still must not come back in the plain
    // text. P.BALCO is forbidden here and required under --detalhe below.
    for (const char* interno : {"P.BALCO", "cdsQ1", "ACUMULADO", "SEQ", "nulo", "NOMRE"})
        EXPECT_THAT(texto.saida, ::testing::Not(HasSubstr(interno))) << interno;
    // The statements and every posting's columns under --detalhe.
    const Resultado detalhe = origem("--linha SEQ=4,RECEITA=11125001 --campo ACUMULADO --detalhe");
    ASSERT_EQ(detalhe.codigo, 0) << detalhe.erros;
    EXPECT_THAT(detalhe.saida, HasSubstr("Soma do diário: 1.250,75"));
    EXPECT_THAT(detalhe.saida, HasSubstr("1 lançamento(s), somando 1.250,75"));
    EXPECT_THAT(detalhe.saida, HasSubstr("P.BALCO"));

    // Another field than above: the initial forecast comes from account 521110100, not from the
    // collection account 621200000.
    const Resultado csv = origem("--linha SEQ=4,RECEITA=11125001 --campo PREV_INICIAL --formato csv");
    ASSERT_EQ(csv.codigo, 0) << csv.erros;
    EXPECT_THAT(csv.saida, HasSubstr("NIVEL;SINAL;OPERACAO;VALOR;DESCRICAO;DATA;CONTA"));
    EXPECT_THAT(csv.saida, HasSubstr("Lançamento"));
    EXPECT_THAT(csv.saida, HasSubstr("521110100"));
}

TEST_F(CliOrigemTest, ARowIsChosenByItsPrintedTitleAlsoWhenItHoldsAComma) {
    // The trailing asterisk stands for the rest of the title, and the quotes keep the shell from
    // expanding it.
    const Resultado porTitulo = origem("--linha \"TITULO=11125001*\" --campo ACUMULADO");
    ASSERT_EQ(porTitulo.codigo, 0) << porTitulo.erros;
    EXPECT_THAT(porTitulo.saida, HasSubstr("Valor: 1.250,75"));
    // A comma not followed by CAMPO= is part of the value: no row has this title.
    const Resultado virgula = origem("--linha \"SEQ=4,TITULO=11125001 - IPTU, PRINCIPAL*\" --campo ACUMULADO");
    EXPECT_NE(virgula.codigo, 0);
    EXPECT_THAT(virgula.erros, HasSubstr("Nenhuma linha de cdsQ1"));
}

TEST_F(CliOrigemTest, ARowOrFieldThatDoesNotNameOneComputedAmountIsRefusedInPortuguese) {
    struct Caso {
        std::string opcoes;
        std::string mensagem;
    };
    // SEQ=999 and SEQ=1 fail differently: the first matches no row, while the second finds its row
    // but the field there is not a computed amount.
    const Caso casos[] = {
        {"--linha SEQ --campo ACUMULADO", "Use CAMPO=VALOR"},
        {"--linha QUADRO=1 --campo ACUMULADO", "linhas de cdsQ1"},
        {"--linha SEQ=999 --campo ACUMULADO", "Nenhuma linha de cdsQ1"},
        {"--linha SEQ=50 --campo NADA", "não tem o campo NADA"},
        {"--linha SEQ=1 --campo ACUMULADO", "não é calculado"},
        {"--linha SEQ=50 --campo ACUMULADO --formato xml", "--formato"},
    };
    for (const Caso& caso : casos) {
        const Resultado r = origem(caso.opcoes);
        EXPECT_NE(r.codigo, 0) << caso.opcoes;
        EXPECT_THAT(r.erros, HasSubstr(caso.mensagem)) << caso.opcoes;
    }
    // Calls `cli` directly because `comando` already names cdsQ1.
    const Resultado r = cli("origem 1 --db " + db.path() + " --trimestre 1 --dataset cdsQ9 --linha SEQ=1 --campo X",
                            db.folder());
    EXPECT_THAT(r.erros, HasSubstr("não tem o conjunto de dados cdsQ9"));

    // A value outside the datasets is named by --campo alone; a row needs
    // both --dataset and --linha.
    const Caso semLinha[] = {
        {"origem 1 --campo ARRECADADO_VAAT", "não tem valores fora dos conjuntos de dados"},
        {"origem 5 --campo VAAR", "não tem o valor VAAR (tem ARRECADADO_VAAT)"},
        {"origem 5 --dataset cdsQ5C --campo EMPENHADO", "exige também a opção --linha"},
        {"origem 5 --linha ORDEM=1 --campo EMPENHADO", "exige também a opção --dataset"},
    };
    for (const Caso& caso : semLinha) {
        const Resultado recusa = cli(caso.opcoes + " --db " + db.path() + " --trimestre 1", db.folder());
        EXPECT_NE(recusa.codigo, 0) << caso.opcoes;
        EXPECT_THAT(recusa.erros, HasSubstr(caso.mensagem)) << caso.opcoes;
    }
}

// Quadro 5's VAAT collection, printed in a caption, goes down to the
// postings of the two Quadro 2 cells it adds, and is the value the quadro's
// output prints.
TEST(CliOrigemVAAT, TheCaptionsValueIsExplainedDownToItsPostings) {
    test::TemporaryFolder pasta("vestrana-origem-vaat");
    const std::string banco = pasta.file("DEMO.FDB");
    ASSERT_EQ(cli("demo-db --saida " + banco + " --lancamentos 3000", pasta.path()).codigo, 0);
    const Resultado quadro = cli("quadro 5 --db " + banco + " --trimestre 1 --formato json", pasta.path());
    ASSERT_EQ(quadro.codigo, 0) << quadro.erros;
    // The value is read from "valores", beside the datasets, which is why the `origem` call below
    // gives neither --dataset nor --linha.
    const double impresso = nlohmann::json::parse(quadro.saida)["valores"]["ARRECADADO_VAAT"].get<double>();

    const Resultado r =
        cli("origem 5 --db " + banco + " --trimestre 1 --campo ARRECADADO_VAAT --formato json", pasta.path());
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const auto json = nlohmann::json::parse(r.saida);
    EXPECT_TRUE(json["confere"].get<bool>());
    EXPECT_DOUBLE_EQ(json["origem"]["valor"].get<double>(), impresso);
    std::vector<nlohmann::json> somas;
    SomasDoDiario(json["origem"], somas);
    // Without this, an empty list would let the loop below pass without checking a single posting.
    ASSERT_FALSE(somas.empty()) << "the demo collects VAAT";
    for (const auto& soma : somas) EXPECT_FALSE(soma["lancamentos"].empty()) << soma["descricao"];
}

}  // namespace
}  // namespace vestrana
