// The "Origem do valor" window: the tree in the accountant's words, the
// statement only under "Detalhes técnicos", the postings of the chosen sum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>

#include <filesystem>

#include "app/janela_origem.h"
#include "base/errors.h"
#include "base/output_target.h"
#include "quadros/calcula_quadro.h"
#include "quadros/origem/linha_escolhida.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The origin of Quadro 1's line 4 (accumulated), as the window shows it.
class JanelaOrigemTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        const RegistroOrigens registro;
        CalculaQuadro(quadro, Calculo(db.connection()), ui, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets);
    }
    ArvoreOrigem arvore() {
        DataSet& cds = dataSets["cdsQ1"];
        const ValorEscolhido v =
            ValorDasLinhas(cds, {LinhaUnica(cds, LeChaveLinha("SEQ=4,RECEITA=11125001"))}, "ACUMULADO");
        return MontaArvore(v.origem, v.celula, v.valor, &db.connection());
    }

    test::TestDatabase db;
    const QuadroDefinicao& quadro = BuscaQuadro("1");
    DataSetsDoQuadro dataSets{quadro.dataSets};
    test::ScriptedUi ui;
};

TEST_F(JanelaOrigemTest, TheTreeSpeaksTheAccountantsWordsAndKeepsTheStatementForDetalhesTecnicos) {
    JanelaOrigem janela(arvore());
    janela.mostraPrimeiraSoma();

    QString arvore;
    for (QTreeWidgetItemIterator item(janela.arvoreVisivel()); *item; ++item) arvore += (*item)->text(0) + "\n";
    EXPECT_THAT(arvore.toStdString(), HasSubstr("Lançamentos das contas 6212…, créditos − débitos"));
    EXPECT_THAT(arvore.toStdString(), HasSubstr("conta 621200000"));
    for (const char* interno : {"P.BALCO", "cdsQ1", "ACUMULADO", "SEQ"})
        EXPECT_THAT(arvore.toStdString(), Not(HasSubstr(interno))) << interno;

    auto* tecnicos = janela.findChild<QGroupBox*>("DetalhesTecnicos");
    ASSERT_NE(tecnicos, nullptr);
    auto* detalhes = tecnicos->findChild<QPlainTextEdit*>();
    ASSERT_NE(detalhes, nullptr);
    EXPECT_FALSE(tecnicos->isChecked());
    EXPECT_TRUE(detalhes->isHidden());
    EXPECT_THAT(detalhes->toPlainText().toStdString(), HasSubstr("P.BALCO"));  // the chosen sum's statement
    tecnicos->setChecked(true);
    EXPECT_FALSE(detalhes->isHidden());

    ASSERT_EQ(janela.lancamentos()->rowCount(), 1);
    EXPECT_EQ(janela.lancamentos()->horizontalHeaderItem(1)->text(), "Conta");
}

// "Exportar CSV..." onto the open database (under another name, as a save
// dialog gives it) or a pipe is refused and leaves them as they were.
TEST_F(JanelaOrigemTest, TheCsvExportNeverReplacesTheOpenDatabaseOrAPipe) {
    JanelaOrigem janela(arvore());
    const std::string atalho = db.folder() + "/origem.csv";
    std::filesystem::create_symlink(db.path(), atalho);
    const std::string fila = db.folder() + "/fila.csv";
    ASSERT_EQ(mkfifo(fila.c_str(), 0600), 0);
    for (const std::string& destino : {atalho, fila})
        EXPECT_THROW(janela.exportaCsv(QString::fromStdString(destino)), AppError) << destino;
    EXPECT_TRUE(IsFirebirdDatabase(db.path()));
    EXPECT_TRUE(std::filesystem::is_symlink(atalho));
    EXPECT_TRUE(std::filesystem::is_fifo(fila));
    EXPECT_EQ(db.connection().query("SELECT COUNT(*) FROM CADCLI").rows.at(0).at(0).asInt(), 1);

    const std::string csv = db.folder() + "/exportado.csv";
    janela.exportaCsv(QString::fromStdString(csv));
    EXPECT_GT(std::filesystem::file_size(csv), 0u);
}

}  // namespace
}  // namespace vestrana
