#pragma once
// The batch's chart (Qt Charts): one group of three bars per municipality,
// the percentages applied to education, to the FUNDEB professionals and in
// the FUNDEB total, each against its minimum drawn as a dashed line of the
// same colour. The municipalities below any minimum come first, so the
// reader sees at once which ones miss which minimum. Needs a QApplication.
#include <QPainter>
#include <QRectF>

#include "reports/lote/resumo_lote.h"

namespace vestrana::report {

// The rows the chart shows, in its order: those with figures, the ones below
// a minimum first (most minimums missed first), otherwise the list's order.
std::vector<const LinhaResumoLote*> LinhasDoGrafico(const ResumoLote& resumo);

void PintaGraficoLote(const ResumoLote& resumo, QPainter& painter, const QRectF& alvo);

}  // namespace vestrana::report
