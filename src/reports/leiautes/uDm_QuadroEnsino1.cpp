// The printed Quadro 1: "Receitas de Impostos - Base de Cálculo para
// Aplicação no Ensino", landscape, one page group per block (A and B).
#include "base/funcoes.h"
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_relatorio.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

const std::vector<ColunaValor> kColunas{
    {165, 31, "PREV_INICIAL", {"Previsão Inicial", "do Exercício"}},
    {197, 31, "PREV_ATUAL", {"Previsão Atualizada", "do Exercício"}},
    {230, 31, "ACUMULADO", {"Arrecadação", "até o Período"}},
};

constexpr double kLarguraTitulo = 138;

// Title rows and totals print bold: their text starts within the first ten
// characters; detail rows start after eleven blanks.
bool linhaDeTitulo(const Row& linha) { return !TextoEmBranco(linha.text("TITULO").substr(0, 10)); }

void titulosDeColuna(Band& banda, double largura) {
    banda.height = 10;
    banda.label({0, 3, kLarguraTitulo, 4}, "Discriminação", Negrito(8));
    CabecasDasColunas(banda, kColunas, 1, Negrito(8, Align::Right));
    banda.hline(0, 9.2, largura, 0.75);
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro&) {
    const double largura = relatorio.page.bodyWidth();

    Group& bloco = relatorio.body.addGroup("QUADRO");
    bloco.newPage = true;
    titulosDeColuna(bloco.header, largura);
    titulosDeColuna(bloco.continuation, largura);

    Band& detalhe = relatorio.body.detail;
    detalhe.height = 4.2;
    // A title row never ends a page: it goes with the first row it heads.
    detalhe.keepWithNext = linhaDeTitulo;
    detalhe.text({0, 0.3, kLarguraTitulo, kAlturaTexto}, "TITULO").styleOf = NegritoQuando({.size = 8}, linhaDeTitulo);
    for (TextElement* valor : ValoresDaLinha(detalhe, kColunas, 0.3, {.size = 8}))
        valor->styleOf = NegritoQuando(valor->style, linhaDeTitulo);
}

const LeiauteQuadro kLeiaute{
    "1",
    "cdsQ1",
    {{"Anexo I", "Receitas de Impostos", "Base de Cálculo para Aplicação no Ensino"},
     "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino -  (Layout de acordo com Quadro 1 - AUDESP)"},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino1() { return kLeiaute; }

}  // namespace vestrana
