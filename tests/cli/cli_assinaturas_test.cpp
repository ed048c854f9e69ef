// vestrana-cli assinaturas: shows an entity's three signature slots and sets
// one of them in the stored signature document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/xml_file_store.h"
#include "dataset/xml_packet.h"
#include "support/cli_runner.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using test::cli;
using test::Resultado;

// Gives each test a database of its own with entities 1 and 100 in TABEMPRESA. The tests run the
// command on that file and judge it by its exit status and its two outputs; one of them also
// reopens the database to look at what was stored.
class CliAssinaturas : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("INSERT INTO CADCLI (EMPRESA, CLNT1, MEXER) VALUES (1, 'PREFEITURA TESTE', '2026')");
        db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA TESTE')");
        db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CÂMARA')");
        // The command opens the database itself: an embedded file has one process at a time.
        db.connection().close();
        banco = "--db " + db.path();
    }

    test::TestDatabase db;
    std::string banco;
};

TEST_F(CliAssinaturas, SetsOneSlotAndShowsTheThree) {
    // Nothing has been stored yet: a known entity without signatures is reported with status 0,
    // not as an error.
    const Resultado vazio = cli("assinaturas " + banco + " --entidade 100", db.folder());
    ASSERT_EQ(vazio.codigo, 0) << vazio.erros;
    EXPECT_THAT(vazio.saida, HasSubstr("Entidade: 100 - CÂMARA (sem assinaturas definidas)"));

    // 0100 must find entity 100, leading zero and all. In the shell the name closes its single
    // quotes, adds an apostrophe in double quotes and opens them again, giving joão d'ávila; it
    // comes back in upper case, accents included.
    const Resultado definido = cli("assinaturas " + banco +
                                       " --entidade 0100 --definir 3 --nome 'joão d'\"'\"'ávila' --cargo Presidente "
                                       "--cpf 123.456.789-00 --imprime N",
                                   db.folder());
    ASSERT_EQ(definido.codigo, 0) << definido.erros;
    EXPECT_THAT(definido.erros, HasSubstr("Salvo com Sucesso!"));
    EXPECT_THAT(definido.saida, HasSubstr("3 - Assinatura da Direita (mostrar no relatório: N)\n"
                                          "    Nome:  JOÃO D'ÁVILA\n"
                                          "    Cargo: PRESIDENTE\n"
                                          "    CPF:   123.456.789-00\n"));

    // The document the suite's other modules read holds the record.
    db.connection().open(db.params());
    const auto rs = db.connection().query("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?",
                                          {std::string(kNomeXmlAssinatura)});
    ASSERT_FALSE(rs.empty());
    DataSet documento;
    LoadFromXmlPacket(documento, rs.rows[0][0].asBytes().data);
    // The three slots share one record per entity: defining the right one also creates the left
    // one, with an empty name and its flag on.
    ASSERT_EQ(documento.recordCount(), 1);
    EXPECT_EQ(documento.value("COD_EMPRESA").asString(), "100");
    EXPECT_EQ(documento.value("NOME_DIREITA").asString(), "JOÃO D'ÁVILA");
    EXPECT_FALSE(documento.value("FAZ_DIREITA").asBool());
    EXPECT_TRUE(documento.value("FAZ_ESQUERDA").asBool());
    EXPECT_EQ(documento.value("NOME_ESQUERDA").asString(), "");
}

