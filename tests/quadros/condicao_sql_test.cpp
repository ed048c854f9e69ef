// A journal statement means in memory what it means in the database: each
// case runs through both engines on the same postings and must return the
// same rows, values and order. Every posting debits a distinct power of two
// (in cents), so a sum tells exactly which postings a selection kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quadros/formas_consulta.h"
#include "quadros/motor/calculo.h"
#include "support/journal_fixture.h"
#include "support/resultado_texto.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::JournalFixture;

using test::LinhasDoResultado;

class CondicaoSqlTest : public ::testing::Test {
protected:
    void SetUp() override {
        JournalFixture diario(db);
        diario.insere("FONGRUPO", {{"FONGRUPO", "02"}, {"FONGRUPODESC", "FUNDEB RETENÇÕES"}});
        diario.insere("VINCODIGO", {{"VINGRUPO", "263"}, {"VINCODIGO", "001"}, {"VINCODIGONOME", "VAAF"}});
        diario.insere("TABCATEC", {{"CATEC", "3.1.90.11.00"}, {"NOME", "VENCIMENTOS"}});
        diario.insere("TABSUBFUNCAO", {{"SUBFUNCAO", "361"}, {"NOME", "ENSINO FUNDAMENTAL"}});
        diario.insere("DESDIS", {{"FICHA", 1}, {"FUNCAO", "12"}, {"SUBFUNCAO", "365"}, {"CATEC", "3.3.71.39.00"},
                                 {"MODALIDADE", 71}});
        diario.insere("DESDIS", {{"FICHA", 2}});
        diario.insere("DESPES", {{"PKEMP", 1}, {"CATEC_ANT", "4.4.90.51.00"}, {"CFPRO_ANT", "12.361.0001"}});
        diario.insere("DESPES", {{"PKEMP", 2}, {"CFPRO_ANT", "12"}});
        diario.insere("DESCON", {{"CONTA", "1001"}, {"VINGRUPO", "220"}, {"VINCODIGO", "003"}, {"BANCO", "001"}});
        diario.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"ADM", "D"}});

        const std::vector<JournalFixture::Colunas> lancamentos{
            {{"BALCO", "622130100"}, {"FONGRUPO", "02"}, {"VINGRUPO", "263"}, {"VINCODIGO", "001"},
             {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.1.90.11.00"}},
            {{"BALCO", "622130100"}, {"FONGRUPO", "02"}, {"VINGRUPO", "271"}, {"FICHA_DES", 1}, {"PKEMP", 1}},
            {{"BALCO", "622130300"}, {"FONGRUPO", "05"}, {"VINCODIGO", "001"}, {"FICHA_DES", 2}, {"PKEMP", 1}},
            {{"BALCO", "622130400"}, {"VINGRUPO", "26"}, {"CDSUBFUNCAO", " 36"},
             {"PKEMP", 2}, {"FICHA_DES", 1}},
            {{"BALCO", "522110100"}, {"FONGRUPO", "07"}, {"VINGRUPO", "271"}, {"FICHA_DES", 9}, {"PKEMP", 9}},
            {{"BALCO", "111110200"}, {"CONTA", "1001"}, {"UG", 1}, {"IE", 2}},
            {{"BALCO", "111110200"}, {"CONTA", "1001"}, {"VINGRUPO", "200"}, {"UG", 2}, {"IE", 33}},
            {{"BALCO", "111110200"}, {"CONTA", "9999"}, {"IE", 34}, {"DATAE", Date{2026, 2, 1}}},
            {{"BALCO", "621200000"}, {"CODRE", "17155101"}, {"FONGRUPO", "02"}, {"DATAE", Date{2026, 7, 1}}},
            {{"BALCO", "311110100"}, {"FONGRUPO", "02"}, {"DATAE", Date{2026, 1, 31}}},
        };
        double centavos = 0.01;
        for (auto lancamento : lancamentos) {
            lancamento["DEBIT"] = centavos;
            centavos *= 2;
            diario.lanca(lancamento);
        }
    }

    // The statement of `forma` summing debits less credits over `where`,
    // through each engine.
    void ConfereMotores(const FormaConsulta& forma, const CondicaoSql& where) {
        const ConsultaDiario consulta{&forma, &soma::DebitosMenosCreditos(), "VALOR", where};
        const auto sql = LinhasDoResultado(Calculo(db.connection(), Motor::Sql).consulta(consulta));
        const auto memoria = LinhasDoResultado(Calculo(db.connection(), Motor::Memoria).consulta(consulta));
        EXPECT_EQ(memoria, sql) << consulta.sql();
    }

    test::TestDatabase db;
};

