// The printed Quadro 5.1, "Aplicações com Recursos do FUNDEF - Saldo de
// Exercícios Anteriores": the resources to apply, the expense table grouped
// by GRUPO and SUBGRUPO, and the pending balance.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_despesa.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

const std::vector<ColunaValor> kValor{{kLarguraTituloDespesa + 2, 27, "VALOR"}};

// TITULO and VALOR in bold, one row per line of the dataset.
void linhasDeValor(Subreport& sub) {
    sub.bands.detail.height = 4.2;
    sub.bands.detail.text({0, 0.3, kLarguraTituloDespesa, kAlturaTexto}, "TITULO", Negrito(8));
    ValoresDaLinha(sub.bands.detail, kValor, 0.3, Negrito(8));
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro& dataSets) {
    const double largura = relatorio.page.bodyWidth();
    BandSet& corpo = relatorio.body;

    Group& quadro = corpo.addGroup("QUADRO");
    Subreport& receitas = quadro.header.subreport({0, 0, largura, 1}, dataSets["cdsQ51A"]);
    receitas.bands.title.height = 5;
    receitas.bands.title.label({0, 0.3, largura, 4}, "RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS", Negrito(9));
    receitas.bands.title.hline(0, 4.5, largura, 0.75);
    linhasDeValor(receitas);
    quadro.header.height = CabecalhoDespesa(quadro.header, 3, largura, "DESPESAS COM RECURSOS DO FUNDEF");
    TitulosNaContinuacao(quadro, largura);
    GrupoDespesa(corpo, largura);

    // Printed for every subgroup, an empty one as an empty heading.
    Group& subgrupo = corpo.addGroup("SUBGRUPO");
    subgrupo.header.height = 4.8;
    subgrupo.header.text({0, 0.3, largura, kAlturaTexto}, "SUBGRUPO", Negrito(8));
    subgrupo.header.hline(0, 4.3, largura, 0.5);

    LinhaDespesa(corpo.detail);

    corpo.summary.height = 4;
    Subreport& saldo = corpo.summary.subreport({0, 1, largura, 1}, dataSets["cdsQ51C"]);
    saldo.bands.title.height = 1;
    saldo.bands.title.hline(0, 0.3, largura, 0.75);
    linhasDeValor(saldo);
}

const LeiauteQuadro kLeiaute{
    "5.1",
    "cdsQ51B",
    {{"Anexo V.1", "Aplicações com Recursos do FUNDEF", "Saldo de Exercícios Anteriores",
      Negrito(10, Align::Center)},
     "Aplicação com Recursos do FUNDEF - Saldo de Exercícios Anteriores  -  (Layout de acordo com Quadro 5.1 - "
     "AUDESP)"},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino51() { return kLeiaute; }

}  // namespace vestrana
