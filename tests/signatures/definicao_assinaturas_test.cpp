// The signature settings against a real database: the entity list, the role
// fill from TABEMPRESA, storing the document and reading it back with the XML
// data packet reader, and the question before a report.
#include "data/assinaturas/definicao_assinaturas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/errors.h"
#include "data/BaseDados.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "dataset/xml_packet.h"
#include "signatures/pergunta_assinatura.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Exercises storing and reading signature slots per entity, with each test starting from its own
// database, three entities and a loaded DefinicaoAssinaturas. Changes go in through Grava and are
// checked from two sides: through Armazenadas after a Carrega, and by querying the XMLFORFILES row
// directly through the test database's connection. Further tests make the store fail, by a
// trigger, by unacceptable values or by a damaged document, and check that the earlier content
// survives. The last one follows the question asked before a report through both answers.
class AssinaturasComEntidades : public ::testing::Test {
protected:
    void SetUp() override {
        // Only entity 1 has people and roles filled in, which the role test relies on. Entities 1,
        // 10 and 100 share leading digits, so a lookup by prefix would mix them up.
        db_.exec(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, CARGO_CONTADOR, "
            "CPF_CONT, NOME_FINAN, CARGO_FINAN, CPF_FINAN) VALUES (1, 'PREFEITURA', 'ANA', 'PREFEITA', '111', 'RUI', "
            "'CONTADOR CRC', '222', 'LIA', 'SECRETÁRIA', '333')");
        db_.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CÂMARA')");
        db_.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (10, 'FUNDO')");
        dm_ = std::make_unique<Tdm>(db_.params(), db_.folder() + "/", ui_);
        definicao_ = std::make_unique<DefinicaoAssinaturas>(*dm_);
        definicao_->Carrega();
    }

    // Returns the stored bytes unparsed; at(0) throws when no document has been stored, so call it
    // only after a successful Grava.
    std::string documentoGravadoBruto() {
        return db_.connection()
            .query("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?", {std::string(kNomeXmlAssinatura)})
            .rows.at(0)[0]
            .asBytes()
            .data;
    }

    // The stored document as the XML data packet reader sees it.
    std::unique_ptr<DataSet> documentoGravado() {
        // Null means that no row exists yet, which the first-use test takes as proof that nothing
        // was written.
        const auto rs = db_.connection().query("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?",
                                               {std::string(kNomeXmlAssinatura)});
        if (rs.empty()) return nullptr;
        auto cds = std::make_unique<DataSet>();
        LoadFromXmlPacket(*cds, rs.rows[0][0].asBytes().data);
        return cds;
    }

    // Declaration order is also the lifetime order: definicao_ refers to *dm_, and dm_ is built
    // from ui_ and the parameters of db_, so users are destroyed before what they use.
    test::TestDatabase db_;
    test::ScriptedUi ui_;
    std::unique_ptr<Tdm> dm_;
    std::unique_ptr<DefinicaoAssinaturas> definicao_;
};

TEST_F(AssinaturasComEntidades, EntityListAndCodes) {
    // The entry for 0 has no row in TABEMPRESA; the list adds it ahead of the table's entities,
    // which come in code order although 100 was inserted before 10.
    EXPECT_EQ(definicao_->ListaEntidades(),
              (std::vector<std::string>{"0 - CONSOLIDADO", "1 - PREFEITURA", "10 - FUNDO", "100 - CÂMARA"}));
    const struct {
        const char* item;
        // The code is the number before the first separator without its leading zeros, so "0007 -
        // X - Y" gives "7" even though the name contains a separator of its own.
        const char* codigo;
    } casos[] = {{"0 - CONSOLIDADO", "0"}, {"100 - CÂMARA", "100"}, {"10 - FUNDO", "10"}, {"0007 - X - Y", "7"}};
    for (const auto& caso : casos) EXPECT_EQ(DefinicaoAssinaturas::CodigoDoItem(caso.item), caso.codigo);
    EXPECT_THROW(DefinicaoAssinaturas::CodigoDoItem("X - Y"), ConversionError);

    // With no entities left the consolidated entry goes too, so the list is empty rather than
    // holding a single line. There is no Carrega in between, so the list has to follow the table
    // itself.
    db_.exec("DELETE FROM TABEMPRESA");
    EXPECT_TRUE(definicao_->ListaEntidades().empty());
}

