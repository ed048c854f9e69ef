#pragma once
// What the printed charts share: the colour of each legal minimum, the
// charts' font, and how a chart is painted on a page.
#include <cstddef>
#include <memory>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace vestrana::report {

// The colour of the minimum at `indice` of MinimosLegais(): education blue,
// the FUNDEB professionals green, the FUNDEB total orange.
QColor CorDoMinimo(std::size_t indice);

// Liberation Sans (metric-compatible with the layouts' Arial) at `pontos`.
QFont FonteDoGrafico(double pontos, bool negrito = false);

// `grafico` drawn on `painter` inside `alvo` (device units), laid out as on
// a screen 1100 pixels wide of the same proportions, whatever the device's
// resolution: its texts keep the proportions they have on such a screen.
void PintaGrafico(std::unique_ptr<QChart> grafico, QPainter& painter, const QRectF& alvo);

}  // namespace vestrana::report
