/*
 * Turns the batch's summary into a bar chart with Qt Charts and paints it into a given rectangle.
 * The painter builds a new chart on each call, from the rows LinhasDoGrafico selects and orders.
 * That selection matters beyond looks: the counting, scaling and bar code dereferences a row's
 * figures without testing them, so rows without figures must be left out first. Bars and dashed
 * lines take their colour from the same index into MinimosLegais(), which is what pairs them.
 */
#include "reports/lote/grafico_lote.h"

#include <algorithm>
#include <memory>

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "reports/graficos/pinta_grafico.h"

namespace vestrana::report {

namespace {

// Above this many municipalities their names take a smaller font.
constexpr std::size_t kNomesGrandesAte = 12;
// Longest name in characters, ellipsis included; the mark for a missed minimum comes on top of it.
constexpr int kLetrasDoNome = 24;

// The row must have figures. Each comparison adds 0 or 1, so a row short of two minimums yields 2.
int minimosNaoAtingidos(const LinhaResumoLote& linha) {
    int faltam = 0;
    for (const MinimoLegal& minimo : MinimosLegais()) faltam += ((*linha.figuras).*minimo.aplicacao).falta > 0;
    return faltam;
}

QString nomeNoEixo(const LinhaResumoLote& linha) {
    QString nome = QString::fromStdString(linha.rotulo);
    // A 30-letter name keeps its first 23 letters plus the ellipsis, while one of exactly 24 stays
    // whole. The triangle is added after the cut, so it cannot be cut off.
    if (nome.size() > kLetrasDoNome) nome = nome.left(kLetrasDoNome - 1) + QChar(0x2026);
    return AbaixoDeUmMinimo(linha) ? QChar(0x25BC) + QString(" ") + nome : nome;
}

QValueAxis* eixoPercentualLote(const std::vector<const LinhaResumoLote*>& linhas) {
    // The scale never ends below 100. A bar of 97.3 asks for 107.3 with its headroom, which rounds
    // up to 110.
    double maior = 100;
    for (const LinhaResumoLote* linha : linhas)
        for (const MinimoLegal& minimo : MinimosLegais())
            maior = std::max(maior, ((*linha->figuras).*minimo.aplicacao).percentual + 10);
    auto* eixo = new QValueAxis;
    eixo->setRange(0, std::ceil(maior / 10) * 10);
    // One tick every 10 points plus the one at zero: a top of 110 gives 12 ticks, so the labels
    // fall on whole tens.
    eixo->setTickCount(static_cast<int>(std::ceil(maior / 10)) + 1);
    eixo->setLabelFormat("%.0f %");
    eixo->setLabelsFont(FonteDoGrafico(8));
    eixo->setGridLineColor(QColor(225, 225, 225));
    return eixo;
}

std::unique_ptr<QChart> criaGraficoLote(const ResumoLote& resumo) {
    const std::vector<const LinhaResumoLote*> linhas = LinhasDoGrafico(resumo);
    auto grafico = std::make_unique<QChart>();
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setBackgroundRoundness(0);
    grafico->setDropShadowEnabled(false);
    grafico->setMargins(QMargins(4, 4, 4, 4));
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->legend()->setFont(FonteDoGrafico(9));

    auto* municipios = new QBarCategoryAxis;
    for (const LinhaResumoLote* linha : linhas) municipios->append(nomeNoEixo(*linha));
    municipios->setLabelsFont(FonteDoGrafico(linhas.size() > kNomesGrandesAte ? 7 : 8));
    if (linhas.size() > 6) municipios->setLabelsAngle(-35);
    municipios->setGridLineVisible(false);
    QValueAxis* percentuais = eixoPercentualLote(linhas);
    // The chart takes ownership of the axes and series added to it. Both must be in the chart
    // before attachAxis can join them.
    grafico->addAxis(municipios, Qt::AlignBottom);
    grafico->addAxis(percentuais, Qt::AlignLeft);

    auto* barras = new QBarSeries;
    barras->setBarWidth(0.8);
    const auto& minimos = MinimosLegais();
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        auto* conjunto = new QBarSet(QString::fromUtf8(minimos[i].nome));
        conjunto->setColor(CorDoMinimo(i));
        conjunto->setBorderColor(CorDoMinimo(i));
        // Values follow the order of `linhas`, as the category names do, because a bar meets its
        // name by position alone.
        for (const LinhaResumoLote* linha : linhas) conjunto->append(((*linha->figuras).*minimos[i].aplicacao).percentual);
        barras->append(conjunto);
    }
    grafico->addSeries(barras);
    barras->attachAxis(municipios);
    barras->attachAxis(percentuais);

    // The minimums across the whole width, on an axis of their own that runs
    // over the categories' centres (0 to n - 1) and half a category beyond.
    auto* largura = new QValueAxis;
    // With 3 rows this runs from -0.5 to 2.5, so a line between those ends crosses the whole plot.
    largura->setRange(-0.5, static_cast<double>(linhas.size()) - 0.5);
    largura->setVisible(false);
    grafico->addAxis(largura, Qt::AlignTop);
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        auto* piso = new QLineSeries;
        QPen caneta(CorDoMinimo(i), 1.5, Qt::DashLine);
        piso->setPen(caneta);
        piso->append(-0.5, minimos[i].percentual);
        piso->append(static_cast<double>(linhas.size()) - 0.5, minimos[i].percentual);
        grafico->addSeries(piso);
        piso->attachAxis(largura);
        piso->attachAxis(percentuais);
        // The legend has markers for a series only once the chart holds it. They are hidden
        // because the bars' entries already show each colour.
        for (QLegendMarker* marcador : grafico->legend()->markers(piso)) marcador->setVisible(false);
    }
    return grafico;
}

}  // namespace

std::vector<const LinhaResumoLote*> LinhasDoGrafico(const ResumoLote& resumo) {
    std::vector<const LinhaResumoLote*> linhas;
    // The result points into resumo.linhas, so it is valid only while that vector stays alive and
    // unchanged.
    for (const LinhaResumoLote& linha : resumo.linhas)
        if (linha.figuras) linhas.push_back(&linha);
    // The stable sort keeps the list's order among equal counts: rows missing 0, 2, 1 and 2
    // minimums come out as rows 2, 4, 3, 1.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaResumoLote* a, const LinhaResumoLote* b) {
        return minimosNaoAtingidos(*a) > minimosNaoAtingidos(*b);
    });
    return linhas;
}

void PintaGraficoLote(const ResumoLote& resumo, QPainter& painter, const QRectF& alvo) {
    PintaGrafico(criaGraficoLote(resumo), painter, alvo);
}

}  // namespace vestrana::report
