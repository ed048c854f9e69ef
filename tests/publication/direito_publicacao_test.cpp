// Who may publish, read from SENHA's enciphered columns, and SALVA_WEB's
// question: nothing is asked of a session that may not publish, and nothing
// is stored unless the answer is "Sim".
#include "publication/direito_publicacao.h"

#include <gtest/gtest.h>

#include "publication_fixture.h"
#include "publication/salva_web.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// The station connects with the parameters of db_ and is declared after it, so it is destroyed
// first. The users are written with the same cipher that the tests later hand to the check.
class DireitoDePublicar : public ::testing::Test {
protected:
    void SetUp() override {
        test::InsereEntidadePublicadora(db_.connection());
        // Code and name differ for most users, so a look-up that searched NOME instead of CODIGO
        // would be noticed.
        insereUsuario("ADMIN", "MARIA", 'S');
        insereUsuario("CONSULTA", "JOSE", 'N');
        insereUsuario("JOSE SILVA", "JOSE SILVA", 'S');
        insereUsuario("O'NEIL", "ONEIL", 'S');
        estacao_ = std::make_unique<test::Estacao>(db_.params(), db_.folder() + "/", ambiente_);
    }
    void insereUsuario(const std::string& codigo, const std::string& nome, char direitoWeb) {
        // All 25 permissions are granted except the one under test, at index 19. Reading a
        // neighbouring position would therefore let CONSULTA publish and fail the test.
        std::string permissoes(25, 'S');
        permissoes[19] = direitoWeb;
        // Code and permissions are bound as Bytes because cipher output is not text: it may hold
        // any byte, even NUL. NOME is stored in the clear.
        db_.exec("INSERT INTO SENHA (CODIGO, NOME, PERMISSAO) VALUES (?, ?, ?)",
                 {Bytes{cifra_.TextToCripto(codigo)}, nome, Bytes{cifra_.TextToCripto(permissoes)}});
    }
    int publicacoes() { return db_.connection().query("SELECT COUNT(*) FROM TAB_TRANSP_WEB").rows[0][0].asInt(); }

    test::TestDatabase db_;
    FakeEnvironment ambiente_;
    const CifraTexto cifra_{"K3y!"};
    std::unique_ptr<test::Estacao> estacao_;
};

TEST_F(DireitoDePublicar, RightIsCharacterTwentyOfTheDecipheredPermissions) {
    Tdm& dm = estacao_->dm;
    // The argument arrives in URL form, so "%20" is decoded to a blank before the search. Quotes
    // are ordinary characters of the code: "O'NEIL" is found, and "ADMIN'--" is simply a code
    // nobody has.
    const struct {
        const char* argumento;
        bool pode;
    } casos[] = {
        {"ADMIN", true}, {"CONSULTA", false}, {"JOSE%20SILVA", true}, {"O'NEIL", true}, {"NINGUEM", false},
        {"ADMIN'--", false},
    };
    for (const auto& caso : casos) {
        const DireitoPublicacao direito = VerificaDireitoPublicacao(dm, caso.argumento, cifra_);
        EXPECT_EQ(direito.pode(), caso.pode) << caso.argumento;
        EXPECT_EQ(direito.usuario.has_value(), caso.pode) << "the user comes with a yes only";
    }

    // The user that comes with a yes carries the name from NOME, not the code that was asked for.
    EXPECT_EQ(VerificaDireitoPublicacao(dm, "JOSE%20SILVA", cifra_).usuario->nome, "JOSE SILVA");
    EXPECT_EQ(VerificaDireitoPublicacao(dm, "CONSULTA", cifra_).impedimento,
              "O usuário \"CONSULTA\" não tem o direito \"Manutenção dos Relatórios do Portal da Transparência (WEB)\".");
    EXPECT_EQ(VerificaDireitoPublicacao(dm, "NINGUEM", cifra_).impedimento,
              "Usuário \"NINGUEM\" não cadastrado em SENHA.");
    EXPECT_FALSE(VerificaDireitoPublicacao(dm, "ADMIN", CifraTexto("OUTR")).pode()) << "another key finds no user";
}

