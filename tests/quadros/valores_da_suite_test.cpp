// The values the suite's own database can hold and ours never does: CHAR
// codes, postings without a date, an account, a kind or an amount, codes
// that are no number. Each engine must give what the designed statements
// give on them, and the rows reach the datasets as the report connection
// reads them, without the CHAR padding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "quadros/formas_consulta.h"
#include "quadros/motor/calculo.h"
#include "support/journal_fixture.h"
#include "support/resultado_texto.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::JournalFixture;

using test::LinhasDoResultado;

const CondicaoSql& AteDezembro() {
    static const CondicaoSql c = AteData(Date{2026, 12, 31});
    return c;
}

class ValoresDaSuiteTest : public ::testing::Test {
protected:
    ValoresDaSuiteTest() : db(test::Esquema::Suite), diario(db) {}

    std::vector<std::string> porMotor(Motor motor, const ConsultaDiario& consulta) {
        return LinhasDoResultado(Calculo(db.connection(), motor).consulta(consulta));
    }

    // The rows through the designed statement, and the same through the snapshot.
    std::vector<std::string> confere(const FormaConsulta& forma, const SomaDiario& soma, const CondicaoSql& where) {
        const ConsultaDiario consulta{&forma, &soma, "VALOR", where};
        const auto sql = porMotor(Motor::Sql, consulta);
        EXPECT_EQ(porMotor(Motor::Memoria, consulta), sql) << consulta.sql();
        return sql;
    }

    test::TestDatabase db;
    JournalFixture diario;
};

TEST_F(ValoresDaSuiteTest, CharCodesReachTheRowsWithoutTheirPadding) {
    diario.insere("FONGRUPO", {{"FONGRUPO", "02"}, {"FONGRUPODESC", "FUNDEB"}});
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "17155101"}, {"FONGRUPO", "02"}, {"VINGRUPO", "26"},
                  {"VINCODIGO", "1"}, {"CREDI", 10.0}});
    const auto linhas = confere(forma::ReceitaVinculada(), soma::ArrecadacaoReceita(), AteDezembro());
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].substr(0, linhas[0].find(' ')), "[02]#4") << linhas[0];
    EXPECT_NE(linhas[0].find("[26]"), std::string::npos) << linhas[0];
    EXPECT_NE(linhas[0].find("[1]"), std::string::npos) << linhas[0];
    // Equality ignores the padding, LIKE sees it, in both engines.
    EXPECT_EQ(confere(forma::Total(), soma::Creditos(), Todas({AteDezembro(), Em(Fongrupo(), {"02"})}))[0],
              "[10]#7 ");
    EXPECT_EQ(confere(forma::Total(), soma::Creditos(), Todas({AteDezembro(), Como(Fongrupo(), "02")}))[0],
              "[0]#7 ");
}

// A posting without a date is within no cut; without an account or a kind
// it is selected by no condition on them, but counted by a statement that
// tests neither.
TEST_F(ValoresDaSuiteTest, PostingsWithoutDateAccountOrKindAreWhereTheStatementsPutThem) {
    diario.lanca({{"BALCO", "621200000"}, {"CREDI", 1.0}});
    diario.lanca({{"BALCO", "621200000"}, {"CREDI", 2.0}, {"DATAE", Variant()}});
    diario.lanca({{"BALCO", Variant()}, {"CREDI", 4.0}});
    diario.lanca({{"BALCO", "621200000"}, {"CREDI", 8.0}, {"IE", Variant()}});
    const std::pair<CondicaoSql, const char*> casos[] = {
        {Todas({AteDezembro(), Como(Balco(), "6212%")}), "[9]#7 "},
        {Todas({AteDezembro(), TipoLancamento(Comparacao::MenorOuIgual, 32)}), "[5]#7 "},
        {Todas({AteDezembro(), Nao(Como(Balco(), "6212%"))}), "[0]#7 "},
        {AteDezembro(), "[13]#7 "},
    };
    for (const auto& [where, esperado] : casos)
        EXPECT_EQ(confere(forma::Total(), soma::Creditos(), where)[0], esperado) << where.sql();
}

