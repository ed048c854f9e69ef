// An origin tree read in the accountant's words, on the demo's year: the row
// chosen by its printed title, a short tree without statements or internal
// names, postings grouped; and the row keys that hold commas.
#include "quadros/origem/leitura_contador.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "quadros/calcula_quadro.h"
#include "quadros/origem/linha_escolhida.h"
#include "quadros/origem/relato_origem.h"
#include "support/banco_demo.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(ChaveLinhaTest, ACommaBelongsToTheValueUnlessAFieldFollowsIt) {
    struct Caso {
        std::string texto;
        ChaveLinha chave;
    };
    const Caso casos[] = {
        {"SEQ=4,RECEITA=11125001", {{"SEQ", "4"}, {"RECEITA", "11125001"}}},
        {"TITULO=Aplicação total - art.25, §3º - mínima*", {{"TITULO", "Aplicação total - art.25, §3º - mínima*"}}},
        {"SEQ=21,TITULO=a, b,GRUPO=x", {{"SEQ", "21"}, {"TITULO", "a, b"}, {"GRUPO", "x"}}},
        {"TITULO=a,b", {{"TITULO", "a,b"}}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(LeChaveLinha(caso.texto), caso.chave) << caso.texto;
    for (const char* invalido : {"SEQ", "=4", ""})
        EXPECT_THROW(LeChaveLinha(invalido), AppError) << invalido;
}

TEST(LeituraDoContadorTest, TheNinetyPercentMinimumOfTheDemosYearReadsInAFewLinesOfWords) {
    test::BancoDemo demo(20000);
    fb::Connection& conexao = demo.conexao();
    const QuadroDefinicao& quadro = BuscaQuadro("8");
    DataSetsDoQuadro dataSets(quadro.dataSets);
    test::ScriptedUi ui;
    {
        const RegistroOrigens registro;
        CalculaQuadro(quadro, Calculo(conexao), ui, {{2026, 1, 1}, {2026, 12, 31}, 0, "2026"}, dataSets);
    }
    // Quadro 8 prints its upper half from one copy per column; the row is in the left one.
    DataSet& cds = dataSets["cdsQ9A1"];
    const ValorEscolhido porTitulo = ValorDasLinhas(cds, {LinhaUnica(cds, LeChaveLinha("TITULO=Aplicação total*"))}, "VALOR");
    const ValorEscolhido inteiro = ValorDasLinhas(
        cds, {LinhaUnica(cds, LeChaveLinha("SEQ=21,TITULO=Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI+VII+VIII+IX+X)"))},
        "VALOR");
    EXPECT_EQ(porTitulo.celula, inteiro.celula);
    EXPECT_THROW(LinhaUnica(cds, LeChaveLinha("SEQ=21")), AppError);  // two rows share it
    ASSERT_TRUE(porTitulo.origem);

    const ArvoreOrigem arvore = MontaArvore(porTitulo.origem, porTitulo.celula, porTitulo.valor, &conexao);
    ASSERT_TRUE(arvore.divergencias.empty()) << arvore.divergencias.front();
    std::ostringstream saida;
    EscreveOrigemTexto(saida, arvore);
    const std::string texto = saida.str();
    EXPECT_LT(std::count(texto.begin(), texto.end(), '\n'), 80) << texto;
    EXPECT_THAT(texto, HasSubstr("«Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI+VII+VIII+IX+X)»"));
    EXPECT_THAT(texto, HasSubstr("Lançamentos das contas 6212…"));
    EXPECT_THAT(texto, HasSubstr("conta 621200000: "));
    for (const char* interno : {"cdsQ", "SEQ ", "ORDEM", "VALOR2", "P.BALCO", "P.DATAE", "NOMRE", "nulo", "VINGRUPO"})
        EXPECT_THAT(texto, Not(HasSubstr(interno))) << interno;

    // Each line shows a value of the tree, and the first the value asked about.
    const std::vector<LinhaLegivel> linhas = LeituraDoContador(arvore);
    ASSERT_FALSE(linhas.empty());
    EXPECT_DOUBLE_EQ(linhas.front().valor, arvore.linhas.front().no->valor);
    for (const LinhaLegivel& linha : linhas) {
        EXPECT_DOUBLE_EQ(linha.valor, arvore.linhas.at(linha.linhaArvore).no->valor) << linha.texto;
        EXPECT_LE(linha.lancamentos.size(), 8u) << linha.texto;
    }
}

}  // namespace
}  // namespace vestrana
