// The printed Quadro 8, "Quadro Resumo da Aplicação Em Educação": the
// revenues and minimum applications in two columns, then the applications
// by group with committed, liquidated and paid amounts and percentages.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_relatorio.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

constexpr double kLarguraRegra = 255.6;
constexpr double kInicioEsquerda = 18.8;
constexpr double kLarguraEsquerda = 125.7;

const std::vector<ColunaValor> kColunas{
    {86, 30, "EMPENHADO", {"Empenhado"}},  {116, 22, "EMPENHADO_PER", {"%"}, kMascaraPercentual},
    {140, 30, "LIQUIDADO", {"Liquidado"}}, {170, 22, "LIQUIDADO_PER", {"%"}, kMascaraPercentual},
    {194, 30, "PAGO", {"Pago"}},           {224, 22, "PAGO_PER", {"%"}, kMascaraPercentual},
};

// One column of the upper half: GRUPO headings with "Valor", rows of
// TITULO and VALOR (already formatted by the generator), a rule after each group.
void coluna(Subreport& sub, double tamanhoGrupo) {
    const double largura = sub.box.width;
    Group& grupo = sub.bands.addGroup("GRUPO");
    grupo.header.height = 4.6;
    grupo.header.text({0, 0.3, largura - 33, 4.2}, "GRUPO", Negrito(tamanhoGrupo));
    grupo.header.label({largura - 32, 0.3, 31, 4.2}, "Valor", Negrito(9, Align::Right));
    grupo.footer.height = 1;
    grupo.footer.hline(0, 0.3, largura, 0.5);
    sub.bands.detail.height = 4;
    // A long title wraps and the row grows with it.
    sub.bands.detail.text({0, 0.2, 90.2, kAlturaTexto}, "TITULO", QuebraLinhas({.size = 8}));
    sub.bands.detail.text({largura - 32, 0.2, 31, kAlturaTexto}, "VALOR", {.size = 8, .align = Align::Right});
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro& dataSets) {
    BandSet& corpo = relatorio.body;

    Band& resumo = corpo.addGroup("QUADRO").header;
    resumo.height = 3;
    Subreport& esquerda = resumo.subreport({kInicioEsquerda, 0, kLarguraEsquerda, 1}, dataSets["cdsQ9A1"]);
    esquerda.bands.title.height = 6;
    esquerda.bands.title.label({0, 0.3, kLarguraEsquerda, 5}, "Receitas e Aplicações Mínimas",
                               Negrito(11, Align::Center));
    esquerda.bands.title.hline(0, 5.6, kLarguraEsquerda, 0.75);
    coluna(esquerda, 9);
    coluna(resumo.subreport({152.1, 0, 132.2, 1}, dataSets["cdsQ9A2"]), 8);

    Group& grupo = corpo.addGroup("GRUPO");
    grupo.keepTogether = true;  // its closing rule stays with its rows
    grupo.header.height = 4.6;
    grupo.header.text({0, 0.3, 84, 4.2}, "GRUPO", Negrito(9));
    CabecasDasColunas(grupo.header, kColunas, 0.3, Negrito(9, Align::Right));
    grupo.footer.height = 1;
    grupo.footer.hline(0, 0.3, kLarguraRegra, 0.5);

    corpo.detail.height = 5;
    corpo.detail.text({0, 0.6, 83.6, kAlturaTexto}, "TITULO", QuebraLinhas({.size = 8}));
    ValoresDaLinha(corpo.detail, kColunas, 0.6, {.size = 8});
}

// The upper half prints in two columns: rows up to SEQ 21 at the left, the
// others at the right, from one copy of the generated rows.
void divideEmColunas(DataSetsDoQuadro& dataSets) {
    dataSets["cdsQ9A2"].copyFrom(dataSets["cdsQ9A1"]);
    for (const auto& [nome, filtro] :
         {std::pair{"cdsQ9A1", " (SEQ  <= 21) "}, std::pair{"cdsQ9A2", " (SEQ  > 21) "}}) {
        DataSet& cds = dataSets[nome];
        cds.setFilter(filtro);
        cds.setFiltered(true);
        cds.setIndexFieldNames("SEQ");
        if (!cds.active()) cds.open();
        cds.first();
    }
}

const LeiauteQuadro kLeiaute{
    "8",
    "cdsQ9B",
    {{"Anexo IX", "Quadro Resumo da Aplicação Em Educação", ""},
     "Quadro Resumo da Aplicação Em Educação Receitas e Aplicações Mínimas  -  (Layout de acordo com Quadro 9 - "
     "AUDESP) ",
     Orientation::Landscape,
     true},
    monta,
    divideEmColunas,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino9() { return kLeiaute; }

}  // namespace vestrana
