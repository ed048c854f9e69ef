#pragma once
// The chart of the year's evolution (Qt Charts): one line per minimum with
// its percentage at each month, the minimum itself as a dashed line of the
// same colour, the months in Portuguese along the bottom. With a projection,
// each line goes on to December dotted, as it would run if the monthly
// amount still missing were liquidated, and the chart's title says what that
// assumes. The same chart is shown in the window and painted on the printed
// page. Needs a QApplication.
#include <memory>

#include <QPainter>
#include <QRectF>

#include "quadros/evolucao_exercicio.h"
#include "quadros/projecao_exercicio.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace vestrana::report {

// A new chart of `evolucao`; its labels follow it when it is resized.
std::unique_ptr<QChart> CriaGraficoEvolucao(const EvolucaoExercicio& evolucao,
                                            const ProjecaoExercicio* projecao = nullptr);

// The chart drawn on `painter` inside `alvo` (device units), laid out as on
// a screen of the same proportions, whatever the device's resolution.
void PintaGraficoEvolucao(const EvolucaoExercicio& evolucao, const ProjecaoExercicio* projecao, QPainter& painter,
                          const QRectF& alvo);

}  // namespace vestrana::report
