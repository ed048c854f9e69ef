// vestrana-cli publicar on the demo municipality: ADMIN publishes Quadro 1
// of the first quarter twice and leaves one row whose PDF is the printed
// report, with an INCLUIU and an ALTEROU audit row; CONSULTA, without the
// right, stores nothing and is told why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/firebird/connection.h"
#include "support/cli_runner.h"
#include "support/pdf_text.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using test::cli;
using test::Resultado;

class CliPublicar : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo's users are enciphered under the configured key, which
        // the commands below inherit.
        setenv("VESTRANA_CIFRA_CHAVE", "T3st", 1);
        setenv("VESTRANA_CIFRA_AUTENTICACAO", "AUTENTICACAO-TESTE", 1);
        banco_ = pasta_.file("DEMO.FDB");
        const Resultado demo = cli("demo-db --saida " + banco_ + " --lancamentos 3000", pasta_.path());
        ASSERT_EQ(demo.codigo, 0) << demo.erros << demo.saida;
    }
    void TearDown() override {
        unsetenv("VESTRANA_CIFRA_CHAVE");
        unsetenv("VESTRANA_CIFRA_AUTENTICACAO");
    }
    // Statements on the demo's database, each committed, before a command opens it.
    void executa(const std::vector<std::string>& comandos) {
        fb::Connection conexao;
        fb::ConnectionParams params;
        params.database = banco_;
        params.user = "SYSDBA";
        conexao.open(params);
        for (const std::string& comando : comandos) conexao.execute(comando);
    }
    Resultado publica(const std::string& usuario) {
        return cli("publicar 1 --db " + banco_ + " --trimestre 1 --usuario " + usuario, pasta_.path());
    }

    test::TemporaryFolder pasta_;
    std::string banco_;
};

TEST_F(CliPublicar, AdminPublishesTwiceIntoOneRowAndConsultaIsRefused) {
    const Resultado primeira = publica("ADMIN");
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
    EXPECT_THAT(primeira.saida, HasSubstr("Publicado: QUADRO 1 - RECEITAS DE IMPOSTOS (QUADRO 1_ENSINO)"));
    // The same quadro and period again: the message changes to "Republicado:" because a row
    // already exists and is replaced.
    const Resultado segunda = publica("ADMIN");
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    EXPECT_THAT(segunda.saida, HasSubstr("Republicado:"));

    const Resultado consulta = publica("CONSULTA");
    EXPECT_NE(consulta.codigo, 0);
    EXPECT_THAT(consulta.erros, HasSubstr("Relatório não publicado. O usuário \"CONSULTA\" não tem o direito "
                                          "\"Manutenção dos Relatórios do Portal da Transparência (WEB)\"."));

    // The dates cover exactly the first quarter, yet the command must refuse them: publishing
    // depends on --trimestre being given, not on which days are covered.
    const Resultado livre = cli("publicar 1 --db " + banco_ + " --inicio 01/01/2026 --fim 31/03/2026 --usuario ADMIN",
                                pasta_.path());
    EXPECT_NE(livre.codigo, 0) << "free dates never publish";

    // The same quadro is printed to a file with the same quarter, to have something to compare the
    // stored PDF with.
    const Resultado impresso =
        cli("imprimir 1 --db " + banco_ + " --trimestre 1 --saida " + pasta_.file("Q1.pdf"), pasta_.path());
    ASSERT_EQ(impresso.codigo, 0) << impresso.erros;

    fb::Connection conexao;
    fb::ConnectionParams params;
    params.database = banco_;
    params.user = "SYSDBA";
    conexao.open(params);
    const auto linhas = conexao.query("SELECT PERIODO, PDF FROM TAB_TRANSP_WEB");
    // Four attempts were made, two accepted and two refused. A single row shows that the second
    // accepted one replaced the first and that the refusals stored nothing.
    ASSERT_EQ(linhas.rows.size(), 1u);
    EXPECT_EQ(linhas.rows[0][0].asString(), "1 - Janeiro - Fevereiro - Março");
    const std::string publicado = test::PdfTextOfBytes(linhas.rows[0][1].asBytes().data);
    EXPECT_THAT(publicado, HasSubstr("RECEITAS"));
    // The extracted texts are compared, not the bytes, so differences between the two files that
    // do not reach the text do not matter.
    EXPECT_EQ(publicado, test::PdfText(pasta_.file("Q1.pdf"))) << "the published PDF is the printed Quadro 1";

    // Ordering by the key puts the insertion before the alteration, which the indexed checks below
    // rely on.
    const auto auditoria = conexao.query("SELECT ACAO, USUARIO FROM LOG_DB ORDER BY PK_LOG_DB");
    ASSERT_EQ(auditoria.rows.size(), 2u);
    EXPECT_EQ(auditoria.rows[0][0].asString(), "INCLUIU");
    EXPECT_EQ(auditoria.rows[1][0].asString(), "ALTEROU");
    // The audit row holds the user's full name, not the login "ADMIN" given on the command line.
    EXPECT_EQ(auditoria.rows[0][1].asString(), "ADMINISTRADOR DO SISTEMA");
}