TEST_F(AssinaturasComEntidades, FirstUseShowsEverySlotTickedAndStoresNothing) {
    // Starts as true so that the check below passes only if Armazenadas really sets it to false.
    bool gravada = true;
    const AssinaturasEntidade slots = definicao_->Armazenadas("1", &gravada);
    EXPECT_FALSE(gravada);
    for (const SlotAssinatura& slot : slots) EXPECT_EQ(slot, SlotAssinatura{});
    EXPECT_EQ(documentoGravado(), nullptr);
}

TEST_F(AssinaturasComEntidades, RoleFillsFromTheEntityTable) {
    // The second argument selects the columns: 2 reads the CONT ones, 1 the AUTORID ones and 5 the
    // FINAN ones, and the same number is kept as the slot's tipo. Type 0 has no source in the
    // table and yields nullopt.
    EXPECT_EQ(definicao_->DoCadastro("1", 2), (SlotAssinatura{true, "RUI", "CONTADOR CRC", "222", 2}));
    EXPECT_EQ(definicao_->DoCadastro("1", 1), (SlotAssinatura{true, "ANA", "PREFEITA", "111", 1}));
    EXPECT_EQ(definicao_->DoCadastro("1", 5), (SlotAssinatura{true, "LIA", "SECRETÁRIA", "333", 5}));
    EXPECT_EQ(definicao_->DoCadastro("1", 0), std::nullopt);
    EXPECT_EQ(definicao_->DoCadastro("0", 2), std::nullopt) << "the consolidated entry has no row";
}

TEST_F(AssinaturasComEntidades, StoredDocumentReadsBackAsConfirmed) {
    // The values differ per slot on purpose: one slot is not shown, and one has an apostrophe,
    // accents and an empty CPF, so swapped sides or broken escaping show up.
    const AssinaturasEntidade prefeitura = {SlotAssinatura{true, "ANA", "PREFEITA", "111", 1},
                                            SlotAssinatura{false, "RUI", "CONTADOR CRC", "222", 2},
                                            SlotAssinatura{true, "JOSÉ D'ÁVILA", "SECRETÁRIO", "", 0}};
    const AssinaturasEntidade camara = {SlotAssinatura{true, "BETO", "PRESIDENTE", "9", 0}, SlotAssinatura{},
                                        SlotAssinatura{}};
    ASSERT_TRUE(definicao_->Grava("1", prefeitura));
    ASSERT_TRUE(definicao_->Grava("100", camara));

    auto documento = documentoGravado();
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->recordCount(), 2);
    // Leaves the dataset positioned on entity 1's record, which the value() calls in the loop read
    // from.
    ASSERT_TRUE(documento->locate("COD_EMPRESA", {"1"}));
    for (int i = 0; i < 3; ++i) {
        // Field names are a prefix plus the side's suffix, so array positions 0 to 2 must stay in
        // step with the LadoAssinatura values.
        const std::string lado = SufixoLado(static_cast<LadoAssinatura>(i));
        EXPECT_EQ(documento->value("FAZ_" + lado).asBool(), prefeitura[i].mostra) << lado;
        EXPECT_EQ(documento->value("NOME_" + lado).asString(), prefeitura[i].nome) << lado;
        EXPECT_EQ(documento->value("CARGO_" + lado).asString(), prefeitura[i].cargo) << lado;
        EXPECT_EQ(documento->value("CPF_" + lado).asString(), prefeitura[i].cpf) << lado;
        EXPECT_EQ(documento->value("TIPO_" + lado).asInt(), prefeitura[i].tipo) << lado;
    }
    EXPECT_TRUE(documento->hasField("CODLO"));

    // A new session reads what was confirmed; entity 10 is not entity 100.
    DefinicaoAssinaturas outra(*dm_);
    outra.Carrega();
    EXPECT_EQ(outra.Armazenadas("1"), prefeitura);
    EXPECT_EQ(outra.Armazenadas("100"), camara);
    // Preset to true again, so a match of "10" against the record of "100" would leave it
    // unchanged or set it, and fail the check.
    bool gravada = true;
    outra.Armazenadas("10", &gravada);
    EXPECT_FALSE(gravada);

    // Confirming again edits the entity's record.
    auto alterada = prefeitura;
    alterada[0].nome = "ANA MARIA";
    ASSERT_TRUE(outra.Grava("1", alterada));
    // Still two records: a second Grava for the same entity replaces its values instead of
    // appending a duplicate.
    EXPECT_EQ(documentoGravado()->recordCount(), 2);
    definicao_->Carrega();
    EXPECT_EQ(definicao_->Armazenadas("1"), alterada);
}

