// Publication rows in TAB_TRANSP_WEB and their audit rows, on an embedded
// database: insert, republication, take-over of a row without a period, the
// duplicate-key repair, failures that store nothing.
#include "publication/publica_relatorio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/atomic_file.h"
#include "publication_fixture.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::Estacao;
using test::ExportaTexto;
using test::PublicacaoQuadro1;

// GoogleTest builds a new fixture object for each test, so the table rows, generator values and
// dialog messages of one test never reach the next. The station is declared last and therefore
// destroyed first, before the database and the environment it was built from.
class Publicacao : public ::testing::Test {
protected:
    void SetUp() override {
        // Entity 1, year 2026: the values that PublicacaoQuadro1 publishes under.
        test::InsereEntidadePublicadora(db_.connection());
        estacao_ = std::make_unique<Estacao>(db_.params(), db_.folder() + "/", ambiente_);
    }
    // The exporter writes `pdf` unchanged to the path it is handed, so a test can compare the PDF
    // column byte for byte with the text it passed in.
    ResultadoPublicacao publica(const DadosPublicacao& dados, const std::string& pdf) {
        return PublicaRelatorio(estacao_->dm, &estacao_->log, dados, "", ExportaTexto(pdf));
    }
    // Some tests read cells by position, [1] for CODIGO and [11] for PDF, so the column list must
    // keep its order. Sorting by CODIGO makes rows.back() the highest number.
    fb::ResultSet linhas() {
        return db_.connection().query(
            "SELECT PK_TAB_TRANSP_WEB, CODIGO, DB, EXERCICIO, ENTIDADE, GRUPO, SUBGRUPO, RELATORIO, CODIGOREL, ITEM, "
            "PERIODO, PDF FROM TAB_TRANSP_WEB ORDER BY CODIGO");
    }
    // Sorted by key, so in a test that publishes twice row 0 is the audit of the first publication
    // and row 1 that of the second.
    fb::ResultSet auditoria() {
        return db_.connection().query("SELECT USUARIO, CPF, ACAO, TABELA, LOG FROM LOG_DB ORDER BY PK_LOG_DB");
    }

    test::TestDatabase db_;
    FakeEnvironment ambiente_;
    std::unique_ptr<Estacao> estacao_;
};

// On an empty table both numbers start at 1. A publication that succeeds shows the user no
// message.
TEST_F(Publicacao, FirstPublicationInsertsTheRowAndItsAuditText) {
    EXPECT_EQ(publica(PublicacaoQuadro1(), "%PDF primeira"), ResultadoPublicacao::Incluiu);

    const auto rs = linhas();
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.value(0, "PK_TAB_TRANSP_WEB").asInt(), 1);
    EXPECT_EQ(rs.value(0, "CODIGO").asInt(), 1);
    // None of the eight texts in DadosPublicacao carries this value: the publication fills it in
    // itself.
    EXPECT_EQ(rs.value(0, "DB").asInt(), -1);
    EXPECT_EQ(rs.value(0, "ENTIDADE").asString(), "1");
    EXPECT_EQ(rs.value(0, "PERIODO").asString(), test::kPeriodo1);
    EXPECT_EQ(rs.value(0, "PDF").asBytes().data, "%PDF primeira");
    EXPECT_TRUE(estacao_->ui.messages().empty());

    const auto log = auditoria();
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.value(0, "USUARIO").asString(), "MARIA");
    EXPECT_EQ(log.value(0, "ACAO").asString(), "INCLUIU");
    EXPECT_EQ(log.value(0, "TABELA").asString(), "TAB_TRANSP_WEB");
    // The whole text is compared, so column order, blank lines and CRLF endings all count. Every
    // column that linhas() reads is listed except PDF, whose content stays out of the log.
    EXPECT_EQ(log.value(0, "LOG").asString(),
              " -> New PK: PK_TAB_TRANSP_WEB=1\r\n"
              " -> New UNQ_IXU: CODIGO=1\r\n"
              "\r\n"
              "---[ Registro Incluído ]---\r\n"
              "\r\n"
              "PK_TAB_TRANSP_WEB=1\r\n"
              "CODIGO=1\r\n"
              "DB=-1\r\n"
              "EXERCICIO=2026\r\n"
              "ENTIDADE=1\r\n"
              "GRUPO=PRESTACAO\r\n"
              "SUBGRUPO=RELPRESTACAO\r\n"
              "RELATORIO=QUADRO 1 - RECEITAS DE IMPOSTOS\r\n"
              "CODIGOREL=QUADRO 1_ENSINO\r\n"
              "ITEM=Anexos do Ensino - Audesp\r\n"
              "PERIODO=1 - Janeiro - Fevereiro - Março\r\n");
}