TEST_F(CondicaoSqlTest, ConditionsSelectTheSamePostingsInBothEngines) {
    const Expressao funcao = Campo(CampoDiario::Funcao);
    const Expressao subfuncao = Campo(CampoDiario::Subfuncao);
    const Expressao modalidade = Campo(CampoDiario::Modalidade);
    const CondicaoSql casos[] = {
        // LIKE and NOT LIKE: a null matches neither.
        Como(Vingrupo(), "26%"),
        NaoComo(Vingrupo(), "26%"),
        Nao(Como(Vingrupo(), "26%")),
        Como(Campo(CampoDiario::Categoria), "_._.71%"),
        Como(Campo(CampoDiario::NomeFonte), "FUNDEB RETEN_ÕES"),
        Igual(Vingrupo(), Texto("26")),
        Em(Fongrupo(), {"02", "05"}),
        Nao(Em(Fongrupo(), {"02"})),
        // A text compared with a number is converted to one.
        Igual(funcao, Numero(12)),
        Todas({Compara(subfuncao, Comparacao::MaiorOuIgual, Numero(361)), Compara(subfuncao, Comparacao::MenorOuIgual, Numero(368))}),
        Compara(modalidade, Comparacao::Diferente, Numero(71)),
        // Three-valued logic: an unknown part decides nothing, NOT of unknown is unknown.
        Alguma({Como(Vingrupo(), "26%"), Como(Balco(), "5221%")}),
        Nao(Todas({Igual(Vingrupo(), Texto("263")), Igual(Vincodigo(), Texto("001"))})),
        Nao(Todas({Igual(Coalesce({Vingrupo(), Texto("")}), Texto("263")),
                   Igual(Coalesce({Vincodigo(), Texto("")}), Texto("001"))})),
        // Posting kinds and the date cut.
        Todas({TipoLancamento(Comparacao::Maior, 3), TipoLancamento(Comparacao::Menor, 33)}),
        TipoLancamento(Comparacao::Diferente, 34),
        AteData(Date{2026, 1, 31}),
    };
    for (const CondicaoSql& where : casos) {
        ConfereMotores(forma::Despesa(), Todas({AteData(Date{2026, 12, 31}), where}));
        ConfereMotores(forma::ReceitaVinculada(), Todas({AteData(Date{2026, 12, 31}), where}));
    }
}

// Codes that differ only by trailing blanks are equal to "=" and IN but not
// to LIKE. (A GROUP BY would make them one group and give back either
// spelling, so only sums are compared here.)
TEST_F(CondicaoSqlTest, TrailingBlanksCountForLikeButNotForEquality) {
    JournalFixture diario(db);
    diario.lanca({{"BALCO", "621200000"}, {"FONGRUPO", "02 "}, {"VINGRUPO", "26 "}, {"CREDI", 1024.0}});
    for (const CondicaoSql& where : {Como(Vingrupo(), "26"), Como(Vingrupo(), "26%"), Igual(Vingrupo(), Texto("26")),
                                     Em(Fongrupo(), {"02"}), Nao(Em(Fongrupo(), {"02"})), Como(Fongrupo(), "02")})
        ConfereMotores(forma::Total(), Todas({AteData(Date{2026, 12, 31}), where}));
}

TEST_F(CondicaoSqlTest, ShapesGroupJoinAndOrderAsTheStatementsDo) {
    const CondicaoSql todos = AteData(Date{2026, 12, 31});
    for (const FormaConsulta* forma : {&forma::Receita(), &forma::ReceitaVinculada(), &forma::Despesa(),
                                       &forma::ContasBancarias(), &forma::ContasPorFonte(), &forma::TotalComConta()})
        ConfereMotores(*forma, todos);
    // The bank account's binding stands in for the posting's.
    ConfereMotores(forma::ContasBancarias(),
                   Todas({todos, Como(Coalesce({Vingrupo(), Campo(CampoDiario::VinculoConta)}), "2%"),
                          Nao(Todas({Como(Coalesce({Vingrupo(), Campo(CampoDiario::VinculoConta)}), "200%"),
                                     Como(Coalesce({Vincodigo(), Campo(CampoDiario::CodigoVinculoConta)}), "003%")}))}));
}

TEST_F(CondicaoSqlTest, NoPostingSumsToNullOrZeroAsTheStatementSays) {
    const CondicaoSql nenhum = Todas({AteData(Date{2026, 12, 31}), Como(Balco(), "999%")});
    for (const SomaDiario* soma : {&soma::PrevisaoReceita(), &soma::SaldoDevedor(), &soma::Creditos()}) {
        const ConsultaDiario consulta{&forma::Total(), soma, "VALOR", nenhum};
        EXPECT_EQ(LinhasDoResultado(Calculo(db.connection(), Motor::Memoria).consulta(consulta)),
                  LinhasDoResultado(Calculo(db.connection(), Motor::Sql).consulta(consulta)))
            << consulta.sql();
    }
}

TEST(CondicaoSql, RendersTheStatementText) {
    const CondicaoSql where = Todas({Como(Balco(), "5211%"), Em(Fongrupo(), {"02", "05"}), AteData(Date{2026, 12, 31}),
                                     TipoLancamento(Comparacao::MenorOuIgual, 32), Nao(Igual(Coalesce({Vingrupo(), Texto("")}), Texto("263")))});
    EXPECT_EQ(where.sql(),
              "((P.BALCO LIKE '5211%') AND (P.FONGRUPO IN ('02','05')) AND (P.DATAE <= '31.12.2026') AND "
              "(P.IE <= 32) AND (NOT (COALESCE(P.VINGRUPO, '') = '263')))");
    EXPECT_EQ(Como(Codre(), "it's").sql(), "(P.CODRE LIKE 'it''s')");
}

}  // namespace
}  // namespace vestrana
