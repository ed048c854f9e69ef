// The pieces of the audit text: value formatting by type, the key lines, the
// field lines of each kind of change.
#include "logging/auditoria_alteracao.h"

#include <gtest/gtest.h>

#include "data/BaseDados.h"
#include "logging/Dados_Log.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using fb::ColumnKind;

// Builds the audit text from its smallest part upwards: one value, then the key line, then the
// whole text for a table, and last the row stored in LOG_DB. Changes are lists of CampoAlteracao
// with a name, a column kind, an old value and an optional new one. In the new value std::nullopt
// means that nothing was set, while a null Variant means that the field was emptied; the later
// tests depend on that difference.
TEST(AuditoriaValor, FormatsEachType) {
    // Currency counts ten-thousandths, so 12345678 is 1234.5678 and rounds to 1234.57. 1234567.125
    // is exact in binary and must give .13, so a half rounds away from zero, not to the even
    // digit. An absent value, a null and an empty string all read the same.
    const struct {
        ColumnKind tipo;
        std::optional<Variant> valor;
        const char* texto;
    } casos[] = {
        {ColumnKind::Text, std::nullopt, "Em branco"},
        {ColumnKind::Text, Variant(), "Em branco"},
        {ColumnKind::Text, Variant(""), "Em branco"},
        {ColumnKind::Text, Variant("Março"), "Março"},
        {ColumnKind::TextBlob, Variant("linha"), "linha"},
        {ColumnKind::Integer, Variant(42), "42"},
        {ColumnKind::BigInt, Variant(-7), "-7"},
        {ColumnKind::SmallInt, Variant(0), "0"},
        {ColumnKind::Boolean, Variant(true), "True"},
        {ColumnKind::Boolean, Variant(false), "False"},
        {ColumnKind::Numeric, Variant(Currency{12345678}), "1234.57"},
        {ColumnKind::Double, Variant(-0.5), "-0.50"},
        {ColumnKind::Double, Variant(1234567.125), "1234567.13"},
        {ColumnKind::Date, Variant(Date{2026, 3, 9}), "09/03/2026"},
        {ColumnKind::Time, Variant(DateTime{Date{2026, 1, 1}, 7, 5, 3}), "07:05:03"},
        {ColumnKind::Timestamp, Variant(DateTime{Date{2026, 12, 31}, 23, 59, 58}), "31/12/2026 23:59:58"},
    };
    for (const auto& caso : casos) EXPECT_EQ(FormataValorLog(caso.tipo, caso.valor), caso.texto) << caso.texto;
}

// ID goes from 5 to whatever the caller passes, DB always from 2 to 3.
std::vector<CampoAlteracao> Chave(std::optional<Variant> novoId) {
    return {{"ID", ColumnKind::Integer, Variant(5), novoId}, {"DB", ColumnKind::Integer, Variant(2), Variant(3)}};
}

TEST(AuditoriaChave, LinesByKindOfChange) {
    const std::vector<std::string> chave = {"ID", "DB"};
    // An inclusion has no old part, but the arrow and its leading space stay.
    EXPECT_EQ(ChaveLog(chave, "PK", TipoAtualizacao::Inclusao, Chave(Variant(9))), " -> New PK: ID=9 DB=3");
    EXPECT_EQ(ChaveLog(chave, "PK", TipoAtualizacao::Alteracao, Chave(Variant(9))), "Old PK: ID=5 DB=2 -> New PK: ID=9 DB=3");
    // Without a new ID the New part is dropped, even though DB carries a 3.
    EXPECT_EQ(ChaveLog(chave, "PK", TipoAtualizacao::Alteracao, Chave(std::nullopt)), "Old PK: ID=5 DB=2") << "an unchanged key";
    EXPECT_EQ(ChaveLog(chave, "UNQ_IXU", TipoAtualizacao::Exclusao, Chave(Variant(9))), "Old UNQ_IXU: ID=5 DB=2");
    // Key columns the change lacks read -1.
    EXPECT_EQ(ChaveLog({"X", "ID"}, "PK", TipoAtualizacao::Alteracao, Chave(Variant(9))), "Old PK: X=-1 ID=5 -> New PK: X=-1 ID=-1");
}

class AuditoriaTexto : public ::testing::Test {
protected:
    AuditoriaTexto() : dm_(db_.params(), db_.folder() + "/", ui_), log_(dm_, ambiente_) {}

    // Members are built in this order whatever the initialiser list says. dm_ needs db_ and ui_,
    // and log_ needs dm_ and ambiente_, so moving either one up would use objects not yet built.
    test::TestDatabase db_;
    test::ScriptedUi ui_;
    FakeEnvironment ambiente_;
    Tdm dm_;
    TdmLog log_;
};