// The title is not part of what identifies a publication: with a new title and all else equal, the
// existing row is edited and its PDF replaced.
TEST_F(Publicacao, RepublishingEditsTheSameRow) {
    ASSERT_EQ(publica(PublicacaoQuadro1(), "%PDF primeira"), ResultadoPublicacao::Incluiu);
    auto dados = PublicacaoQuadro1();
    dados.titulo = "QUADRO 1 - TÍTULO NOVO";
    EXPECT_EQ(publica(dados, "%PDF segunda"), ResultadoPublicacao::Alterou);

    const auto rs = linhas();
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.value(0, "PDF").asBytes().data, "%PDF segunda");
    EXPECT_EQ(rs.value(0, "RELATORIO").asString(), "QUADRO 1 - TÍTULO NOVO");

    const auto log = auditoria();
    ASSERT_EQ(log.rows.size(), 2u);
    EXPECT_EQ(log.value(1, "ACAO").asString(), "ALTEROU");
    // An edit logs the fields that changed and leaves out the others. The PDF changed here as well
    // and still has no line.
    EXPECT_EQ(log.value(1, "LOG").asString(),
              "Old PK: PK_TAB_TRANSP_WEB=1\r\n"
              "Old UNQ_IXU: CODIGO=1\r\n"
              "\r\n"
              "---[ Campo(s) Alterado(s) ]---\r\n"
              "\r\n"
              "RELATORIO -> Old=QUADRO 1 - RECEITAS DE IMPOSTOS -> New=QUADRO 1 - TÍTULO NOVO\r\n");
}

// PERIODO and CODIGOREL both belong to the row's identity. The second publication differs from the
// first only in the period, the third only in the report code, and each adds a row: 1 + 1 + 1 = 3.
TEST_F(Publicacao, OtherQuarterOrQuadroGetsItsOwnRow) {
    ASSERT_EQ(publica(PublicacaoQuadro1(), "a"), ResultadoPublicacao::Incluiu);
    EXPECT_EQ(publica(PublicacaoQuadro1("2 - Abril - Maio - Junho"), "b"), ResultadoPublicacao::Incluiu);
    auto quadro2 = PublicacaoQuadro1();
    quadro2.codigoRel = "QUADRO 2_ENSINO";
    EXPECT_EQ(publica(quadro2, "c"), ResultadoPublicacao::Incluiu);
    EXPECT_EQ(linhas().rows.size(), 3u);
}

TEST_F(Publicacao, RowWithoutPeriodIsTakenOver) {
    // The seeded row agrees with PublicacaoQuadro1 in year, entity, group, subgroup and report
    // code. RELATORIO differs, and PERIODO, ITEM and DB are null.
    db_.exec(
        "INSERT INTO TAB_TRANSP_WEB (PK_TAB_TRANSP_WEB, CODIGO, EXERCICIO, ENTIDADE, GRUPO, SUBGRUPO, RELATORIO, "
        "CODIGOREL) VALUES (7, 7, '2026', '1', 'PRESTACAO', 'RELPRESTACAO', 'ANTIGO', 'QUADRO 1_ENSINO')");
    EXPECT_EQ(publica(PublicacaoQuadro1(), "%PDF"), ResultadoPublicacao::Alterou);

    const auto rs = linhas();
    ASSERT_EQ(rs.rows.size(), 1u);
    // The row keeps its own number 7; a new row would have been a second one with a number from
    // the generator.
    EXPECT_EQ(rs.value(0, "CODIGO").asInt(), 7);
    EXPECT_EQ(rs.value(0, "PERIODO").asString(), test::kPeriodo1);
    // A null old value is written as "Em branco". DB was null in the seeded row too but has no
    // line, so the take-over logs no change to it.
    EXPECT_EQ(auditoria().value(0, "LOG").asString(),
              "Old PK: PK_TAB_TRANSP_WEB=7\r\n"
              "Old UNQ_IXU: CODIGO=7\r\n"
              "\r\n"
              "---[ Campo(s) Alterado(s) ]---\r\n"
              "\r\n"
              "RELATORIO -> Old=ANTIGO -> New=QUADRO 1 - RECEITAS DE IMPOSTOS\r\n"
              "ITEM -> Old=Em branco -> New=Anexos do Ensino - Audesp\r\n"
              "PERIODO -> Old=Em branco -> New=1 - Janeiro - Fevereiro - Março\r\n");
}