// Refused, not cut, and the stored slot keeps its value; --definir changes
// only the options given.
TEST_F(CliAssinaturas, ValuesThatCannotBeStoredAsTypedAreRefused) {
    // These are the values the refusals below must leave alone; the last command of the test reads
    // them back.
    ASSERT_EQ(cli("assinaturas " + banco + " --entidade 1 --definir 1 --nome ANA --cargo PREFEITA", db.folder()).codigo, 0);
    // printf runs in the shell, so the doubled backslashes reach it as escapes: \t is code 9,
    // octal 033 is code 27, and octal 256 is byte 0xAE, a UTF-8 continuation byte with no lead
    // byte before it. The two long values are one character over their limits of 200 and 20.
    const struct {
        std::string opcao;
        std::string mensagem;
    } casos[] = {
        {"--nome " + std::string(201, 'a'), "Erro: O nome da Assinatura da Esquerda tem 201 caracteres; o limite é 200."},
        {"--cpf " + std::string(21, '9'), "Erro: O CPF da Assinatura da Esquerda tem 21 caracteres; o limite é 20."},
        {"--nome \"$(printf 'ANA\\tMARIA')\"", "Erro: O nome da Assinatura da Esquerda contém um caractere de controle (código 9"},
        {"--cargo \"$(printf 'X\\033')\"", "Erro: O cargo da Assinatura da Esquerda contém um caractere de controle (código 27"},
        {"--nome \"$(printf 'ANA\\256')\"", "Erro: O nome da Assinatura da Esquerda contém bytes que não formam texto UTF-8"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcao);
        const Resultado r = cli("assinaturas " + banco + " --entidade 1 --definir 1 " + caso.opcao, db.folder());
        EXPECT_NE(r.codigo, 0);
        EXPECT_THAT(r.erros, HasSubstr(caso.mensagem));
        EXPECT_THAT(r.erros, ::testing::Not(HasSubstr("Salvo com Sucesso!")));
    }
    // Only the CPF is given: ANA and PREFEITA in the answer show both that no refusal above wrote
    // its name or office and that options left out keep their values.
    const Resultado cpf = cli("assinaturas " + banco + " --entidade 1 --definir 1 --cpf 1", db.folder());
    ASSERT_EQ(cpf.codigo, 0) << cpf.erros;
    EXPECT_THAT(cpf.saida, HasSubstr("    Nome:  ANA\n    Cargo: PREFEITA\n    CPF:   1\n"));
}

// Upper case keeps the length: 200 "ß" are 200 characters, not 400 "SS".
TEST_F(CliAssinaturas, UpperCaseKeepsEveryCharacterOfTheName) {
    std::string nome;
    for (int i = 0; i < 200; ++i) nome += "ß";
    const Resultado r = cli("assinaturas " + banco + " --entidade 1 --definir 1 --nome " + nome + "é", db.folder());
    EXPECT_THAT(r.erros, HasSubstr("tem 201 caracteres; o limite é 200."));
    // ß takes two bytes, so substr(4) drops two of them and leaves 198; with ç and ß in front the
    // name has exactly 200 characters and passes. ç must come out as Ç while ß stays as it is.
    const Resultado aceito = cli("assinaturas " + banco + " --entidade 1 --definir 1 --nome çß" + nome.substr(4), db.folder());
    ASSERT_EQ(aceito.codigo, 0) << aceito.erros;
    EXPECT_THAT(aceito.saida, HasSubstr("    Nome:  Çß" + nome.substr(4) + "\n"));
}

// Entity 10 is refused although 1 and 100 exist, so a code must match whole. Slot 4 lies just past
// the last of the three.
TEST_F(CliAssinaturas, EntityOutsideTheListOrNotANumberIsAnError) {
    const struct {
        std::string argumentos;
        std::string mensagem;
    } casos[] = {
        {"--entidade 10", "Entidade 10 não cadastrada em TABEMPRESA."},
        {"--entidade X", "Entidade inválida: \"X\""},
        {"--entidade 1 --definir 4 --nome A", "--definir"},
        {"--entidade 1 --nome A", "A opção --nome exige também a opção --definir"},
    };
    for (const auto& caso : casos) {
        const Resultado r = cli("assinaturas " + banco + " " + caso.argumentos, db.folder());
        EXPECT_NE(r.codigo, 0) << caso.argumentos;
        // Both outputs are searched, so the test does not fix which of them carries the message.
        EXPECT_THAT(r.erros + r.saida, HasSubstr(caso.mensagem)) << caso.argumentos;
    }
}

}  // namespace
}  // namespace vestrana
