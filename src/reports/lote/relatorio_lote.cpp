/*
 * Lays out the batch's summary as a landscape document: page header, footer, a space for the chart
 * and a table with one line per row of the dataset. The bands are filled first and then paginated;
 * the chart is placed on the finished first page afterwards, at page coordinates, over the space
 * the title band kept for it. The column table drives both the heads and the detail fields, so a
 * change of width or order there moves the two together, along with the box for a failed
 * database's reason.
 */
#include "reports/lote/relatorio_lote.h"

#include <string_view>

#include "base/funcoes.h"
#include "reports/engine/paginator.h"
#include "reports/engine/report_layout.h"
#include "reports/frame/cabecalho_entidade.h"
#include "reports/lote/grafico_lote.h"

namespace vestrana {

namespace {

using report::Align;
using report::Row;

// Clears the header's two text lines, the lower of which ends at 6 + 4.2 = 10.2.
constexpr double kTopoDoTituloLote = 12;
constexpr double kAlturaGraficoLote = 105;
constexpr double kAlturaLinhaLote = 4.2;
constexpr const char* kMascaraValorLote = "#,0.00;-#,0.00";
constexpr const char* kMascaraPercentualLote = "0.00 %";

const report::TextosCabecalho kTextosResumoLote{"", "Aplicações Mínimas em Educação - Resumo do Lote",
                                      "Percentuais do Quadro 8 ao fim do período - despesa liquidada"};
const char* const kLegendaRodapeLote =
    "Resumo do Lote - percentuais e faltas do Quadro 8 (Quadro Resumo da Aplicação em Educação) de cada banco de dados";

// One column of the table: its head, the field it prints and how.
struct ColunaResumoLote {
    double largura;
    const char* cabecalho;
    const char* campo;
    // Also decides the alignment: a column with a mask goes to the right, one without to the left.
    const char* mascara;  // "" for a text
    // The "falta" of a minimum is in bold when there is something missing.
    bool destacaPositivo = false;
};

// The widths add up to 274 and are laid side by side from the left edge without being fitted to
// the page, so a wider column needs room taken from another. The field names must match those
// PreencheDataSetResumo creates.
const ColunaResumoLote kColunasResumoLote[] = {
    {8, "Linha", "LINHA", ""},
    {52, "Município", "MUNICIPIO", ""},
    {30, "CNPJ", "CNPJ", ""},
    {17, "% ensino\n(mín. 25)", "ENSINO_PERCENTUAL", kMascaraPercentualLote},
    {25, "Falta p/\n25 %", "ENSINO_FALTA", kMascaraValorLote, true},
    {17, "% profis.\n(mín. 70)", "PROFISSIONAIS_PERCENTUAL", kMascaraPercentualLote},
    {25, "Falta p/\n70 %", "PROFISSIONAIS_FALTA", kMascaraValorLote, true},
    {17, "% FUNDEB\n(mín. 90)", "FUNDEB_PERCENTUAL", kMascaraPercentualLote},
    {25, "Falta p/\n90 %", "FUNDEB_FALTA", kMascaraValorLote, true},
    {32, "Conferência", "CONFERENCIA", ""},
    {13, "Publicado", "PUBLICADO", ""},
    {13, "Tempo (s)", "SEGUNDOS", "0.0"},
};

// A failed database's reason prints where its figures would be: from the
// first figure column to the check's.
constexpr std::string_view kInicioDoErroLote = "ENSINO_PERCENTUAL";
// The end is exclusive: the reason stops short of this column, so the situation stays readable
// beside it.
constexpr std::string_view kFimDoErroLote = "CONFERENCIA";

void montaCabecalhoLote(report::ReportLayout& relatorio, const ResumoLote& resumo, const report::ValoresImpressao& valores) {
    report::Band& cabecalho = relatorio.pageHeader;
    const double largura = relatorio.page.bodyWidth();
    cabecalho.label({0, 0, 150, 5.5}, "Resumo do Lote", {.size = 12, .bold = true});
    cabecalho.label({0, 6, 180, 4.2}, TextoDaContagem(resumo), {.size = 9});
    cabecalho.label({largura - 110, 0, 110, 4.2}, "Período: " + resumo.periodo, {.size = 9, .align = Align::Right});
    if (resumo.interrompido)
        cabecalho.label({largura - 110, 6, 110, 4.2}, "Lote interrompido: nem todos os bancos foram processados",
                        {.size = 9, .bold = true, .align = Align::Right});
    report::MontaFaixaDoTitulo(cabecalho, largura, kTopoDoTituloLote, kTextosResumoLote, valores);
}

void montaTabelaLote(report::ReportLayout& relatorio) {
    // One group over the whole table (every row has the batch's period), so
    // that its head prints again atop each page the table continues on.
    report::Group& tabela = relatorio.body.addGroup("PERIODO");
    const double largura = relatorio.page.bodyWidth();
    // The header opens the group and the continuation repeats it on later pages. They are separate
    // bands, so both get the same heads.
    for (report::Band* cabeca : {&tabela.header, &tabela.continuation}) {
        cabeca->height = 9;
        double x = 0;
        for (const ColunaResumoLote& coluna : kColunasResumoLote) {
            const Align lado = *coluna.mascara ? Align::Right : Align::Left;
            // Each box is 1 narrower than its column, which leaves a gap between neighbours. The
            // detail fields do the same.
            cabeca->label({x, 0.5, coluna.largura - 1, 8}, coluna.cabecalho,
                          {.size = 7, .bold = true, .align = lado, .wordWrap = true});
            x += coluna.largura;
        }
        cabeca->hline(0, 8.8, largura, 0.75);
    }

    report::Band& detalhe = relatorio.body.detail;
    detalhe.height = kAlturaLinhaLote;
    double x = 0;
    double xValores = 0;
    double xConferencia = 0;
    for (const ColunaResumoLote& coluna : kColunasResumoLote) {
        // These compare text, not pointers, because one side is a string_view. At this point `x`
        // is still the column's left edge: the first figure column starts at 8 + 52 + 30 = 90 and
        // the check's at 216, so the reason gets 216 - 90 - 1 = 125. Renaming either field without
        // its constant would leave that edge at 0.
        if (coluna.campo == kInicioDoErroLote) xValores = x;
        if (coluna.campo == kFimDoErroLote) xConferencia = x;
        const Align lado = *coluna.mascara ? Align::Right : Align::Left;
        report::DataText& texto = detalhe.text({x, 0.2, coluna.largura - 1, kAlturaLinhaLote - 0.2}, coluna.campo,
                                               {.size = 7, .align = lado}, coluna.mascara);
        if (coluna.destacaPositivo) {
            const std::string campo = coluna.campo;
            // Evaluated for a row, long after this loop has ended, hence the field name captured
            // by value. Null is tested first, so a database without figures is not taken for one
            // with an amount missing.
            texto.styleOf = [campo](const Row& linha) {
                return report::TextStyle{.size = 7, .bold = !linha.isNull(campo) && linha.value(campo).asDouble() > 0,
                                         .align = Align::Right};
            };
        }
        x += coluna.largura;
    }
    // A database that failed shows its reason where its figures would be.
    detalhe.text({xValores, 0.2, xConferencia - xValores - 1, kAlturaLinhaLote - 0.2}, "ERRO",
                 {.size = 7, .italic = true, .wordWrap = true, .stretch = true});
}

}  // namespace

report::Document DocumentoResumoLote(const ResumoLote& resumo, DataSet& cdsResumo) {
    report::ValoresImpressao valores;
    valores.unidade = "R$ 1";
    report::ReportLayout relatorio(cdsResumo);
    relatorio.page.orientation = report::Orientation::Landscape;
    // Header and footer are built from the same print values, and both must be in place before
    // pagination.
    montaCabecalhoLote(relatorio, resumo, valores);
    report::MontaRodape(relatorio, kLegendaRodapeLote, valores);
    // The chart fills the title band, on the first page, above the table.
    relatorio.body.title.height = kAlturaGraficoLote;
    montaTabelaLote(relatorio);
    // Pagination comes before the chart, since the drawing is added to a page that must already
    // exist.
    report::Document documento = report::paginate(relatorio);

    const report::PageSetup& folha = relatorio.page;
    // Page items are measured from the sheet's corner, not from a band, so the margin and the
    // header's height are added here. The height is read only now that the header is built.
    const double topo = folha.marginTop + relatorio.pageHeader.height;
    // The drawing is 2 shorter than the band reserved for it, which keeps it off the table's head.
    // The callback holds `resumo` by reference and builds the chart when the item is painted.
    documento.pages.at(0).items.push_back(report::DrawingItem{
        {folha.marginLeft, topo, folha.bodyWidth(), kAlturaGraficoLote - 2},
        [&resumo](QPainter& painter, const QRectF& caixa) { report::PintaGraficoLote(resumo, painter, caixa); }});
    return documento;
}

}  // namespace vestrana