// A journal posted up to February with one posting dated in March of the
// next year: the first quarter is not posted, and is neither printed nor
// published.
TEST_F(CliPublicar, APostingOfTheNextYearDoesNotPostTheQuarter) {
    executa({"DELETE FROM CONDIA_TCE WHERE DATAE > '2026-02-28'",
             "INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CREDI) VALUES ('2027-03-15', '621200000', 10, 1)"});
    const Resultado r = publica("ADMIN");
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("O diário só foi lançado até a data de 28/02/2026. Modifique a data final até "
                                   "28/02/2026"));
    EXPECT_THAT(r.saida, ::testing::Not(HasSubstr("Publicado")));
}

TEST_F(CliPublicar, AKeyThatIsNotTheSuitesIsToldAsSuch) {
    setenv("VESTRANA_CIFRA_CHAVE", "Xy9z", 1);
    const Resultado r = publica("ADMIN");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, HasSubstr("Erro: Relatório não publicado. Nenhum código de usuário de SENHA se decifra com a "
                                   "chave de cifra configurada"));
    setenv("VESTRANA_CIFRA_CHAVE", "T3st", 1);
    EXPECT_THAT(publica("NINGUEM").erros, HasSubstr("Usuário \"NINGUEM\" não cadastrado em SENHA."));
}

// Once the row is committed, a failed output says the publication is stored.
TEST_F(CliPublicar, AnOutputThatFailsAfterTheCommitSaysThePublicationIsStored) {
    // Like /dev/full (character device 1, 7), made in the test's folder: only root may.
    const std::string cheio = pasta_.file("cheio");
    if (mknod(cheio.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) GTEST_SKIP() << "sem permissão para criar o dispositivo";
    const Resultado r = cli("publicar 1 --db " + banco_ + " --trimestre 1 --usuario ADMIN > " + cheio, pasta_.path());
    EXPECT_EQ(r.codigo, 4) << r.erros;
    EXPECT_THAT(r.erros, HasSubstr("Aviso: A alteração foi gravada no banco de dados e continua gravada; não a repita. "
                                   "Não foi possível escrever na saída padrão"));
    EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("Erro:")));
    fb::Connection conexao;
    fb::ConnectionParams params;
    params.database = banco_;
    params.user = "SYSDBA";
    conexao.open(params);
    EXPECT_EQ(conexao.query("SELECT COUNT(*) FROM TAB_TRANSP_WEB").rows.at(0)[0].asInt(), 1);
}

// An account column the statements cannot match: nothing is published.
TEST_F(CliPublicar, AnAccountColumnTheStatementsCannotMatchRefusesThePublication) {
    executa({"ALTER TABLE CONDIA_TCE ALTER BALCO TYPE CHAR(15)"});
    const Resultado r = publica("ADMIN");
    EXPECT_NE(r.codigo, 0);
    EXPECT_THAT(r.erros, HasSubstr("A coluna BALCO de CONDIA_TCE é CHAR(15): os padrões de conta não encontram os valores completados com brancos; os quadros sairiam sem esses lançamentos."));
    EXPECT_THAT(r.saida, ::testing::Not(HasSubstr("Publicado")));
}

}  // namespace
}  // namespace vestrana