TEST_F(Publicacao, AFullDiskIsToldAsSuch) {
    // The handler is called directly with the database's error text, so no publication runs here:
    // the wording shown depends on that text alone.
    DSTABWEBReconcileError(estacao_->dm, "I/O error during \"write\" operation\n-No space left on device");
    const auto& mensagens = estacao_->ui.messages();
    ASSERT_FALSE(mensagens.empty());
    // rfind with position 0 can match only at the start, so this is a "starts with" test. Whatever
    // follows the two carriage returns is left open.
    EXPECT_EQ(mensagens[0].text.rfind("Atenção: O disco do banco de dados está cheio: a publicação não foi gravada. "
                                      "Libere espaço no disco do servidor e publique de novo.\r\r",
                                      0),
              0u)
        << mensagens[0].text;
}

TEST_F(Publicacao, DuplicateNumberRepairsTheGeneratorAndStoresNothing) {
    // Rows copied in from elsewhere, numbered past the generator.
    for (int codigo = 1; codigo <= 3; ++codigo)
        db_.exec("INSERT INTO TAB_TRANSP_WEB (PK_TAB_TRANSP_WEB, CODIGO, CODIGOREL) VALUES (?, ?, 'OUTRO')",
                 {codigo + 100, codigo});
    EXPECT_EQ(publica(PublicacaoQuadro1(), "%PDF"), ResultadoPublicacao::Falhou);

    const auto& mensagens = estacao_->ui.messages();
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[0].text.rfind("Atenção: O número que o sistema deu a esta publicação já existe no Portal da "
                                      "Transparência: o gerador GEN_TAB_TRANSP_WEB_ID ficou atrás das linhas da tabela "
                                      "TAB_TRANSP_WEB. Nada foi gravado.\r\r",
                                      0),
              0u)
        << mensagens[0].text;
    // The database's own error stays in the message, between the explanation and the closing line,
    // so support can still see which constraint failed.
    EXPECT_NE(mensagens[0].text.find("UNIQUE KEY"), std::string::npos);
    EXPECT_TRUE(mensagens[0].text.ends_with("\r\rOperação Cancelada !!!")) << mensagens[0].text;
    // The repair is reported in a second dialog, and the user has to print again: the failed
    // publication is not retried by itself.
    EXPECT_EQ(mensagens[1].text, "O sistema tentou corrigir o problema! Tente imprimir o relatório novamente!");
    EXPECT_EQ(mensagens[1].type, DialogType::Warning);
    EXPECT_EQ(linhas().rows.size(), 3u);
    // The audit row goes the same way as the refused publication, so the log never tells of a row
    // that was not stored.
    EXPECT_TRUE(auditoria().empty());

    // Printing again, as the message asks, now works.
    EXPECT_EQ(publica(PublicacaoQuadro1(), "%PDF"), ResultadoPublicacao::Incluiu);
    // Position 1 is CODIGO. The highest seeded number is 3, so the repaired generator hands out 4.
    EXPECT_EQ(linhas().rows.back()[1].asInt(), 4);
}

