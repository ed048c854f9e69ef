// The layout table against the catalogue: each quadro prints with exactly one
// layout, listed from the layouts' own units, and the windows' texts of a
// row come from that row alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/errors.h"
#include "reports/modulos_relatorio.h"

namespace vestrana {
namespace {

TEST(TabelaLeiautes, EveryCatalogueRowHasOneLayoutInCatalogueOrder) {
    const auto& catalogo = CatalogoQuadros();
    const auto& leiautes = LeiautesQuadros();
    // A layout listed twice, or under a number the catalogue lacks, makes the table longer.
    ASSERT_EQ(leiautes.size(), catalogo.size());
    for (std::size_t i = 0; i < catalogo.size(); ++i) {
        SCOPED_TRACE(catalogo[i].numero);
        EXPECT_EQ(leiautes[i]->numero, catalogo[i].numero);
        EXPECT_EQ(&BuscaLeiaute(catalogo[i].numero), leiautes[i]);
        EXPECT_NE(leiautes[i]->monta, nullptr);
        // The dataset the body runs over is one the quadro fills.
        EXPECT_NE(std::find(catalogo[i].dataSets.begin(), catalogo[i].dataSets.end(), leiautes[i]->principal),
                  catalogo[i].dataSets.end());
    }
}

TEST(TabelaLeiautes, UnknownNumberIsReportedAsSuch) {
    try {
        BuscaLeiaute("9");
        FAIL() << "no error";
    } catch (const AppError& erro) {
        EXPECT_STREQ(erro.what(), "Quadro inexistente: 9. Os quadros são 1, 2, 3, 4, 5, 5.1, 6, 7 e 8.");
    }
}

TEST(TabelaLeiautes, WindowTextsComeFromTheCatalogueRow) {
    struct Caso {
        int indice;
        const char* lista;
        const char* nome;
        const char* sigla;
        const char* titulo;
    };
    const Caso casos[] = {
        {0, "01", "QUADRO 1", "QUADRO 1_ENSINO", "QUADRO 1 - RECEITAS DE IMPOSTOS"},
        {5, "05.1", "QUADRO 5.1", "QUADRO 5.1_ENSINO", "QUADRO 5.1 - DESPESAS COM RECURSOS DO FUNDEF"},
        {8, "08", "QUADRO 8", "QUADRO 8_ENSINO", "QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO"},
    };
    for (const Caso& caso : casos) {
        const QuadroDefinicao* quadro = QuadroDoCatalogo(caso.indice);
        ASSERT_NE(quadro, nullptr);
        EXPECT_EQ(quadro->numeroNaLista(), caso.lista);
        EXPECT_EQ(quadro->nome(), caso.nome);
        EXPECT_EQ(quadro->sigla, caso.sigla);
        EXPECT_EQ(quadro->titulo, caso.titulo);
    }
    EXPECT_EQ(QuadroDoCatalogo(-1), nullptr);
    EXPECT_EQ(QuadroDoCatalogo(static_cast<int>(CatalogoQuadros().size())), nullptr);
}

}  // namespace
}  // namespace vestrana
