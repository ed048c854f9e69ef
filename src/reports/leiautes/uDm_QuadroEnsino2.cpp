// The printed Quadro 2, "Relatório das Receitas Vinculadas de Educação": the
// linked revenues other than the FUNDEB and the FUNDEB revenues, each block
// with its source-group and binding-code sums ahead of their rows, then the
// report total and the federal complementation of the FUNDEB.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_relatorio.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

const std::vector<ColunaValor> kColunas{
    {183, 28, "PREV_INICIAL", {"Previsão Inicial", "do Exercício"}},
    {213, 28, "PREV_ATUAL", {"Previsão Atualizada", "do Exercício"}},
    {241, 28, "ACUMULADO", {"Arrecadação", "até o Período"}},
};
// The federal complementation's columns (the forecasts do not print).
const std::vector<ColunaValor> kColunasComplementacao{
    {150, 40, "ACUMULADO", {"Transferências", "Recebidas"}},
    {200, 45, "ACUMULADOF", {"Receitas de Aplicações", "Financeiras"}},
};

void cabecalhoDoBloco(Band& cabecalho, double largura) {
    const TextStyle titulo = Negrito(8, Align::Center);
    TitulosDeColuna(cabecalho, {{14, 14, "Fonte", "Recurso"}, {28, 16, "Cód.", "Aplic."}}, 0.5, titulo);
    cabecalho.label({46, 4.3, 130, kAlturaTexto}, "Classificação Econômica da Receita", Negrito(8));
    CabecasDasColunas(cabecalho, kColunas, 0.5, Negrito(8, Align::Right));
    cabecalho.hline(0, 8.6, largura, 0.75);
    cabecalho.label({0, 9.2, largura, 4.2}, "", Negrito(9, Align::Center)).captionOf = [](const Row& linha) {
        return linha.value("QUADRO").asInt() == 1 ? "RECEITAS VINCULADAS (EXCETO FUNDEB)" : "FUNDEB";
    };
    cabecalho.hline(0, 13.6, largura, 0.75);
    cabecalho.height = 14;
}

// The federal complementation of the FUNDEB, by kind: what was received as
// transfer and what was earned investing it.
void complementacao(Subreport& sub) {
    const double largura = sub.box.width;
    Band& titulo = sub.bands.title;
    const double y = TituloEntreRegras(titulo, 0, largura, "Receitas da Complementação do Fundeb (*)", 12);
    CabecasDasColunas(titulo, kColunasComplementacao, y + 0.5, Negrito(8, Align::Right));
    titulo.hline(0, y + 8.6, largura, 0.5);
    titulo.height = y + 9;
    sub.bands.detail.height = 4.4;
    sub.bands.detail.text({0, 0.3, 140, 4.2}, "TITULO", Negrito(9));
    ValoresDaLinha(sub.bands.detail, kColunasComplementacao, 0.3, {.size = 8});
    sub.bands.summary.height = 5;
    sub.bands.summary.label({0, 1, largura, kAlturaTexto},
                            "(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima.", {.size = 8});
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro& dataSets) {
    const double largura = relatorio.page.bodyWidth();
    BandSet& corpo = relatorio.body;

    Group& bloco = corpo.addGroup("QUADRO");
    cabecalhoDoBloco(bloco.header, largura);
    cabecalhoDoBloco(bloco.continuation, largura);

    Group& fonte = corpo.addGroup("FONGRUPO");
    fonte.header.height = 4.2;
    SomasDaLinha(fonte.header, kColunas, 0.2, Negrito(8));

    corpo.addGroup("VINGRUPO");  // breaks only

    Group& vinculo = corpo.addGroup("VINCODIGO");
    vinculo.header.height = 4.2;
    TextosDaLinha(vinculo.header, {{28, 9, "VINGRUPO"}, {37, 9, "VINCODIGO"}, {46, 135, "VINCODIGONOME"}}, 0.2,
                  Negrito(8));
    SomasDaLinha(vinculo.header, kColunas, 0.2, Negrito(8));

    Band& detalhe = corpo.detail;
    detalhe.height = 4;
    const TextStyle normal{.size = 8};
    // Ten-digit codes take 16 mm before their dash; long names wrap.
    TextosDaLinha(detalhe, {{21, 7, "FONGRUPO"}, {28, 9, "VINGRUPO"}, {37, 9, "VINCODIGO"}, {46, 16, "CODRE"}}, 0.2,
                  normal);
    TextosDaLinha(detalhe, {{64, 118, "NOMRE"}}, 0.2, QuebraLinhas(normal));
    detalhe.label({62.2, 0.2, 1.8, kAlturaTexto}, "-", normal);
    ValoresDaLinha(detalhe, kColunas, 0.2, normal);

    TotalDasColunas(bloco.footer, kColunas,
                    {.legenda = "SUBTOTAL DAS RECEITAS", .xLegenda = 46, .larguraLegenda = 130,
                     .larguraRegra = largura, .pesoRegra = 0.5});

    Band& sumario = corpo.summary;
    TotalDasColunas(sumario, kColunas,
                    {.legenda = "TOTAL:", .xLegenda = 46, .larguraLegenda = 130, .larguraRegra = largura,
                     .yRegra = 0.5, .yTexto = 1});
    sumario.height = 8;
    complementacao(sumario.subreport({0, 6, largura, 1}, dataSets["cdsFundeb"]));
}

const LeiauteQuadro kLeiaute{
    "2",
    "cdsQ2",
    {{"Anexo II", "Relatório das Receitas Vinculadas de Educação", ""},
     "Receitas Vinculadas de Educação  -  (Layout de acordo com Quadro 2 - AUDESP)"},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino2() { return kLeiaute; }

}  // namespace vestrana
