/*
 * Checks how VerificaAssinatura brings a signature document from a year folder into a dataset and
 * narrows it to one entity. The fixture gives each test its own folder, a store on the test
 * database's connection and a dataset. Most tests deposit the document, call VerificaAssinatura,
 * then read the filter, the records and the flags from RegioesVisiveis. The first call renames the
 * file, so a later call in the same test works from what was stored.
 */
#include "data/assinaturas/documento_assinaturas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "dataset/xml_packet.h"
#include "support/fixtures.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using test::TestDatabase;

class AssinaturasTest : public ::testing::Test {
protected:
    // db_ is declared first, so its folder and connection exist when pasta_ and store_ are built
    // from them; it is also destroyed last.
    AssinaturasTest() : pasta_(fs::path(db_.folder()) / "ARQ2026"), store_(db_.connection()) {
        fs::create_directory(pasta_);
    }

    // copy_file throws when the target exists, so a test can deposit again only after an import
    // has renamed the file.
    void DepositaFixture() { fs::copy_file(test::FixturePath(kNomeXmlAssinatura), pasta_ / kNomeXmlAssinatura); }

    TestDatabase db_;
    fs::path pasta_;
    XmlFileStore store_;
    DataSet cds_{"CdsAssinatura"};
};

TEST(CamposAssinaturaTest, MatchTheFieldsOfTheDocumentOtherModulesWrite) {
    const std::string pacote = test::ReadFixture(kNomeXmlAssinatura);
    DataSet documento;
    LoadFromXmlPacket(documento, pacote);

    const auto& esperados = CamposAssinatura();
    // A count mismatch must stop the test here, because the loop indexes both lists up to the
    // expected size.
    ASSERT_EQ(documento.fieldDefs().size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(esperados[i].name);
        EXPECT_EQ(documento.fieldDefs()[i].name, esperados[i].name);
        EXPECT_EQ(documento.fieldDefs()[i].type, esperados[i].type);
        EXPECT_EQ(documento.fieldDefs()[i].size, esperados[i].size);
    }
}

struct CasoEntidade {
    const char* codEmp;
    const char* codigoFiltrado;
    int registros;
    RegioesAssinatura regioes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoEntidade.
void PrintTo(const CasoEntidade& caso, std::ostream* os) { *os << "entidade '" << caso.codEmp << "'"; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class VerificaAssinaturaTest : public AssinaturasTest, public ::testing::WithParamInterface<CasoEntidade> {};

TEST_P(VerificaAssinaturaTest, ImportsTheDocumentAndNarrowsItToTheEntity) {
    const CasoEntidade& caso = GetParam();
    DepositaFixture();

    EXPECT_TRUE(VerificaAssinatura(store_, cds_, pasta_.string(), caso.codEmp));

    // Both checks are needed: the first alone would also pass if the import deleted the file.
    EXPECT_FALSE(fs::exists(pasta_ / kNomeXmlAssinatura));
    EXPECT_TRUE(fs::exists(pasta_ / (std::string("_IMPORTADO_") + kNomeXmlAssinatura)));
    // The text is compared exactly, with its leading space and quotes: code 0002 must give "
    // COD_EMPRESA = '2'".
    EXPECT_EQ(cds_.filter(), std::string(" COD_EMPRESA = '") + caso.codigoFiltrado + "'");
    EXPECT_TRUE(cds_.filtered());
    ASSERT_EQ(cds_.recordCount(), caso.registros);
    EXPECT_EQ(RegioesVisiveis(cds_), caso.regioes);
}

// Codes 1 and 0 both leave one record but expect different flags, so a filter that lands on the
// wrong record is caught by the regions.
INSTANTIATE_TEST_SUITE_P(
    Entidades, VerificaAssinaturaTest,
    ::testing::Values(CasoEntidade{"1", "1", 1, {true, false, true}},
                      CasoEntidade{"0", "0", 1, {true, true, false}},
                      // Leading zeros are dropped; the record shows no block.
                      CasoEntidade{"0002", "2", 1, {false, false, false}},
                      // An entity without a record still binds: no block shows.
                      CasoEntidade{"7", "7", 0, {false, false, false}}));

TEST_F(AssinaturasTest, TheFilteredRecordCarriesTheEntitysSignatories) {
    DepositaFixture();
    ASSERT_TRUE(VerificaAssinatura(store_, cds_, pasta_.string(), "1"));

    cds_.first();
    EXPECT_EQ(cds_.fieldByName("NOME_ESQUERDA").asString(), "MARIA APARECIDA DOS SANTOS");
    EXPECT_EQ(cds_.fieldByName("NOME_DIREITA").asString(), "LÚCIA HELENA D'ÁVILA");
    EXPECT_EQ(cds_.fieldByName("CPF_DIREITA").asString(), "444.555.666-77");
    EXPECT_EQ(cds_.fieldByName("TIPO_DIREITA").asInteger(), 3);
}

// With neither a file nor a stored document the call still succeeds and opens the dataset with its
// fields and no records.
TEST_F(AssinaturasTest, FirstUseWithoutADocumentGivesAnEmptySignatureDataset) {
    EXPECT_TRUE(VerificaAssinatura(store_, cds_, pasta_.string(), "1"));

    ASSERT_TRUE(cds_.active());
    EXPECT_EQ(cds_.fieldDefs().size(), CamposAssinatura().size());
    EXPECT_TRUE(cds_.isEmpty());
    EXPECT_FALSE(RegioesVisiveis(cds_).alguma());
}

// Unlike entity 7, which has no record and still returns true, a code that is empty or just spaces
// returns false.
TEST_F(AssinaturasTest, ABlankEntityCodeBindsNoSignature) {
    DepositaFixture();
    for (const char* codigo : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + codigo + "'");
        EXPECT_FALSE(VerificaAssinatura(store_, cds_, pasta_.string(), codigo));
    }
}

// No document is deposited, so the code alone has to raise the error.
TEST_F(AssinaturasTest, ANonNumericEntityCodeIsAConversionError) {
    EXPECT_THROW(VerificaAssinatura(store_, cds_, pasta_.string(), "A1"), ConversionError);
}

TEST_F(AssinaturasTest, EachCallReloadsTheStoredDocument) {
    DepositaFixture();
    ASSERT_TRUE(VerificaAssinatura(store_, cds_, pasta_.string(), "1"));
    // Dropping the filter and the records leaves nothing in memory to find entity 0 in, so the
    // second call can pass only by loading again.
    cds_.setFiltered(false);
    cds_.emptyDataSet();

    ASSERT_TRUE(VerificaAssinatura(store_, cds_, pasta_.string(), "0"));
    EXPECT_EQ(RegioesVisiveis(cds_), (RegioesAssinatura{true, true, false}));
}

}  // namespace
}  // namespace vestrana