TEST_F(Publicacao, ReportThatProducesNoPdfStoresNothing) {
    std::string caminho;
    // This exporter returns normally without writing anything. The path it was given already
    // exists by then, so success cannot be judged by the file merely being there. The path is kept
    // for the removal check below.
    const ExportadorPDF semArquivo = [&](const std::string& arquivo) { caminho = arquivo; };
    EXPECT_EQ(PublicaRelatorio(estacao_->dm, &estacao_->log, PublicacaoQuadro1(), "", semArquivo),
              ResultadoPublicacao::Falhou);
    ASSERT_EQ(estacao_->ui.messages().size(), 1u);
    EXPECT_EQ(estacao_->ui.messages()[0].text.rfind("O seguinte erro ocorreu:O relatório não foi gerado em PDF", 0), 0u)
        << estacao_->ui.messages()[0].text;
    // Without this check an exporter that was never called would leave the path empty, and the
    // next expectation would pass for nothing.
    EXPECT_FALSE(caminho.empty());
    EXPECT_FALSE(std::filesystem::exists(caminho)) << "the temporary file is removed on failure too";

    // An exception from the exporter does not leave PublicaRelatorio: it becomes the result
    // Falhou, and its text ends up in the dialog.
    const ExportadorPDF falha = [](const std::string&) { throw AppError("impressora indisponível"); };
    EXPECT_EQ(PublicaRelatorio(estacao_->dm, &estacao_->log, PublicacaoQuadro1(), "", falha),
              ResultadoPublicacao::Falhou);
    // Messages pile up on the same station, so back() is the one from this second failure. The
    // message is checked in two pieces because the path of the temporary folder stands between
    // them.
    EXPECT_EQ(estacao_->ui.messages().back().text.rfind("O seguinte erro ocorreu:Relatório não publicado: o PDF não "
                                                         "pôde ser gerado na pasta temporária ", 0),
              0u)
        << estacao_->ui.messages().back().text;
    EXPECT_NE(estacao_->ui.messages().back().text.find("Verifique se há espaço livre no disco e publique de novo.\n"
                                                       "impressora indisponível"),
              std::string::npos);
    EXPECT_TRUE(linhas().empty());
}

// Private from creation to removal: written by the report's own writer,
// which replaces the file, it stays 0600 in a folder of the user's alone.
TEST_F(Publicacao, TemporaryPdfStaysPrivateToTheEndAndIsRemoved) {
    std::string caminho;
    mode_t antes = 0, depois = 0, pasta = 0;
    const ExportadorPDF exporta = [&](const std::string& arquivo) {
        caminho = arquivo;
        struct stat info {};
        // Inside a lambda a failed ASSERT returns from the lambda only, and the test itself goes
        // on. The modes then keep their initial 0 and fail the comparisons below.
        ASSERT_EQ(stat(arquivo.c_str(), &info), 0) << "the file exists before the report writes it";
        // The mask drops the file type and keeps the permission and special bits: a regular file's
        // 0100600 becomes 0600.
        antes = info.st_mode & 07777;
        // The atomic write puts another file in place of the first one, so the mode has to be read
        // again afterwards.
        WriteFileAtomically(arquivo, "%PDF-1.4 relatório");
        ASSERT_EQ(stat(arquivo.c_str(), &info), 0);
        depois = info.st_mode & 07777;
        ASSERT_EQ(stat(std::filesystem::path(arquivo).parent_path().c_str(), &info), 0);
        pasta = info.st_mode & 07777;
    };
    ASSERT_EQ(PublicaRelatorio(estacao_->dm, &estacao_->log, PublicacaoQuadro1(), "", exporta),
              ResultadoPublicacao::Incluiu);
    EXPECT_EQ(antes, 0600u);
    EXPECT_EQ(depois, 0600u);
    EXPECT_EQ(pasta, 0700u);
    EXPECT_EQ(std::filesystem::path(caminho).filename(), "QUADRO 1_ENSINO.PDF");
    // Two levels up is the system's temporary directory: the PDF sits in a folder of its own, and
    // that folder is removed along with the file.
    EXPECT_EQ(std::filesystem::path(caminho).parent_path().parent_path(), std::filesystem::temp_directory_path());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(caminho).parent_path()));
    EXPECT_EQ(linhas().rows.at(0)[11].asBytes().data, "%PDF-1.4 relatório");
}