TEST_F(AuditoriaTexto, DeletionAndEmptiedFieldsAndByteBlobs) {
    // The list does not mark its keys; the key lines depend on the table name. The two key fields
    // have no new value, so they give no New part and no field line. ITEM becomes null and PERIODO
    // an empty string, and both count as emptied. The byte blob is left out although it changed.
    const std::vector<CampoAlteracao> campos = {
        {"PK_TAB_TRANSP_WEB", ColumnKind::BigInt, Variant(3), std::nullopt},
        {"CODIGO", ColumnKind::Integer, Variant(3), std::nullopt},
        {"ITEM", ColumnKind::Text, Variant("antigo"), Variant()},
        {"PERIODO", ColumnKind::Text, Variant(), Variant("")},
        {"PDF", ColumnKind::Blob, Variant(Bytes{"%PDF"}), Variant(Bytes{"%PDF2"})},
    };
    EXPECT_EQ(MontaTextoAuditoria(log_, "TAB_TRANSP_WEB", TipoAtualizacao::Alteracao, campos).log,
              "Old PK: PK_TAB_TRANSP_WEB=3\r\n"
              "Old UNQ_IXU: CODIGO=3\r\n"
              "\r\n"
              "---[ Campo(s) Alterado(s) ]---\r\n"
              "\r\n"
              "ITEM -> Old=antigo -> New=Apagou\r\n"
              "PERIODO -> Old=Em branco -> New=Apagou\r\n");
    // The lower-case table name must find the same keys. A deletion lists old values, so PERIODO,
    // which had none, is missing here.
    const auto exclusao = MontaTextoAuditoria(log_, "tab_transp_web", TipoAtualizacao::Exclusao, campos);
    EXPECT_EQ(exclusao.acao, "EXCLUIU");
    EXPECT_EQ(exclusao.log,
              "Old PK: PK_TAB_TRANSP_WEB=3\r\n"
              "Old UNQ_IXU: CODIGO=3\r\n"
              "\r\n"
              "---[ Registro Excluído ]---\r\n"
              "\r\n"
              "PK_TAB_TRANSP_WEB=3\r\n"
              "CODIGO=3\r\n"
              "ITEM=antigo\r\n");
}

TEST_F(AuditoriaTexto, TableWithoutPrimaryKeyAndOtherKinds) {
    const std::vector<CampoAlteracao> campos = {{"MOSTRA", ColumnKind::Text, Variant(), Variant("S")}};
    // The notice takes the place of the key lines, and the field lines still follow.
    EXPECT_EQ(MontaTextoAuditoria(log_, "LOGO", TipoAtualizacao::Inclusao, campos).log,
              "Tabela não existe... Erro no processo de LOG\r\n"
              "\r\n"
              "---[ Registro Incluído ]---\r\n"
              "\r\n"
              "MOSTRA=S\r\n");
    // An execution keeps its action word but has no text, even with fields given.
    const auto outro = MontaTextoAuditoria(log_, "LOGO", TipoAtualizacao::Execucao, campos);
    EXPECT_EQ(outro.acao, "EXECUTOU");
    EXPECT_EQ(outro.log, "");
}

TEST_F(AuditoriaTexto, RowCarriesTheUsersCpfFromTheFirstWrite) {
    db_.exec("INSERT INTO SENHA (NOME, CPF) VALUES ('MARIA', '111.111.111-11')");
    // The name is trimmed but keeps its letter case in the row, while the CPF is still found under
    // the upper-case name. The table name is stored in upper case.
    GravaLogAlteracao(&log_, dm_.Conexao, "  maria  ", "", "tab_transp_web", TipoAtualizacao::Inclusao, {});
    GravaLogAlteracao(nullptr, dm_.Conexao, "maria", "", "TAB_TRANSP_WEB", TipoAtualizacao::Inclusao, {});
    const auto rs = db_.connection().query("SELECT USUARIO, CPF, TABELA, ACAO FROM LOG_DB");
    ASSERT_EQ(rs.rows.size(), 1u) << "without a log module nothing is written";
    EXPECT_EQ(rs.rows[0][0].asString(), "maria");
    EXPECT_EQ(rs.rows[0][1].asString(), "111.111.111-11");
    EXPECT_EQ(rs.rows[0][2].asString(), "TAB_TRANSP_WEB");
    EXPECT_EQ(rs.rows[0][3].asString(), "INCLUIU");
}

}  // namespace
}  // namespace vestrana
