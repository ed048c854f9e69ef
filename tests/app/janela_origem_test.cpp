// The "Origem do valor" window: the tree in the accountant's words, the
// statement only under "Detalhes técnicos", the postings of the chosen sum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/janela_origem.h"
#include "quadros/calcula_quadro.h"
#include "quadros/origem/linha_escolhida.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(JanelaOrigemTest, TheTreeSpeaksTheAccountantsWordsAndKeepsTheStatementForDetalhesTecnicos) {
    test::TestDatabase db;
    test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
    const QuadroDefinicao& quadro = BuscaQuadro("1");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    test::ScriptedUi ui;
    {
        const RegistroOrigens registro;
        CalculaQuadro(quadro, Calculo(db.connection()), ui, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets);
    }
    DataSet& cds = dataSets["cdsQ1"];
    const ValorEscolhido v = ValorDasLinhas(cds, {LinhaUnica(cds, LeChaveLinha("SEQ=4,RECEITA=11125001"))}, "ACUMULADO");
    JanelaOrigem janela(MontaArvore(v.origem, v.celula, v.valor, &db.connection()));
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

}  // namespace
}  // namespace vestrana