// A code is a user's only when it is that user's code byte for byte: extra
// bytes that the engine would pad away never make someone else ADMIN.
TEST_F(DireitoDePublicar, UserCodesAreComparedExactly) {
    Tdm& dm = estacao_->dm;
    // The byte whose cipher, after "ADMIN", is the pad the engine compares
    // with (NUL for octets, blank for texts).
    for (const char pad : {'\0', ' '}) {
        std::string sufixo;
        // Tries each byte after "ADMIN" until the last enciphered byte equals the pad, and stops
        // at the first hit. With a comparison that ignores padding, the longer cipher text would
        // then equal the stored one for ADMIN.
        for (int b = 1; b < 256 && sufixo.empty(); ++b)
            if (cifra_.TextToCripto("ADMIN" + std::string(1, static_cast<char>(b))).back() == pad)
                sufixo = std::string(1, static_cast<char>(b));
        // If no byte were found, the suffix would be empty and the checks below would ask about
        // the real ADMIN, so the test stops here.
        ASSERT_FALSE(sufixo.empty());
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(sufixo[0])));
        EXPECT_FALSE(VerificaDireitoPublicacao(dm, "ADMIN" + sufixo, cifra_).pode());
        // LeUsuarioSenha is a second way to the same table and has to be just as exact.
        EXPECT_FALSE(LeUsuarioSenha(dm, "ADMIN" + sufixo, cifra_));
    }
    // A blank typed at the end is not trimmed away, and a code that is only the beginning of ADMIN
    // does not match either.
    EXPECT_FALSE(VerificaDireitoPublicacao(dm, "ADMIN ", cifra_).pode());
    EXPECT_FALSE(VerificaDireitoPublicacao(dm, "ADMI", cifra_).pode());

    // Longer than the column can hold: said so, never an engine error.
    const std::string longo(61, 'A');
    EXPECT_EQ(VerificaDireitoPublicacao(dm, longo, cifra_).impedimento,
              "O código do usuário informado tem 61 bytes, mais do que os 60 que SENHA guarda; nenhum usuário tem "
              "esse código. Informe o código do usuário como está cadastrado.");
    EXPECT_FALSE(LeUsuarioSenha(dm, longo, cifra_));
}

TEST_F(DireitoDePublicar, EntityThatDoesNotPublish) {
    // ADMIN does hold the right, so the refusal can only come from the entity: both conditions are
    // needed.
    db_.exec("UPDATE CADCLI SET TRANSP_WEB = 'N'");
    const DireitoPublicacao direito = VerificaDireitoPublicacao(estacao_->dm, "ADMIN", cifra_);
    EXPECT_FALSE(direito.pode());
    EXPECT_EQ(direito.impedimento,
              "A entidade não publica no Portal da Transparência (CADCLI.TRANSP_WEB diferente de \"S\").");
}

TEST_F(DireitoDePublicar, FailureWhileCheckingIsANoThatSaysWhy) {
    // A closed connection stands for a failure in the middle of the check. It is returned as a
    // refusal and not thrown, so a caller that only asks pode() never publishes by accident.
    estacao_->dm.Conexao.close();
    const DireitoPublicacao direito = VerificaDireitoPublicacao(estacao_->dm, "ADMIN", cifra_);
    EXPECT_FALSE(direito.pode());
    // Only the first line is fixed; the error's own text follows the line break.
    EXPECT_EQ(direito.impedimento.rfind("Não foi possível verificar o direito de publicar do usuário.\n", 0), 0u)
        << direito.impedimento;
}

TEST_F(DireitoDePublicar, SalvaWebAsksOnlyWhoMayPublishAndStoresOnYes) {
    // Each call builds a new session for the given user on the same station, so questions and
    // messages add up in one ui. The empty second argument is the entity.
    const auto salva = [&](const std::string& usuario) {
        SessaoPublicacao sessao{estacao_->dm, &estacao_->log, cifra_, usuario};
        return SALVA_WEB(sessao, "", "QUADRO 1_ENSINO", "QUADRO 1 - RECEITAS DE IMPOSTOS", test::kPeriodo1,
                         test::ExportaTexto("%PDF"), "PRESTACAO", "RELPRESTACAO", "Anexos do Ensino - Audesp");
    };
    auto& ui = estacao_->ui;
    EXPECT_EQ(salva("CONSULTA"), ResultadoPublicacao::Falhou);
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_TRUE(ui.messages().empty()) << "a session without the right is not told anything";

    // The answer must be queued before the call that asks the question.
    ui.willAnswer(Answer::No);
    EXPECT_EQ(salva("ADMIN"), ResultadoPublicacao::Falhou);
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.questions()[0].text, "Deseja publicar ou republicar esse relatório no Portal da Transparência?");
    EXPECT_EQ(ui.questions()[0].title, "PUBLICAR WEB ?");
    // "No" is the default button, so pressing Enter without reading does not publish.
    EXPECT_EQ(ui.questions()[0].defaultAnswer, Answer::No);
    // Declining returns Falhou, the same result as a missing right, so the row count is what shows
    // that nothing was stored.
    EXPECT_EQ(publicacoes(), 0);

    ui.willAnswer(Answer::Yes);
    EXPECT_EQ(salva("ADMIN"), ResultadoPublicacao::Incluiu);
    // The year is not among the arguments of SALVA_WEB; like the empty entity, it has to be filled
    // in on the way to the row.
    const auto linha = db_.connection().query("SELECT ENTIDADE, EXERCICIO FROM TAB_TRANSP_WEB");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_EQ(linha.rows[0][0].asString(), "1") << "an empty entity is the configuration's";
    EXPECT_EQ(linha.rows[0][1].asString(), "2026");
}

}  // namespace
}  // namespace vestrana