// The snapshot skips the date comparison when the journal ends within the
// cut; a posting without a date must still stay out.
TEST_F(ValoresDaSuiteTest, AnUndatedPostingStaysOutWhenTheJournalEndsWithinTheCut) {
    diario.lanca({{"BALCO", "621200000"}, {"CREDI", 1.0}});
    diario.lanca({{"BALCO", "621200000"}, {"CREDI", 999.99}, {"DATAE", Variant()}});
    const ConsultaDiario consulta{&forma::Total(), &soma::Creditos(), "VALOR",
                                  Todas({AteDezembro(), Como(Balco(), "6212%")})};
    const Calculo memoria(db.connection(), Motor::Memoria);
    EXPECT_EQ(memoria.ultimaDataDoDiario(), Variant(test::kDataPadrao));
    EXPECT_EQ(LinhasDoResultado(memoria.consulta(consulta)), std::vector<std::string>{"[1]#7 "});
    EXPECT_EQ(porMotor(Motor::Sql, consulta), std::vector<std::string>{"[1]#7 "});
}

// SUM skips a null amount; a side with no amount at all is null, and each
// designed sum makes of that what its COALESCE says.
TEST_F(ValoresDaSuiteTest, NullAmountsSumAsEachDesignedSumSays) {
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "1112"}, {"DEBIT", Variant()}, {"CREDI", 5.0}});
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "1113"}, {"DEBIT", 3.0}, {"CREDI", Variant()}});
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "1114"}, {"DEBIT", Variant()}, {"CREDI", Variant()}});
    diario.lanca({{"BALCO", "621200000"}, {"CODRE", "1114"}, {"DEBIT", 1.0}, {"CREDI", 0.0}});
    for (const SomaDiario* soma : {&soma::PrevisaoReceita(), &soma::ArrecadacaoReceita(), &soma::DebitosMenosCreditos(),
                                   &soma::CreditosMenosDebitos(), &soma::Debitos(), &soma::Creditos(),
                                   &soma::SaldoDevedor()}) {
        confere(forma::Receita(), *soma, AteDezembro());
        confere(forma::Total(), *soma, Todas({AteDezembro(), Igual(Codre(), Texto("1112"))}));
    }
    EXPECT_EQ(confere(forma::Total(), soma::PrevisaoReceita(), Todas({AteDezembro(), Igual(Codre(), Texto("1112"))})),
              std::vector<std::string>{"<null>#0 "});
    EXPECT_EQ(confere(forma::Total(), soma::SaldoDevedor(), Todas({AteDezembro(), Igual(Codre(), Texto("1113"))})),
              std::vector<std::string>{"[0]#7 "});
}

// A commitment's former programme too short to hold a subfunction gives an
// empty one: compared as it stands with a number, the designed statement
// fails; compared as the code's number, it is in no line, in both engines.
TEST_F(ValoresDaSuiteTest, ACodeThatIsNoNumberIsInNoLineInsteadOfStoppingTheStatement) {
    diario.insere("DESPES", {{"PKEMP", 1}, {"CFPRO_ANT", "12"}});
    diario.insere("DESPES", {{"PKEMP", 2}, {"CFPRO_ANT", "12.361.0001"}});
    diario.lanca({{"BALCO", "622130100"}, {"PKEMP", 1}, {"DEBIT", 1.0}});
    diario.lanca({{"BALCO", "622130100"}, {"PKEMP", 2}, {"DEBIT", 2.0}});
    diario.lanca({{"BALCO", "622130100"}, {"CDFUNCAO", "1A"}, {"CDSUBFUNCAO", " 36"}, {"DEBIT", 4.0}});
    const Expressao subfuncao = Campo(CampoDiario::Subfuncao);
    const ConsultaDiario comoEsta{&forma::Despesa(), &soma::Debitos(), "VALOR",
                                  Todas({AteDezembro(), Compara(subfuncao, Comparacao::MaiorOuIgual, Numero(361))})};
    EXPECT_THROW(porMotor(Motor::Sql, comoEsta), std::exception);

    // Each case and the debits of the postings it keeps.
    const Expressao numero = NumeroDoCodigo(subfuncao);
    const std::pair<CondicaoSql, std::vector<std::string>> casos[] = {
        {Todas({Compara(numero, Comparacao::MaiorOuIgual, Numero(361)),
                Compara(numero, Comparacao::MenorOuIgual, Numero(368))}),
         {"[2]"}},
        {Igual(numero, Numero(36)), {"[4]"}},
        {Igual(NumeroDoCodigo(Campo(CampoDiario::Funcao)), Numero(12)), {"[1]", "[2]"}},
    };
    for (const auto& [condicao, valores] : casos) {
        const auto linhas = confere(forma::Despesa(), soma::Debitos(), Todas({AteDezembro(), condicao}));
        ASSERT_EQ(linhas.size(), valores.size()) << condicao.sql();
        for (const std::string& valor : valores)
            EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(),
                                    [&](const std::string& l) { return l.find(valor + "#7") != std::string::npos; }))
                << condicao.sql() << " " << valor;
    }
}

}  // namespace
}  // namespace vestrana
