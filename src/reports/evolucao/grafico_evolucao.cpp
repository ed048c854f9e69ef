#include "reports/evolucao/grafico_evolucao.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "base/display_mask.h"
#include "quadros/evolucao_tabela.h"
#include "quadros/projecao_tabela.h"
#include "reports/graficos/pinta_grafico.h"

namespace vestrana::report {

namespace {

// The colour of each minimum (in the order of MinimosLegais) and on which
// side of its points the percentages go: the professionals' share is part of
// the FUNDEB total, so its line runs just under that one and its labels go
// below it.
struct EstiloMinimo {
    QColor cor;
    bool rotuloAbaixo;
};
const EstiloMinimo kEstilos[] = {{CorDoMinimo(0), false}, {CorDoMinimo(1), true}, {CorDoMinimo(2), false}};

constexpr int kMargemDireita = 70;  // room for the minimums' labels
constexpr double kAfastamentoRotulo = 7;
constexpr double kRespiro = 2;  // around a label's text, on its backing

QFont fonte(double pontos, bool negrito = false) { return FonteDoGrafico(pontos, negrito); }

// A text placed by the value it labels, placed again whenever the plot area
// moves (the window resizes the chart). It sits on a light backing, so that a
// line passing under it does not cross its digits; a value's label moves
// away from its point, to its side or to the other, until it covers neither
// another label nor a dashed minimum line.
struct Rotulo {
    QGraphicsRectItem* item;
    QPointF valor;
    QAbstractSeries* serie;
    enum class Lado { Acima, Abaixo, Direita } lado;
};

class RotulosGrafico : public QObject {
public:
    explicit RotulosGrafico(QChart& grafico) : QObject(&grafico), grafico_(grafico) {
        connect(&grafico, &QChart::plotAreaChanged, this, [this] { posiciona(); });
    }

    void acrescenta(const QString& texto, const QColor& cor, QPointF valor, QAbstractSeries* serie, Rotulo::Lado lado,
                    bool negrito = false) {
        auto* fundo = new QGraphicsRectItem(&grafico_);
        fundo->setPen(Qt::NoPen);
        fundo->setBrush(QColor(255, 255, 255, 210));
        fundo->setZValue(10);
        auto* item = new QGraphicsSimpleTextItem(texto, fundo);
        item->setFont(fonte(8, negrito));
        item->setBrush(cor);
        item->setPos(kRespiro, 0);
        fundo->setRect(0, 0, item->boundingRect().width() + 2 * kRespiro, item->boundingRect().height());
        rotulos_.push_back({fundo, valor, serie, lado});
    }

    // A dashed minimum line the values' labels keep clear of.
    void acrescentaPiso(double percentual, QAbstractSeries* serie) { pisos_.push_back({percentual, serie}); }