// Sized columns: the audit cuts the program's path as the design cuts the
// user name; a classification value longer than its column is refused.
TEST_F(Publicacao, LongTextsAreCutInTheAuditAndRefusedInThePublicationRow) {
    // 5 + 300 + 9 = 314 characters, beyond the 255 that the audit keeps. The path is set before
    // the second station is built, so its log module sees it from the start.
    ambiente_.exePath = "/opt/" + std::string(300, 'p') + "/vestrana";
    Estacao estacao(db_.params(), db_.folder() + "/", ambiente_);
    // 300 characters, with the two-byte É last. The cut at 255 falls before it, leaving only the
    // letter U.
    estacao.dm.sessao.usuario = std::string(299, 'U') + "É";
    ASSERT_EQ(PublicaRelatorio(estacao.dm, &estacao.log, PublicacaoQuadro1(), "", ExportaTexto("%PDF")),
              ResultadoPublicacao::Incluiu)
        << estacao.ui.messages().at(0).text;
    const auto log = db_.connection().query("SELECT CAMINHOARQ, NOMEARQ, USUARIO FROM LOG_DB");
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.rows[0][0].asString(), ambiente_.exePath.substr(0, 255));
    // The file name is taken from the full path. Taken from the shortened one, it would be a run
    // of the letter p.
    EXPECT_EQ(log.rows[0][1].asString(), "vestrana");
    EXPECT_EQ(log.rows[0][2].asString(), std::string(255, 'U'));

    auto dados = PublicacaoQuadro1();
    // Eleven digits for a column of ten. Cutting the value would file the report under another
    // entity, so the publication fails and only the earlier row remains.
    dados.entidade = "12345678901";
    EXPECT_EQ(PublicaRelatorio(estacao.dm, &estacao.log, dados, "", ExportaTexto("%PDF")), ResultadoPublicacao::Falhou);
    ASSERT_EQ(estacao.ui.messages().size(), 1u);
    EXPECT_NE(estacao.ui.messages()[0].text.find("o valor de ENTIDADE (\"12345678901\") tem 11 caracteres, e a coluna "
                                                 "TAB_TRANSP_WEB.ENTIDADE aceita 10"),
              std::string::npos)
        << estacao.ui.messages()[0].text;
    EXPECT_EQ(linhas().rows.size(), 1u);
}

TEST_F(Publicacao, RefusedAuditRowTakesThePublicationWithIt) {
    db_.exec("CREATE EXCEPTION E_SEM_LOG 'log recusado'");
    // Position 1 makes it fire after any BEFORE INSERT trigger at position 0. Every insert into
    // LOG_DB now fails.
    db_.exec("CREATE TRIGGER TBI_LOG_RECUSA FOR LOG_DB ACTIVE BEFORE INSERT POSITION 1 AS BEGIN EXCEPTION E_SEM_LOG; END");
    EXPECT_EQ(publica(PublicacaoQuadro1(), "%PDF"), ResultadoPublicacao::Falhou);
    // The publication row and its audit row stand or fall together: when the audit is refused, the
    // publication is undone as well.
    EXPECT_TRUE(linhas().empty());
    ASSERT_FALSE(estacao_->ui.messages().empty());
    EXPECT_NE(estacao_->ui.messages()[0].text.find("log recusado"), std::string::npos);
}

TEST_F(Publicacao, DatabaseThatLogsByItselfGetsNoModuleAuditRow) {
    // The trigger body is empty, so nothing here writes to LOG_DB on the trigger's behalf. Its
    // presence alone makes the module leave out its audit row.
    db_.exec("CREATE TRIGGER TLOG_CADCLI FOR CADCLI ACTIVE AFTER UPDATE POSITION 0 AS BEGIN END");
    // The station from SetUp was built before the trigger existed, so the test opens another one
    // on the changed database.
    Estacao estacao(db_.params(), db_.folder() + "/", ambiente_);
    EXPECT_EQ(PublicaRelatorio(estacao.dm, &estacao.log, PublicacaoQuadro1(), "", ExportaTexto("%PDF")),
              ResultadoPublicacao::Incluiu);
    EXPECT_EQ(linhas().rows.size(), 1u);
    EXPECT_TRUE(auditoria().empty());
}

}  // namespace
}  // namespace vestrana
