/*
 * Exercises XmlFileStore against a test database and a folder on disk. A document is keyed by its
 * upper-cased file name without the folder; when a file of that name lies on disk, the next use
 * stores its bytes in XMLFORFILES and renames the file, so the disk copy is taken once. The tests
 * write files or rows directly, call the store, then look at the table and the folder without
 * going through it. The later fixture adds a callback that collects warnings and starts with
 * signatures already stored, to check what happens when a dropped file is refused.
 */
#include "data/xml_file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "base/errors.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "dataset/xml_packet.h"
#include "support/fixtures.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::TestDatabase;

// A file that cannot be opened yields an empty string, so comparing the result with non-empty text
// also proves that the file is there.
std::string LeArquivo(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    return conteudo.str();
}

void EscreveArquivo(const fs::path& caminho, const std::string& conteudo) {
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the caller goes on. An existing file is truncated first.
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

// A two-field document with the given codes as rows.
void PreencheDocumento(DataSet& cds, const std::vector<std::string>& codigos) {
    // Field definitions can change only while the dataset is closed, so closing and clearing first
    // lets a caller pass one that was used before.
    cds.close();
    cds.clearFieldDefs();
    cds.addFieldDef("CODIGO", FieldType::String, 10);
    cds.addFieldDef("VALOR", FieldType::Integer);
    cds.createDataSet();
    int valor = 0;
    for (const std::string& codigo : codigos) {
        cds.append();
        cds.fieldByName("CODIGO").setValue(codigo);
        // VALOR counts the rows from 1: codes A, B, C are stored with 1, 2, 3, which lets a test
        // recognise the last row by its number.
        cds.fieldByName("VALOR").setValue(++valor);
        cds.post();
    }
}

std::vector<std::string> Codigos(DataSet& cds) {
    std::vector<std::string> codigos;
    cds.forEach([&](DataSet& linha) { codigos.push_back(linha.fieldByName("CODIGO").asString()); });
    return codigos;
}

class XmlFileStoreTest : public ::testing::Test {
protected:
    // The folder and the store are both built from db_, so db_ must be declared before them;
    // members are initialised in declaration order, whatever the order written here.
    XmlFileStoreTest() : pasta_(fs::path(db_.folder()) / "dados"), store_(db_.connection()) {
        fs::create_directory(pasta_);
    }

    std::string Caminho(const std::string& nome) const { return (pasta_ / nome).string(); }

    // The stored bytes of a document, or nothing.
    std::optional<std::string> Armazenado(const std::string& nome) {
        // The name is matched exactly as given, so callers pass the upper-cased form under which
        // the store files it. An absent row gives nullopt, which stays distinct from a document
        // stored with no bytes.
        const auto linhas = db_.connection().query("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ?", {nome});
        if (linhas.empty()) return std::nullopt;
        return linhas.rows[0][0].asBytes().data;
    }

    void CopiaFixture(const std::string& fixture, const std::string& destino) {
        // copy_file throws when the destination already exists, so a test must use a name that is
        // still free in the folder.
        fs::copy_file(test::FixturePath(fixture), pasta_ / destino);
    }

    TestDatabase db_;
    fs::path pasta_;
    XmlFileStore store_;
};

TEST_F(XmlFileStoreTest, ImportsADiskFileUnderItsUpperCasedNameAndSetsItAside) {
    // The content is not a data packet; a document other than the signatures is stored byte for
    // byte without being parsed.
    EscreveArquivo(pasta_ / "Documento.xml", "<conteudo qualquer/>");

    EXPECT_TRUE(store_.XML_DB_EXISTE(Caminho("Documento.xml")));

    // An empty optional compares unequal to any text, so this one line checks both that the row
    // exists and what it holds.
    EXPECT_EQ(Armazenado("DOCUMENTO.XML"), "<conteudo qualquer/>");
    EXPECT_FALSE(fs::exists(pasta_ / "Documento.xml"));
    EXPECT_EQ(LeArquivo(pasta_ / "_IMPORTADO_Documento.xml"), "<conteudo qualquer/>");
    // Found again under any spelling of the name, from any folder.
    EXPECT_TRUE(store_.XML_DB_EXISTE("/outra/pasta/documento.XML"));
    EXPECT_FALSE(store_.XML_DB_EXISTE(Caminho("OUTRO.XML")));
}

TEST_F(XmlFileStoreTest, ARefusedStoreLeavesTheDiskFileToBeImportedLater) {
    // A user who may read the store but not write to it.
    db_.exec("GRANT SELECT ON XMLFORFILES TO LEITOR");
    // The copy keeps the database and the other parameters of the main connection; only the user
    // changes.
    fb::ConnectionParams leitor = db_.params();
    leitor.user = "LEITOR";
    fb::Connection conexaoLeitor;
    conexaoLeitor.open(leitor);
    XmlFileStore storeLeitor(conexaoLeitor);
    CopiaFixture("ASSINATURA_RELATORIO_ENSINO.XML", "ASSINATURA_RELATORIO_ENSINO.XML");
    const std::string caminho = Caminho("ASSINATURA_RELATORIO_ENSINO.XML");

    // False because the table has no such document and the import could not add it; the file on
    // disk alone does not make it exist.
    EXPECT_FALSE(storeLeitor.XML_DB_EXISTE(caminho));
    // The refused insert must not leave its transaction open on the caller's connection.
    EXPECT_FALSE(conexaoLeitor.inTransaction());
    EXPECT_TRUE(fs::exists(caminho));
    EXPECT_FALSE(fs::exists(pasta_ / "_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML"));

    // The next use that can write imports it.
    EXPECT_TRUE(store_.XML_DB_EXISTE(caminho));
    EXPECT_FALSE(fs::exists(caminho));
}

TEST_F(XmlFileStoreTest, AFileThatCannotBeSetAsideIsStoredAndStaysInPlace) {
    // A folder of the "_IMPORTADO_" name cannot be replaced by the file.
    fs::create_directories(pasta_ / "_IMPORTADO_DOC.XML" / "ocupado");
    EscreveArquivo(pasta_ / "DOC.XML", "primeiro");

    EXPECT_TRUE(store_.XML_DB_EXISTE(Caminho("DOC.XML")));
    EXPECT_TRUE(fs::exists(pasta_ / "DOC.XML"));

    // Because the file could not be renamed, the next use finds it again and imports it again. The
    // second content must replace the first under the same key, not fail as a duplicate.
    EscreveArquivo(pasta_ / "DOC.XML", "segundo");
    EXPECT_TRUE(store_.XML_DB_EXISTE(Caminho("DOC.XML")));
    EXPECT_EQ(Armazenado("DOC.XML"), "segundo");
}

TEST_F(XmlFileStoreTest, SavedDatasetLoadsBackWithItsFieldsAndRows) {
    DataSet origem;
    PreencheDocumento(origem, {"A", "B", "C"});
    // Saved under a lower-case name and loaded below under an upper-case one: both lead to the key
    // PARAMETROS.XML.
    EXPECT_TRUE(store_.SAVE_XML_DB(origem, Caminho("parametros.xml")));
    ASSERT_TRUE(Armazenado("PARAMETROS.XML"));

    DataSet destino;
    store_.LOAD_XML_DB(destino, Caminho("PARAMETROS.XML"));

    ASSERT_TRUE(destino.active());
    ASSERT_EQ(destino.fieldDefs().size(), 2u);
    EXPECT_EQ(destino.fieldDefs()[1].name, "VALOR");
    EXPECT_EQ(destino.fieldDefs()[1].type, FieldType::Integer);
    EXPECT_EQ(Codigos(destino), (std::vector<std::string>{"A", "B", "C"}));
    destino.last();
    EXPECT_EQ(destino.fieldByName("VALOR").asInteger(), 3);
}

TEST_F(XmlFileStoreTest, SavingAnEmptyDatasetKeepsTheStoredDocument) {
    DataSet cds;
    PreencheDocumento(cds, {"A"});
    ASSERT_TRUE(store_.SAVE_XML_DB(cds, Caminho("DOC.XML")));
    const auto antes = Armazenado("DOC.XML");

    // This leaves the dataset open with its definitions but no rows, while the one below was never
    // opened. Both are refused with false, and neither may touch the table.
    cds.emptyDataSet();
    EXPECT_FALSE(store_.SAVE_XML_DB(cds, Caminho("DOC.XML")));
    DataSet fechado;
    EXPECT_FALSE(store_.SAVE_XML_DB(fechado, Caminho("NOVO.XML")));

    EXPECT_EQ(Armazenado("DOC.XML"), antes);
    EXPECT_FALSE(Armazenado("NOVO.XML"));
}

TEST_F(XmlFileStoreTest, SavingSetsAsideADiskFileSoItIsNotImportedOverTheSavedDocument) {
    // The file is put on disk before the save. If saving left it there, the load further down
    // would import it and bring back the old content over the new row.
    EscreveArquivo(pasta_ / "DOC.XML", "copia antiga em disco");
    DataSet cds;
    PreencheDocumento(cds, {"NOVO"});

    ASSERT_TRUE(store_.SAVE_XML_DB(cds, Caminho("DOC.XML")));
    EXPECT_TRUE(fs::exists(pasta_ / "_IMPORTADO_DOC.XML"));

    DataSet lido;
    store_.LOAD_XML_DB(lido, Caminho("DOC.XML"));
    EXPECT_EQ(Codigos(lido), std::vector<std::string>{"NOVO"});
}

TEST_F(XmlFileStoreTest, LoadingAMissingDocumentLeavesTheDatasetAsItWas) {
    DataSet cds;
    PreencheDocumento(cds, {"A", "B"});

    // No row and no file: the call returns without an exception and without clearing what the
    // caller had in the dataset.
    store_.LOAD_XML_DB(cds, Caminho("INEXISTENTE.XML"));

    EXPECT_EQ(Codigos(cds), (std::vector<std::string>{"A", "B"}));
}

TEST_F(XmlFileStoreTest, ADamagedStoredDocumentIsReportedAndNothingIsLost) {
    // The bytes are inserted directly so that the load meets content which is already in the table
    // and cannot be parsed.
    db_.exec("insert into XMLFORFILES (NOMEARQUIVO, ARQUIVO) values (?, ?)",
             {kNomeXmlAssinatura, Bytes{"isto não é um pacote de dados"}});
    DataSet cds;
    PreencheDocumento(cds, {"A"});

    try {
        store_.LOAD_XML_DB(cds, Caminho(kNomeXmlAssinatura));
        FAIL() << "a damaged document must not load";
    } catch (const AppError& erro) {
        EXPECT_NE(std::string(erro.what()).find(kNomeXmlAssinatura), std::string::npos) << erro.what();
    }

    // The row loaded beforehand must survive, so a failed load may not empty the caller's dataset
    // before it knows that the packet can be read.
    EXPECT_EQ(Codigos(cds), std::vector<std::string>{"A"});
    EXPECT_EQ(Armazenado(kNomeXmlAssinatura), "isto não é um pacote de dados");
}

// The earlier layout, dropped on disk or already stored, is read whole in the
// current one: TIPO_ take 0 and CODLO empty; nothing stored is deleted.
TEST_F(XmlFileStoreTest, AnEarlierSignatureLayoutIsReadWholeAndNeverDeleted) {
    // Shared check for every route by which the old layout can arrive. An ASSERT inside the lambda
    // leaves only the lambda, so the calling test goes on with its own expectations after a
    // failure.
    const auto confere = [](DataSet& cds) {
        ASSERT_EQ(cds.fieldDefs().size(), CamposAssinatura().size());
        for (std::size_t i = 0; i < CamposAssinatura().size(); ++i)
            EXPECT_EQ(cds.fieldDefs()[i].name, CamposAssinatura()[i].name);
        ASSERT_EQ(cds.recordCount(), 1);
        cds.first();
        EXPECT_EQ(cds.value("COD_EMPRESA").asString(), "0");
        EXPECT_EQ(cds.value("NOME_ESQUERDA").asString(), "JOÃO DA SILVA");
        EXPECT_EQ(cds.value("CPF_ESQUERDA").asString(), "222.333.444-05");
        EXPECT_TRUE(cds.value("FAZ_ESQUERDA").asBool());
        EXPECT_FALSE(cds.value("FAZ_CENTRO").asBool());
        EXPECT_EQ(cds.value("TIPO_ESQUERDA").asInt(), 0);
        EXPECT_EQ(cds.value("CODLO").asString(), "");
    };
    const std::string antigo = LeArquivo(test::FixturePath("ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML"));
    {
        SCOPED_TRACE("guardado no banco por uma versão anterior");
        db_.exec("insert into XMLFORFILES (NOMEARQUIVO, ARQUIVO) values (?, ?)", {kNomeXmlAssinatura, Bytes{antigo}});
        DataSet cds;
        store_.LOAD_XML_DB(cds, Caminho(kNomeXmlAssinatura));
        confere(cds);
        // The conversion happens only in the dataset being loaded; the stored bytes stay in the
        // old layout.
        EXPECT_EQ(Armazenado(kNomeXmlAssinatura), antigo);
        // Empties the table so that the second half starts from the file on disk alone, with no
        // stored document to fall back on.
        db_.exec("delete from XMLFORFILES");
    }
    {
        SCOPED_TRACE("colocado na pasta de dados");
        CopiaFixture("ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML", kNomeXmlAssinatura);
        DataSet cds;
        store_.LOAD_XML_DB(cds, Caminho(kNomeXmlAssinatura));
        confere(cds);
        EXPECT_TRUE(fs::exists(pasta_ / (std::string("_IMPORTADO_") + kNomeXmlAssinatura)));
        // Stored in the current layout, which the suite's other modules read.
        DataSet guardado;
        // Parses the stored bytes without the store, since LOAD_XML_DB would convert an old layout
        // on the way and hide that it had been stored unconverted.
        LoadFromXmlPacket(guardado, *Armazenado(kNomeXmlAssinatura));
        confere(guardado);
    }
}

TEST_F(XmlFileStoreTest, TheEarlierLayoutRuleConcernsOnlyTheSignatureDocument) {
    // The same bytes under another name: no column is added, which shows that the conversion is
    // chosen by document name and not by content.
    CopiaFixture("ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML", "OUTRO.XML");
    DataSet cds;

    store_.LOAD_XML_DB(cds, Caminho("OUTRO.XML"));

    EXPECT_TRUE(Armazenado("OUTRO.XML"));
    EXPECT_EQ(cds.recordCount(), 1);
    EXPECT_FALSE(cds.hasField("CODLO"));
}

// A dropped signature file replaces the stored signatures only when it is a
// signature document; the signatures already stored stay otherwise.
class ImportacaoAssinaturaTest : public XmlFileStoreTest {
protected:
    // The lambda writes to avisos_, which is declared before avisando_ and so exists first. The
    // import leaves a stored document, and its bytes are kept for comparison. EXPECT is used
    // because ASSERT returns from the function, which a constructor does not allow.
    ImportacaoAssinaturaTest()
        : avisando_(db_.connection(), [this](const std::string& texto) { avisos_.push_back(texto); }) {
        CopiaFixture("ASSINATURA_RELATORIO_ENSINO.XML", kNomeXmlAssinatura);
        EXPECT_TRUE(avisando_.XML_DB_EXISTE(Caminho(kNomeXmlAssinatura)));
        guardado_ = *Armazenado(kNomeXmlAssinatura);
    }

    std::vector<std::string> avisos_;
    XmlFileStore avisando_;
    std::string guardado_;
};

// Each rejected file keeps its own name: none is renamed over an earlier one.
TEST_F(ImportacaoAssinaturaTest, RejectedFilesAreSetAsideUnderNamesOfTheirOwnAndTheStoredDocumentStays) {
    const std::string outroPacote =
        "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA><ROW CODIGO=\"A\"/></ROWDATA></DATAPACKET>";
    // A value with a character XML 1.0 forbids: our reader takes it, others do not.
    std::string controle = LeArquivo(test::FixturePath("ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML"));
    // The name takes five bytes in UTF-8, as à needs two, so replacing four leaves the final O and
    // gives JO&#27;O. If the fixture did not contain the name, replace would throw instead of
    // testing the wrong thing.
    controle.replace(controle.find("JOÃO"), 4, "JO&#27;");
    // The order matters: each refused file stays in the folder, so the second finds _INVALIDO_
    // taken and gets _INVALIDO_2_, and the third gets _INVALIDO_3_.
    const struct {
        std::string conteudo;
        std::string nome;
        std::string motivo;
    } casos[] = {
        {"<DATAPACKET Version=\"2.0\"><METADATA>", "_INVALIDO_", "Documento XML inválido"},
        {outroPacote, "_INVALIDO_2_", "faltam campos das assinaturas"},
        {controle, "_INVALIDO_3_", "NOME_ESQUERDA do registro 1 (entidade 0) contém um caractere de controle"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        avisos_.clear();
        EscreveArquivo(pasta_ / kNomeXmlAssinatura, caso.conteudo);

        DataSet cds;
        CriaAssinaturaVazia(cds);
        avisando_.LOAD_XML_DB(cds, Caminho(kNomeXmlAssinatura));

        EXPECT_EQ(Armazenado(kNomeXmlAssinatura), guardado_);
        // The three rows come from the document stored by the fixture: refusing the file does not
        // stop the load, which goes on with what the table has.
        EXPECT_EQ(cds.recordCount(), 3);
        EXPECT_FALSE(fs::exists(pasta_ / kNomeXmlAssinatura));
        EXPECT_EQ(LeArquivo(pasta_ / (caso.nome + kNomeXmlAssinatura)), caso.conteudo);
        ASSERT_EQ(avisos_.size(), 1u);
        EXPECT_THAT(avisos_[0], HasSubstr("não é um documento de assinaturas válido"));
        EXPECT_THAT(avisos_[0], HasSubstr(caso.nome + kNomeXmlAssinatura));
        EXPECT_THAT(avisos_[0], HasSubstr(caso.motivo));
    }
}

TEST_F(ImportacaoAssinaturaTest, OnlyARegularFileOfTheUsersOwnIsImported) {
    // Lies outside the data folder, so the only way to it from there is the link made by the first
    // case.
    const fs::path alheio = fs::path(db_.folder()) / "alheio.xml";
    EscreveArquivo(alheio, "<segredo/>");
    const fs::path solto = pasta_ / kNomeXmlAssinatura;
    struct Caso {
        const char* nome;
        std::function<bool()> cria;  // false when this user cannot make the case
    };
    const Caso casos[] = {
        {"link simbólico", [&] { fs::create_symlink(alheio, solto); return true; }},
        {"pipe", [&] { return mkfifo(solto.c_str(), 0600) == 0; }},
        {"arquivo de outro usuário",
         [&] {
             fs::copy_file(test::FixturePath(kNomeXmlAssinatura), solto);
             // Only root can give a file away.
             return chown(solto.c_str(), geteuid() + 1, static_cast<gid_t>(-1)) == 0;
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        avisos_.clear();
        if (!caso.cria()) {
            // The copy may already have been made when chown fails, so it is removed before the
            // case is skipped; remove does nothing when the path is absent.
            fs::remove(solto);
            continue;
        }

        // True because the document from the fixture is still stored, not because the file was
        // taken; the bytes and the warning below tell the two apart.
        EXPECT_TRUE(avisando_.XML_DB_EXISTE(solto.string()));

        EXPECT_EQ(Armazenado(kNomeXmlAssinatura), guardado_);
        // symlink_status describes the entry itself without following a link, so this checks that
        // the link was left in place and not merely that its target exists.
        EXPECT_TRUE(fs::exists(fs::symlink_status(solto)));
        ASSERT_EQ(avisos_.size(), 1u);
        EXPECT_THAT(avisos_[0], HasSubstr("não foi importado"));
        // Frees the path for the next case, since making a link, a pipe or a copy fails when
        // something is already there. Removing a link leaves its target alone.
        fs::remove(solto);
    }
    EXPECT_EQ(LeArquivo(alheio), "<segredo/>");
}

}  // namespace
}  // namespace vestrana
