/*
 * Paints a chart by laying it out at a fixed logical width in a temporary scene and scaling that
 * scene onto the target, and supplies the charts' colours and font.
 */
#include "reports/graficos/pinta_grafico.h"

#include <array>

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QtCharts/QChart>

namespace vestrana::report {

QColor CorDoMinimo(std::size_t indice) {
    // An index of 3 or more throws std::out_of_range through `at`.
    static constexpr std::array<QRgb, 3> kCores{qRgb(31, 90, 160), qRgb(46, 125, 50), qRgb(196, 90, 0)};
    return QColor(kCores.at(indice));
}

QFont FonteDoGrafico(double pontos, bool negrito) {
    QFont fonte("Liberation Sans");
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

namespace {
constexpr double kLarguraLogica = 1100;
}  // namespace

void PintaGrafico(std::unique_ptr<QChart> grafico, QPainter& painter, const QRectF& alvo) {
    // Also keeps the division by the width below from meeting zero.
    if (alvo.width() <= 0 || alvo.height() <= 0) return;
    QGraphicsScene cena;
    QChart* desenho = grafico.release();
    cena.addItem(desenho);  // the scene owns it from here
    // A target of 260 by 130 gives 1100 by 550, the same proportions, so the chart fills it
    // undistorted.
    const QRectF area(0, 0, kLarguraLogica, kLarguraLogica * alvo.height() / alvo.width());
    desenho->setGeometry(area);
    // Forces the layout now, as no event loop runs before the render.
    desenho->layout()->activate();
    cena.setSceneRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    cena.render(&painter, alvo, area);
}

}  // namespace vestrana::report
