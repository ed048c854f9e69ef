// The printed Quadro 6, "Aplicação dos Recursos Próprios em Ensino": the tax
// revenue and the 25 % minimum side by side, then the own-resource expense
// table whose group headings carry the group totals.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_despesa.h"
#include "reports/leiautes/leiautes_quadros.h"
#include "reports/leiautes/receitas_lado_a_lado.h"

namespace vestrana {

namespace {

using namespace report;

// The revenue side prints every amount without a sign: the retention lowers
// "Receitas Líquidas" yet shows unsigned.
const std::vector<ColunaValor> kColunasReceita = ColunasReceita(kMascaraSemSinal);

// The groups whose rows have no appropriation.
const auto kSemDotacao = CampoEntre("GRUPO", {"DEDUÇÕES", "DESPESAS LÍQUIDAS"});

// The appropriation pair (the first two columns) prints only in the groups
// that have it.
void semDotacaoOnde(const std::vector<TextElement*>& colunas) {
    for (std::size_t i = 0; i < 2; ++i) colunas[i]->printWhen = [](const Row& linha) { return !kSemDotacao(linha); };
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro& dataSets) {
    const double largura = relatorio.page.bodyWidth();
    BandSet& corpo = relatorio.body;
    const std::vector<ColunaValor> despesa = ColunasDespesa();

    Group& quadro = corpo.addGroup("QUADRO");
    Subreport& receitas = quadro.header.subreport({0, 0, kLarguraReceitas, 1}, dataSets["cdsQ6A"]);
    Group& grupoReceitas = ReceitasPorGrupo(receitas, kColunasReceita);
    // The three revenue lines get a subtotal, the retention line none.
    Group& subgrupoReceitas = receitas.bands.addGroup("SUBGRUPO");
    subgrupoReceitas.footer.printWhen = CampoEntre("SUBGRUPO", {"RECEITAS"});
    TotalDaReceita(subgrupoReceitas.footer, "Subtotal", kColunasReceita);
    TotalDaReceita(grupoReceitas.footer, "Receitas Líquidas", kColunasReceita);
    Subreport& minimo = quadro.header.subreport({kInicioDireita, 0, largura - kInicioDireita, 1}, dataSets["cdsQ6B"]);
    Group& grupoMinimo = ValoresLegendados(minimo);
    grupoMinimo.footer.height = 4.5;
    grupoMinimo.footer.label({0, 0.3, minimo.box.width, kAlturaTexto}, "TOTAL (25%)", Negrito(8));
    quadro.header.height = CabecalhoDespesa(quadro.header, 3, largura, "DESPESAS PRÓPRIAS EM EDUCAÇÃO");
    TitulosNaContinuacao(quadro, largura);

    // The group's totals print above its rows.
    Group& grupo = GrupoDespesa(corpo, largura);
    grupo.header.height = 9.4;
    grupo.header.label({0, 5.2, kLarguraTituloDespesa, kAlturaTexto}, "TOTAL", Negrito(8));
    semDotacaoOnde(SomasDaLinha(grupo.header, despesa, 5.2, Negrito(8)));

    Group& subgrupo = corpo.addGroup("SUBGRUPO");
    subgrupo.header.printWhen = [](const Row& linha) {
        return CampoForaDe("GRUPO", {"DESPESAS LÍQUIDAS", "DESPESAS TOTAIS"})(linha) &&
               !Aparado(linha, "SUBGRUPO").empty();
    };
    subgrupo.header.height = 4.4;
    subgrupo.header.text({0, 0.3, kLarguraTituloDespesa, kAlturaTexto}, "SUBGRUPO", {.size = 8});
    semDotacaoOnde(SomasDaLinha(subgrupo.header, despesa, 0.3, Negrito(8)));

    // The retained-FUNDEB row shows its values in its subgroup heading.
    corpo.detail.printWhen = CampoForaDe("SUBGRUPO", {"FUNDEB RETIDO E NÃO APLICADO NO RETORNO"});
    semDotacaoOnde(LinhaDespesa(corpo.detail));
    corpo.detail.height = 4.4;
    corpo.detail.hline(0, 4.2, largura, 0.25);
}

const LeiauteQuadro kLeiaute{
    "6",
    "cdsQ6C",
    {{"Anexo VI", "Aplicação dos Recursos Próprios em Ensino", ""},
     "Aplicação dos Recursos Próprios em Ensino  -  (Layout de acordo com Quadro 6 - AUDESP)",
     Orientation::Landscape,
     true},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino6() { return kLeiaute; }

}  // namespace vestrana