    void posiciona() {
        const QRectF area = grafico_.plotArea();
        std::vector<double> linhas;
        for (const auto& [percentual, serie] : pisos_) linhas.push_back(grafico_.mapToPosition({0, percentual}, serie).y());
        // The minimums' names first, at the right: the values keep clear of them too.
        std::vector<QRectF> ocupados;
        for (const Rotulo& rotulo : rotulos_) {
            if (rotulo.lado != Rotulo::Lado::Direita) continue;
            const QPointF ponto = grafico_.mapToPosition(rotulo.valor, rotulo.serie);
            const QRectF caixa = rotulo.item->boundingRect();
            rotulo.item->setPos(area.right() + kAfastamentoRotulo, ponto.y() - caixa.height() / 2);
            ocupados.push_back(rotulo.item->mapRectToParent(caixa));
        }
        for (const Rotulo& rotulo : rotulos_) {
            if (rotulo.lado == Rotulo::Lado::Direita) continue;
            const QPointF ponto = grafico_.mapToPosition(rotulo.valor, rotulo.serie);
            const QRectF caixa = rotulo.item->boundingRect();
            const auto livre = [&](const QRectF& r) {
                for (double y : linhas)
                    if (y > r.top() - 1 && y < r.bottom() + 1) return false;
                for (const QRectF& outro : ocupados)
                    if (outro.intersects(r)) return false;
                return true;
            };
            // Its own side first, ever farther, then the other side.
            const double acima = ponto.y() - caixa.height() - kAfastamentoRotulo;
            const double abaixo = ponto.y() + kAfastamentoRotulo;
            const bool primeiroAcima = rotulo.lado == Rotulo::Lado::Acima;
            QRectF escolhido(ponto.x() - caixa.width() / 2, primeiroAcima ? acima : abaixo, caixa.width(), caixa.height());
            bool achou = false;
            for (int tentativa = 0; tentativa < 8 && !achou; ++tentativa) {
                const bool emCima = (tentativa < 4) == primeiroAcima;
                const double passo = (tentativa % 4) * caixa.height() * 0.6;
                const QRectF r(escolhido.x(), emCima ? acima - passo : abaixo + passo, caixa.width(), caixa.height());
                if (livre(r)) {
                    escolhido = r;
                    achou = true;
                }
            }
            rotulo.item->setPos(escolhido.topLeft());
            ocupados.push_back(escolhido);
        }
    }

private:
    QChart& grafico_;
    std::vector<Rotulo> rotulos_;
    std::vector<std::pair<double, QAbstractSeries*>> pisos_;
};

QString percentual(double valor) { return QString::fromStdString(FormatFloat("0.00 %", valor)); }

// Months along the bottom, each label centred on its month's points (x = month - 1).
QCategoryAxis* eixoDosMeses() {
    auto* eixo = new QCategoryAxis;
    eixo->setStartValue(-0.5);
    eixo->setRange(-0.5, 11.5);
    for (int mes = 1; mes <= 12; ++mes) eixo->append(QString::fromStdString(AbreviaturaDoMes(mes)), mes - 0.5);
    eixo->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    eixo->setLabelsFont(fonte(9));
    eixo->setGridLineVisible(false);
    return eixo;
}

// Percentages up and down the side, from 0 (below it only when a value is
// negative) to 100 (or above the highest), in steps that keep about ten lines;
// fewer when the chart is too short for their labels (a small window), so
// that each label keeps its room instead of being cut to "...".
constexpr double kPassos[] = {10, 20, 50, 100, 200, 500, 1000};
constexpr double kAlturaPorMarca = 22;  // pixels a label needs

QValueAxis* eixoPercentual(const std::vector<double>& percentuais) {
    double menor = 0;
    double maior = 100;
    for (double valor : percentuais) {
        if (valor < 0) menor = std::min(menor, valor - 10);
        maior = std::max(maior, valor + 10);
    }
    double passo = kPassos[0];
    for (double candidato : kPassos)
        if ((maior - menor) / passo > 12) passo = candidato;
    menor = std::floor(menor / passo) * passo;
    maior = std::ceil(maior / passo) * passo;
    auto* eixo = new QValueAxis;
    eixo->setRange(menor, maior);
    eixo->setTickType(QValueAxis::TicksDynamic);
    eixo->setTickAnchor(menor);
    eixo->setTickInterval(passo);
    eixo->setLabelFormat("%.0f %");  // localized: "%.0f" is the number, the rest stays
    eixo->setLabelsFont(fonte(9));
    eixo->setGridLineColor(QColor(225, 225, 225));
    return eixo;
}

void ajustaPassoAAltura(QValueAxis& eixo, double passoMinimo, double altura) {
    const double amplitude = eixo.max() - eixo.min();
    double passo = passoMinimo;
    for (double candidato : kPassos)
        if (candidato >= passoMinimo && amplitude / passo * kAlturaPorMarca > altura) passo = candidato;
    if (passo != eixo.tickInterval()) eixo.setTickInterval(passo);
}

void acrescentaSerie(QChart& grafico, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y) {
    grafico.addSeries(serie);
    serie->attachAxis(x);
    serie->attachAxis(y);
}

// The line of a minimum after the date: from its last point on to December
// (x = month - 1); nothing when no month is left.
QList<QPointF> pontosProjetados(const ProjecaoMinimo& minimo, const ProjecaoExercicio& projecao, double ultimo) {
    if (projecao.mesesRestantes == 0) return {};
    QList<QPointF> pontos{{projecao.ate.month - 1.0, ultimo}};
    for (int mes = projecao.ate.month + 1; mes <= 12; ++mes)
        pontos.append({mes - 1.0, PercentualProjetado(minimo, projecao, mes)});
    return pontos;
}

// Every percentage the chart shows, so that the side axis holds them all.
std::vector<double> percentuaisMostrados(const EvolucaoExercicio& evolucao, const ProjecaoExercicio* projecao) {
    std::vector<double> percentuais;
    for (const MesEvolucao& mes : evolucao.meses)
        for (const MinimoLegal& minimo : MinimosLegais()) percentuais.push_back((mes.*minimo.aplicacao).percentual);
    if (projecao)
        for (const ProjecaoMinimo& minimo : projecao->minimos)
            for (int mes = projecao->ate.month + 1; mes <= 12; ++mes)
                percentuais.push_back(PercentualProjetado(minimo, *projecao, mes));
    return percentuais;
}

void escondeDaLegenda(QChart& grafico, QAbstractSeries* serie) {
    for (QLegendMarker* marcador : grafico.legend()->markers(serie)) marcador->setVisible(false);
}

}  // namespace

std::unique_ptr<QChart> CriaGraficoEvolucao(const EvolucaoExercicio& evolucao, const ProjecaoExercicio* projecao) {
    auto grafico = std::make_unique<QChart>();
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setBackgroundRoundness(0);
    grafico->setDropShadowEnabled(false);
    grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    grafico->setLocalizeNumbers(true);
    grafico->setMargins(QMargins(8, 8, kMargemDireita, 4));
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->legend()->setFont(fonte(9));
    grafico->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    QCategoryAxis* meses = eixoDosMeses();
    QValueAxis* percentuais = eixoPercentual(percentuaisMostrados(evolucao, projecao));
    QObject::connect(grafico.get(), &QChart::plotAreaChanged, percentuais,
                     [percentuais, passo = percentuais->tickInterval()](const QRectF& area) {
                         ajustaPassoAAltura(*percentuais, passo, area.height());
                     });
    grafico->addAxis(meses, Qt::AlignBottom);
    grafico->addAxis(percentuais, Qt::AlignLeft);
    auto* rotulos = new RotulosGrafico(*grafico);

    const auto& minimos = MinimosLegais();
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        const MinimoLegal& minimo = minimos[i];
        const EstiloMinimo& estilo = kEstilos[i];

        auto* linha = new QLineSeries;
        linha->setName(QString::fromUtf8(minimo.nome));
        QPen caneta(estilo.cor, 2.5);
        linha->setPen(caneta);
        linha->setPointsVisible(true);
        linha->setMarkerSize(7);
        for (const MesEvolucao& mes : evolucao.meses) linha->append(mes.fim.month - 1, (mes.*minimo.aplicacao).percentual);
        acrescentaSerie(*grafico, linha, meses, percentuais);
        for (const QPointF& ponto : linha->points())
            rotulos->acrescenta(percentual(ponto.y()), estilo.cor, ponto, linha,
                                estilo.rotuloAbaixo ? Rotulo::Lado::Abaixo : Rotulo::Lado::Acima);

        // The minimum across the whole year, named at its right end.
        auto* piso = new QLineSeries;
        caneta.setWidthF(1.5);
        caneta.setStyle(Qt::DashLine);
        piso->setPen(caneta);
        piso->append(-0.5, minimo.percentual);
        piso->append(11.5, minimo.percentual);
        acrescentaSerie(*grafico, piso, meses, percentuais);
        escondeDaLegenda(*grafico, piso);
        rotulos->acrescenta("mín. " + QString::number(minimo.percentual, 'f', 0) + " %", estilo.cor,
                            {11.5, minimo.percentual}, piso, Rotulo::Lado::Direita, true);
        rotulos->acrescentaPiso(minimo.percentual, piso);

        if (!projecao || linha->points().isEmpty()) continue;
        auto* projetada = new QLineSeries;
        caneta.setWidthF(2);
        caneta.setStyle(Qt::DotLine);
        projetada->setPen(caneta);
        projetada->append(pontosProjetados(projecao->minimos[i], *projecao, linha->points().back().y()));
        if (projetada->count() < 2) {
            delete projetada;
            continue;
        }
        acrescentaSerie(*grafico, projetada, meses, percentuais);
        escondeDaLegenda(*grafico, projetada);
        rotulos->acrescenta(percentual(projetada->points().back().y()), estilo.cor, projetada->points().back(),
                            projetada, estilo.rotuloAbaixo ? Rotulo::Lado::Abaixo : Rotulo::Lado::Acima);
    }
    if (projecao) {
        // One entry says what the dotted lines are; the title, what they assume.
        auto* legenda = new QLineSeries;
        legenda->setName("Projeção até 31/12 (pontilhada)");
        legenda->setPen(QPen(QColor(90, 90, 90), 2, Qt::DotLine));
        acrescentaSerie(*grafico, legenda, meses, percentuais);
        grafico->setTitleFont(fonte(8));
        grafico->setTitleBrush(QColor(60, 60, 60));
        // The line is long for one row of the page: broken after what it assumes.
        QString premissa = QString::fromStdString(PremissaDaProjecao(*projecao)).toHtmlEscaped();
        premissa.replace("usadas: ", "usadas:<br>");
        grafico->setTitle(premissa);
    }
    rotulos->posiciona();
    return grafico;
}

void PintaGraficoEvolucao(const EvolucaoExercicio& evolucao, const ProjecaoExercicio* projecao, QPainter& painter,
                          const QRectF& alvo) {
    PintaGrafico(CriaGraficoEvolucao(evolucao, projecao), painter, alvo);
}

}  // namespace vestrana::report
