/*
 * Puts the year's chart on a single printed page and writes that page as PDF or PNG.
 * DocumentoEvolucao paginates a layout whose body prints nothing, then adds the chart to the first
 * page as a drawing item. ImagemEvolucao looks that item up again to know where to cut the
 * rendered page, so the two depend on the same gap. GravaEvolucao takes the format from the file
 * name and sends the one document down either path.
 */
#include "reports/evolucao/relatorio_evolucao.h"

#include <QBuffer>
#include <QString>
#include <algorithm>
#include <cmath>

#include "base/atomic_file.h"
#include "base/errors.h"
#include "data/BaseDados.h"
#include "reports/engine/image_exporter.h"
#include "reports/engine/paginator.h"
#include "reports/engine/report_layout.h"
#include "reports/evolucao/grafico_evolucao.h"
#include "reports/frame/TdmQuadroEnsino.h"
#include "reports/frame/cabecalho_entidade.h"

namespace vestrana {

namespace {

// Used both to render the page and to turn millimetres into pixel rows; the two uses must agree or
// the cut misses the footer.
constexpr int kDpiImagem = 150;
constexpr double kFolga = 2;  // between the chart and the header or footer

const report::TextosCabecalho kTextos{"Evolução do Exercício", "Aplicações Mínimas em Educação",
                                      "Quadro 8 ao fim de cada mês - despesa liquidada"};
const char* const kLegendaRodape =
    "Evolução do Exercício - percentuais do Quadro 8 (Quadro Resumo da Aplicação em Educação) de 01/01 ao fim de cada mês";

enum class Formato { Png, Pdf };

// Compares a lowered copy, so "Ano.PDF" gives Pdf; the message quotes the name as it was given.
Formato formatoDoArquivo(const std::string& arquivo) {
    const QString nome = QString::fromStdString(arquivo).toLower();
    if (nome.endsWith(".png")) return Formato::Png;
    if (nome.endsWith(".pdf")) return Formato::Pdf;
    throw AppError("O gráfico é gravado em PNG ou PDF: dê ao arquivo \"" + arquivo +
                   "\" a extensão .png ou .pdf.");
}

// The reference points into `documento`, which has to outlive it.
const report::DrawingItem& graficoDaPagina(const report::Document& documento) {
    for (const report::PageItem& item : documento.pages.at(0).items)
        if (const auto* desenho = std::get_if<report::DrawingItem>(&item)) return *desenho;
    throw AppError("A página da evolução não tem gráfico.");
}

}  // namespace

report::Document DocumentoEvolucao(Tdm& dm, const EvolucaoExercicio& evolucao,
                                   const std::optional<ProjecaoExercicio>& projecao) {
    // The body holds nothing but the chart, set on the page once laid out.
    DataSet pagina("cdsPagina");
    pagina.addFieldDef("PAGINA", FieldType::Integer);
    pagina.createDataSet();
    pagina.append();
    pagina.fieldByName("PAGINA").setValue(1);
    pagina.post();

    // The header and footer captions keep references to these strings, so `valores` has to live
    // until paginate has run.
    report::ValoresImpressao valores;
    valores.exercicio = "Ensino Exercício: " + evolucao.anoExercicio;
    valores.periodo = "Período: 01/01/" + evolucao.anoExercicio + "  até  " + evolucao.ate.toString();
    valores.unidade = "% aplicado";
    report::ReportLayout relatorio(pagina);
    // Set before the bands are built: they take their widths from the page as it is at that
    // moment.
    relatorio.page.orientation = report::Orientation::Landscape;
    report::MontaCabecalhoEntidade(relatorio, dm, kTextos, valores);
    report::MontaRodape(relatorio, kLegendaRodape, valores);
    // The header's elements are bound to these two datasets, which have to be open when paginate
    // reads them.
    dm.AbreCliente();
    dm.AbreLogo();
    report::Document documento = report::paginate(relatorio);

    const report::PageSetup& folha = relatorio.page;
    // The header height is known only after MontaCabecalhoEntidade: with this subtitle it is 21 +
    // 15 = 36, so the chart starts 38 mm under the top margin.
    const double topo = folha.marginTop + relatorio.pageHeader.height + kFolga;
    const double base = folha.height() - folha.marginBottom - relatorio.pageFooter.height - kFolga;
    // The closure holds copies of both values because the document is painted after this function
    // returns; the pointer passed on refers to its own copy.
    documento.pages.at(0).items.push_back(report::DrawingItem{
        {folha.marginLeft, topo, folha.bodyWidth(), base - topo},
        [evolucao, projecao](QPainter& painter, const QRectF& caixa) {
            report::PintaGraficoEvolucao(evolucao, projecao ? &*projecao : nullptr, painter, caixa);
        }});
    return documento;
}

QImage ImagemEvolucao(const report::Document& documento) {
    const QImage pagina = report::ImageExporter(kDpiImagem).render(documento, 0);
    // Adding the gap back gives the footer's top edge. A box ending at 190 mm is cut at 192 mm, or
    // 192 / 25.4 * 150 = 1134 rows; the minimum keeps rounding from passing the page's end.
    const double corteMm = graficoDaPagina(documento).box.bottom() + kFolga;
    const int altura = std::min(pagina.height(), static_cast<int>(std::lround(corteMm / 25.4 * kDpiImagem)));
    return pagina.copy(0, 0, pagina.width(), altura);
}

void ConfereArquivoEvolucao(const std::string& arquivo) { formatoDoArquivo(arquivo); }

void GravaEvolucao(const report::Document& documento, const std::string& arquivo) {
    if (formatoDoArquivo(arquivo) == Formato::Pdf) {
        TdmQuadroEnsino::GravaPDF(documento, arquivo);
        return;
    }
    // Encoded in memory first, so a failed encoding throws before the file is touched.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!ImagemEvolucao(documento).save(&png, "PNG")) throw AppError("Não foi possível gravar o arquivo " + arquivo + ".");
    WriteFileAtomically(arquivo, std::string_view(png.data().constData(), static_cast<std::size_t>(png.data().size())));
}

}  // namespace vestrana
