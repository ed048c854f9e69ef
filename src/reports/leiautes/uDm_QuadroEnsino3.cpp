// The printed Quadro 3, "Despesas com Educação": the budget expenses of
// function 12, one page per block, with block, subfunction, source-group and
// binding-code sums ahead of their rows and alternate rows on a grey band.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_relatorio.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

const std::vector<ColunaValor> kColunas{
    {170, 20, "INICIAL", {"Dotação", "Inicial"}},       {192, 20, "ATUALIZADO", {"Dotação", "Atualizada"}},
    {213, 20, "EMPENHADO", {"Despesa", "Empenhada"}},   {235, 20, "LIQUIDADO", {"Despesa", "Liquidada"}},
    {257, 20, "PAGO", {"Despesa", "Paga"}},
};
constexpr Color kCinza{233, 233, 233};
constexpr double kAlturaCabecalhoPagina = 36;

void titulosDeColuna(Band& cabecalho, double largura) {
    const double y = kAlturaCabecalhoPagina;
    // Bold 8-point heads are wider than the code columns under them: each
    // gets the room of its longest word and a gap from the next.
    TitulosDeColuna(cabecalho,
                    {{1, 10.5, "Função", ""}, {12, 10.5, "Sub", "Função"}, {23, 11.8, "Fonte", "Recurso"},
                     {35.5, 9, "Aplic.", "Cód."}},
                    y, Negrito(8, Align::Center));
    cabecalho.label({46, y + kAlturaTexto, 100, kAlturaTexto}, "Classificação Econômica", Negrito(8));
    CabecasDasColunas(cabecalho, kColunas, y, Negrito(8, Align::Right));
    cabecalho.hline(0, y + 2 * kAlturaTexto + 0.4, largura, 0.75);
    cabecalho.height = y + 2 * kAlturaTexto + 1;
}

// A group heading: its texts in bold at the given positions and the group's
// sums of the five amounts.
void cabecalhoComSomas(Band& cabecalho, const std::vector<ColunaTexto>& campos) {
    cabecalho.height = 4.2;
    TextosDaLinha(cabecalho, campos, 0.2, Negrito(7.5));
    SomasDaLinha(cabecalho, kColunas, 0.2, Negrito(7));
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro&) {
    const double largura = relatorio.page.bodyWidth();
    titulosDeColuna(relatorio.pageHeader, largura);
    BandSet& corpo = relatorio.body;

    Group& bloco = corpo.addGroup("QUADRO");
    bloco.newPage = true;
    cabecalhoComSomas(bloco.header, {{0, 165, "TITULO"}});
    cabecalhoComSomas(corpo.addGroup("SUBFUNCAO").header, {{10, 8, "SUBFUNCAO"}, {21, 140, "FUNCAONOME"}});
    cabecalhoComSomas(corpo.addGroup("FONGRUPO").header, {{19, 8, "FONGRUPO"}, {28, 135, "FONGRUPODESC"}});
    corpo.addGroup("VINGRUPO");  // breaks only
    cabecalhoComSomas(corpo.addGroup("VINCODIGO").header,
                      {{28, 9, "VINGRUPO"}, {37, 9, "VINCODIGO"}, {46, 120, "VINCODIGONOME"}});

    Band& detalhe = corpo.detail;
    detalhe.height = 4;
    detalhe.rect({0, 0, largura, 4}, kCinza).printWhen = [](const Row& linha) { return linha.index() % 2 == 1; };
    const TextStyle normal{.size = 7.5};
    TextosDaLinha(detalhe,
                  {{5, 7, "FUNCAO"}, {12, 9, "SUBFUNCAO"}, {21, 7, "FONGRUPO"}, {28, 9, "VINGRUPO"},
                   {37, 9, "VINCODIGO"}, {66, 103, "NOME"}},
                  0.2, normal);
    detalhe.text({46, 0.2, 18, kAlturaTexto}, "CATEC", {.size = 7});
    detalhe.label({63.5, 0.2, 2.5, kAlturaTexto}, "-", normal);
    ValoresDaLinha(detalhe, kColunas, 0.2, normal);

    TotalDasColunas(corpo.summary, kColunas,
                    {.legenda = "TOTAL:", .xLegenda = 46, .larguraLegenda = 100, .larguraRegra = largura,
                     .yRegra = 0.5, .yTexto = 1, .estiloSomas = Negrito(7)});
}

const LeiauteQuadro kLeiaute{
    "3",
    "cdsQ3",
    {{"Anexo III", "Despesas com Educação",
      "Despesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF e FUNDEB do Exercício e de Exercícios "
      "Anteriores",
      {.size = 9, .italic = true, .align = Align::Center}},
     "Despesas com Educação  -  (Layout de acordo com Quadro 3 - AUDESP)"},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino3() { return kLeiaute; }

}  // namespace vestrana