TEST_F(AssinaturasComEntidades, RefusedStoreIsReportedAndKeepsTheDocument) {
    ASSERT_TRUE(definicao_->Grava("1", {SlotAssinatura{true, "ANA", "", "", 0}, {}, {}}));
    db_.exec("CREATE EXCEPTION E_RECUSA 'recusado'");
    // Created after the first store, so that one succeeds. The trigger fires on updates only, so
    // the refusal also depends on the second Grava updating the existing row.
    db_.exec("CREATE TRIGGER TBU_XML_RECUSA FOR XMLFORFILES ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN EXCEPTION E_RECUSA; END");
    // A refusal by the database comes back as false, whereas values that fail validation are
    // reported by an AppError.
    EXPECT_FALSE(definicao_->Grava("1", {SlotAssinatura{true, "OUTRA", "", "", 0}, {}, {}}));
    // Reloading makes the next check read the stored document and not the values just refused.
    definicao_->Carrega();
    EXPECT_EQ(definicao_->Armazenadas("1")[0].nome, "ANA");
}

// Refuse, never cut: the stored document keeps what was there before.
TEST_F(AssinaturasComEntidades, ValuesThatCannotBeStoredAsTypedAreRefusedNamingTheField) {
    ASSERT_TRUE(definicao_->Grava("1", {SlotAssinatura{true, "ANA", "", "", 0}, {}, {}}));
    enum Campo { Nome, Cargo, Cpf };
    // Slots 0, 1 and 2 are named Esquerda, Centro and Direita in the messages. The long values are
    // one character over the limit, 201 against 200 and 21 against 20. The others hold control
    // characters, where \x1b is reported as code 27 and \x7f as 127, or a lone \xae, which is a
    // continuation byte without a lead byte and so not valid UTF-8.
    const struct {
        int slot;
        Campo campo;
        std::string valor;
        std::vector<std::string> mensagem;
    } casos[] = {
        {0, Nome, std::string(201, 'A'), {"O nome da Assinatura da Esquerda tem 201 caracteres; o limite é 200"}},
        {1, Cargo, std::string(201, 'B'), {"O cargo da Assinatura do Centro tem 201 caracteres; o limite é 200"}},
        {2, Cpf, std::string(21, '1'), {"O CPF da Assinatura da Direita tem 21 caracteres; o limite é 20"}},
        {0, Nome, "ANA\tMARIA", {"O nome da Assinatura da Esquerda", "caractere de controle (código 9"}},
        {1, Nome, "ANA\x1b[31m", {"O nome da Assinatura do Centro", "código 27"}},
        {2, Cargo, "LINHA\nDUAS", {"O cargo da Assinatura da Direita", "código 10"}},
        {0, Cpf, "1\x7f", {"O CPF da Assinatura da Esquerda", "código 127"}},
        {0, Nome, "ANA\xae", {"O nome da Assinatura da Esquerda", "UTF-8"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        AssinaturasEntidade assinaturas;
        SlotAssinatura& slot = assinaturas[caso.slot];
        (caso.campo == Nome ? slot.nome : caso.campo == Cargo ? slot.cargo : slot.cpf) = caso.valor;
        try {
            definicao_->Grava("1", assinaturas);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "stored";
        } catch (const AppError& erro) {
            for (const std::string& trecho : caso.mensagem)
                EXPECT_NE(std::string(erro.what()).find(trecho), std::string::npos) << erro.what();
            EXPECT_NE(std::string(erro.what()).find("nada foi gravado"), std::string::npos) << erro.what();
        }
        // Each case ends by reading the baseline name back, so a partial store is caught in the
        // case that caused it.
        definicao_->Carrega();
        EXPECT_EQ(definicao_->Armazenadas("1")[0].nome, "ANA");
    }

    // The limit counts characters: 200 accented letters are stored whole.
    std::string acentuado;
    // "Ç" takes two bytes in UTF-8, so this name is 200 characters but 400 bytes; a limit counted
    // in bytes would refuse it. The CPF below sits exactly on its limit of 20.
    for (int i = 0; i < 200; ++i) acentuado += "Ç";
    ASSERT_TRUE(definicao_->Grava("1", {SlotAssinatura{true, acentuado, acentuado, "12345678901234567890", 0}, {}, {}}));
    definicao_->Carrega();
    EXPECT_EQ(definicao_->Armazenadas("1")[0].nome, acentuado);
    EXPECT_EQ(definicao_->Armazenadas("1")[0].cargo, acentuado);
}

// Read back by a standard parser (xmllint), not by ours.
TEST_F(AssinaturasComEntidades, TheStoredDocumentIsWellFormedXmlForOtherPrograms) {
    // Ampersand, angle brackets and both kinds of quote are the characters XML must escape in
    // attribute values.
    ASSERT_TRUE(definicao_->Grava("1", {SlotAssinatura{true, "JOSÉ D'ÁVILA & FILHOS <LTDA>", "\"CONTADOR\"", "1", 2},
                                        SlotAssinatura{false, "MARIA", "PREFEITA", "", 1}, SlotAssinatura{}}));
    test::TemporaryFolder pasta("vestrana-xml");
    const std::string arquivo = pasta.file("documento.xml");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // xmllint opens it.
    std::ofstream(arquivo, std::ios::binary) << documentoGravadoBruto();
    EXPECT_EQ(std::system(("xmllint --noout " + arquivo + " 2>&1").c_str()), 0);

    // A document stored by an earlier version with a control character is
    // never written back as it is: saving tells which record to correct.
    std::string danificado = documentoGravadoBruto();
    // The reference &#27; denotes a control character that XML 1.0 does not allow even in escaped
    // form. The edit lands in entity 1's centre slot, where MARIA was stored.
    danificado.replace(danificado.find("MARIA"), 5, "MA&#27;RIA");
    // Written straight to the table because Grava would refuse such a value.
    db_.exec("UPDATE XMLFORFILES SET ARQUIVO = ? WHERE NOMEARQUIVO = ?", {Bytes{danificado}, std::string(kNomeXmlAssinatura)});
    try {
        // The document holds all entities together, so damage in entity 1's record stops a store
        // for entity 100 as well.
        definicao_->Grava("100", {SlotAssinatura{true, "BETO", "", "", 0}, {}, {}});
        ADD_FAILURE() << "stored";
    } catch (const AppError& erro) {
        EXPECT_NE(std::string(erro.what()).find("NOME_CENTRO do registro 1 (entidade 1)"), std::string::npos)
            << erro.what();
    }
    EXPECT_EQ(documentoGravadoBruto(), danificado);
    // Confirming the damaged entity again mends the document.
    ASSERT_TRUE(definicao_->Grava("1", {SlotAssinatura{true, "ANA", "", "", 0}, SlotAssinatura{}, SlotAssinatura{}}));
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << documentoGravadoBruto();
    EXPECT_EQ(std::system(("xmllint --noout " + arquivo + " 2>&1").c_str()), 0);
}

TEST_F(AssinaturasComEntidades, QuestionBeforeAReportWithoutSignatures) {
    // Answers are queued in advance, and the question takes the next one.
    ui_.willAnswer(Answer::No);
    int formularios = 0;
    // True means the report goes ahead: declining still prints it, only without signatures, and
    // the form callback is not run.
    EXPECT_TRUE(VerificaAssinaturaPerguntando(*dm_, "1", [&] { ++formularios; }));
    EXPECT_EQ(formularios, 0);
    ASSERT_EQ(ui_.questions().size(), 1u);
    EXPECT_EQ(ui_.questions()[0].text,
              "Relatório sem Assinatura definida para a Entidade: \"1\" \rDeseja definir as assinaturas agora?\r\r"
              "Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.");
    EXPECT_EQ(ui_.questions()[0].title, "Definir Assinaturas?");
    EXPECT_EQ(ui_.questions()[0].defaultAnswer, Answer::No);
    EXPECT_TRUE(RegioesVisiveis(dm_->CdsAssinatura) == RegioesAssinatura{});

    // "Sim": the form saves, and the report prints what was saved.
    ui_.willAnswer(Answer::Yes);
    // The entity is passed as "0001" while the form stores under "1"; the regions checked below
    // appear only if both are taken as the same entity.
    EXPECT_TRUE(VerificaAssinaturaPerguntando(*dm_, "0001", [&] {
        DefinicaoAssinaturas form(*dm_);
        form.Carrega();
        ASSERT_TRUE(form.Grava("1", {SlotAssinatura{true, "ANA", "", "", 0}, SlotAssinatura{false, "", "", "", 0},
                                     SlotAssinatura{true, "RUI", "", "", 0}}));
    }));
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    EXPECT_TRUE((RegioesVisiveis(dm_->CdsAssinatura) == RegioesAssinatura{true, false, true}));

    // An entity with a record is not asked about.
    EXPECT_TRUE(VerificaAssinaturaPerguntando(*dm_, "1", [&] { ++formularios; }));
    // The count is still two, one for each earlier call, so the third call found the record and
    // asked nothing.
    EXPECT_EQ(ui_.questions().size(), 2u);
    EXPECT_TRUE(ui_.scriptDone());
}

}  // namespace
}  // namespace vestrana
