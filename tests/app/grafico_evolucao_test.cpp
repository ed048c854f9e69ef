// The year chart's labels: each value's label clear of the dashed minimum
// lines and of the other labels, and an axis that starts at 0 % when no value
// is negative.
#include <gtest/gtest.h>

#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "reports/evolucao/grafico_evolucao.h"

namespace vestrana::report {
namespace {

// Twelve months whose percentages sit on and around the minimums, the
// professionals' just under the FUNDEB total's.
EvolucaoExercicio anoNosMinimos() {
    EvolucaoExercicio evolucao{"2026", {2026, 12, 31}, 0, {}};
    for (int mes = 1; mes <= 12; ++mes) {
        MesEvolucao m;
        m.fim = {2026, mes, 28};
        m.ensino.percentual = 25 + (mes % 3) * 0.4;
        m.profissionais.percentual = 70 + (mes % 2) * 0.5;
        m.fundeb.percentual = mes == 1 ? 5 : 72 + (mes % 2);
        evolucao.meses.push_back(m);
    }
    return evolucao;
}

TEST(GraficoEvolucaoTest, LabelsKeepClearOfTheMinimumLinesAndOfEachOther) {
    QGraphicsScene cena;
    QChart* grafico = CriaGraficoEvolucao(anoNosMinimos()).release();
    cena.addItem(grafico);
    grafico->setGeometry(QRectF(0, 0, 1100, 600));
    grafico->layout()->activate();

    auto* eixo = qobject_cast<QValueAxis*>(grafico->axes(Qt::Vertical).front());
    ASSERT_NE(eixo, nullptr);
    EXPECT_EQ(eixo->min(), 0);  // the lowest value is 5 %
    const QRectF area = grafico->plotArea();
    const auto alturaDe = [&](double percentual) {
        return area.bottom() - (percentual - eixo->min()) / (eixo->max() - eixo->min()) * area.height();
    };

    std::vector<QRectF> valores;
    for (QGraphicsItem* item : grafico->childItems()) {
        auto* fundo = dynamic_cast<QGraphicsRectItem*>(item);
        if (!fundo || fundo->zValue() != 10 || fundo->childItems().empty()) continue;
        const auto* texto = dynamic_cast<QGraphicsSimpleTextItem*>(fundo->childItems().front());
        if (texto && !texto->text().startsWith("mín.")) valores.push_back(fundo->mapRectToParent(fundo->rect()));
    }
    ASSERT_EQ(valores.size(), 36u);
    for (std::size_t i = 0; i < valores.size(); ++i) {
        for (double minimo : {25.0, 70.0, 90.0}) {
            const double y = alturaDe(minimo);
            EXPECT_FALSE(y > valores[i].top() && y < valores[i].bottom()) << "rótulo " << i << " sobre " << minimo;
        }
        for (std::size_t j = i + 1; j < valores.size(); ++j)
            EXPECT_FALSE(valores[i].intersects(valores[j])) << "rótulos " << i << " e " << j;
    }
}

// With a projection each percentage goes on dotted from the date's month to
// December, where liquidating the monthly amount reaches the minimum; with no
// month left there is nothing to continue.
TEST(GraficoEvolucaoTest, TheProjectionContinuesEachLineDottedToDecember) {
    EvolucaoExercicio setembro = anoNosMinimos();
    setembro.meses.resize(9);
    setembro.ate = {2026, 9, 30};
    ProjecaoExercicio projecao{setembro.ate, 0, MesesRestantes(setembro.ate), {}};
    for (const MinimoLegal& minimo : MinimosLegais())
        projecao.minimos.push_back(ProjetaMinimo(minimo, {1000.00, 1200.00, minimo.percentual * 9}, 3));

    const auto pontilhadas = [](const QChart& grafico) {
        std::vector<const QLineSeries*> series;
        for (QAbstractSeries* serie : grafico.series())
            if (auto* linha = qobject_cast<QLineSeries*>(serie); linha && linha->pen().style() == Qt::DotLine &&
                                                                  linha->count() > 0)
                series.push_back(linha);
        return series;
    };
    const auto grafico = CriaGraficoEvolucao(setembro, &projecao);
    const auto series = pontilhadas(*grafico);
    ASSERT_EQ(series.size(), 3u);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const QList<QPointF> pontos = series[i]->points();
        ASSERT_EQ(pontos.size(), 4);
        EXPECT_EQ(pontos.front(), QPointF(8, (setembro.meses.back().*MinimosLegais()[i].aplicacao).percentual));
        EXPECT_EQ(pontos.back().x(), 11);
        EXPECT_NEAR(pontos.back().y(), MinimosLegais()[i].percentual, 0.01);
    }
    EXPECT_EQ(grafico->title().isEmpty(), false);

    ProjecaoExercicio dezembro = projecao;
    dezembro.ate = {2026, 12, 31};
    dezembro.mesesRestantes = 0;
    EXPECT_TRUE(pontilhadas(*CriaGraficoEvolucao(anoNosMinimos(), &dezembro)).empty());
}

}  // namespace
}  // namespace vestrana::report
