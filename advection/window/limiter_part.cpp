// SPDX-License-Identifier: GPL-3.0-or-later
#include "limiter_part.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QComboBox>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "chart_data.h"
#include "chart_parts.h"
#include "combo_items.h"
#include "curve_refill.h"
#include "hover_values.h"
#include "scheme_rows.h"
#include "velmora_charts.h"
#include "velmora_views.h"

namespace {

// The frame of the Sweby diagram, the view layer's.
using velmoraViews::swebyLeft;
using velmoraViews::swebyRight;

// A region of the Sweby diagram between two broken lines over theta.
QAreaSeries *createRegionSeries(const QString &name, const QList<QPointF> &upper, const QList<QPointF> &lower,
                                const QColor &colour)
{
    auto *region = new QAreaSeries;
    region->setObjectName(name);
    auto *upperLine = new QLineSeries(region);
    upperLine->append(upper);
    auto *lowerLine = new QLineSeries(region);
    lowerLine->append(lower);
    region->setUpperSeries(upperLine);
    region->setLowerSeries(lowerLine);
    region->setColor(colour);
    region->setBorderColor(colour);
    return region;
}

} // namespace

LimiterPart::LimiterPart()
{
    // Items in Limiter order.
    limiterComboBox = new QComboBox;
    limiterComboBox->setObjectName(QStringLiteral("limiterComboBox"));
    const std::pair<advection::Limiter, QString> limiters[] = {
        {advection::Limiter::Minmod, tr("Minmod")},
        {advection::Limiter::Superbee, tr("Superbee")},
        {advection::Limiter::MC, tr("MC")},
        {advection::Limiter::VanLeer, tr("van Leer")},
        {advection::Limiter::BeamWarming, tr("Beam-Warming")},
        {advection::Limiter::Fromm, tr("Fromm")},
        {advection::Limiter::Upwind, tr("Upwind (\u03c6 = 0)")},
        {advection::Limiter::LaxWendroff, tr("Lax-Wendroff (\u03c6 = 1)")},
    };
    for (const auto &limiter : limiters)
        addEnumItem(limiterComboBox, limiter.second, limiter.first);

    // Sweby: phi = 0 for theta <= 0 and 0 <= phi <= min(2 theta, 2) above keep
    // the scheme TVD for a <= 1; between minmod (below) and superbee (above)
    // it is second order as well.
    tvdRegionSeries = createRegionSeries(QStringLiteral("tvdRegionSeries"),
                                         {{0.0, 0.0}, {1.0, 2.0}, {swebyRight, 2.0}},
                                         {{0.0, 0.0}, {swebyRight, 0.0}}, QColor(215, 228, 250));
    secondOrderRegionSeries = createRegionSeries(
        QStringLiteral("secondOrderRegionSeries"), {{0.0, 0.0}, {0.5, 1.0}, {1.0, 1.0}, {2.0, 2.0}, {swebyRight, 2.0}},
        {{0.0, 0.0}, {1.0, 1.0}, {swebyRight, 1.0}}, QColor(150, 180, 230));
    tvdRegionSeries->setName(tr("TVD region"));
    secondOrderRegionSeries->setName(tr("Second-order TVD region"));
    limiterSeries = createLineSeries(QStringLiteral("limiterSeries"), Qt::red);
    swebyPointSeries = new QScatterSeries;
    swebyPointSeries->setObjectName(QStringLiteral("swebyPointSeries"));
    swebyPointSeries->setMarkerSize(6.0);
    swebyPointSeries->setColor(Qt::black);
    swebyPointSeries->setBorderColor(Qt::black);
    swebyPointSeries->setName(tr("(\u03b8, \u03c6) of the last step"));
    totalVariationSeries = createLineSeries(QStringLiteral("totalVariationSeries"), Qt::red);
    totalVariationSeries->setName(schemeRow(advection::Scheme::HighResolution).title());
    swebyView = createSwebyView();
    totalVariationView = createTotalVariationView();
    showValuesOnHover(swebyView, {QStringLiteral("\u03b8"), QStringLiteral("\u03c6"), QString()});
    showValuesOnHover(totalVariationView, {QStringLiteral("t"), QStringLiteral("TV"), QString()});
}

QList<QWidget *> LimiterPart::column() const
{
    return {limiterComboBox, swebyView, totalVariationView};
}

QChartView *LimiterPart::createSwebyView()
{
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Limiter"));
    setDataColumns(chart, {QStringLiteral("\u03b8"), QStringLiteral("\u03c6")});
    chart->addSeries(tvdRegionSeries);
    chart->addSeries(secondOrderRegionSeries);
    chart->addSeries(limiterSeries);
    chart->addSeries(swebyPointSeries);

    QValueAxis *theta = createAxis(true);
    theta->setTitleText(QStringLiteral("\u03b8"));
    theta->setTitleFont(formulaFont());
    theta->setLabelFormat(QStringLiteral("%.0f"));
    theta->setTickCount(5);
    theta->setRange(swebyLeft, swebyRight);
    chart->addAxis(theta, Qt::AlignBottom);

    QValueAxis *phi = createAxis(true);
    phi->setTitleText(QStringLiteral("\u03c6(\u03b8)"));
    phi->setTitleFont(formulaFont());
    phi->setLabelFormat(QStringLiteral("%.0f"));
    phi->setTickCount(5);
    phi->setRange(swebyLeft, swebyRight);
    chart->addAxis(phi, Qt::AlignLeft);

    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(theta);
        series->attachAxis(phi);
    }
    QChartView *view = createChartView(chart, QStringLiteral("swebyView"));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QChartView *LimiterPart::createTotalVariationView()
{
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Total variation"));
    setDataColumns(chart, {QStringLiteral("t"), QStringLiteral("TV(u)")});
    chart->addSeries(totalVariationSeries);

    // A run ends near t = 5 + dt, and dt is at most 0.5.
    QValueAxis *time = createAxis(true);
    time->setTitleText(QStringLiteral("t"));
    time->setTitleFont(formulaFont());
    time->setLabelFormat(QStringLiteral("%.0f"));
    time->setTickCount(7);
    time->setRange(0.0, 6.0);
    chart->addAxis(time, Qt::AlignBottom);
    totalVariationSeries->attachAxis(time);

    // The range follows the pulse (restart).
    variationAxis = createAxis(true);
    variationAxis->setTitleText(QStringLiteral("TV(u)"));
    variationAxis->setTitleFont(formulaFont());
    variationAxis->setLabelFormat(QStringLiteral("%.1f"));
    variationAxis->setTickCount(5);
    variationAxis->setRange(0.0, 4.0);
    chart->addAxis(variationAxis, Qt::AlignLeft);
    totalVariationSeries->attachAxis(variationAxis);

    QChartView *view = createChartView(chart, QStringLiteral("totalVariationView"));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

advection::Limiter LimiterPart::chosen() const
{
    return currentEnum<advection::Limiter>(limiterComboBox);
}

void LimiterPart::drawLimiter()
{
    // phi(theta) on the diagram's frame, as the view layer samples it.
    refillCurve(limiterSeries, curvePoints(velmoraViews::limiterCurve(chosen()).curve));
    limiterSeries->setName(limiterComboBox->currentText());
}

void LimiterPart::clearRun()
{
    emptyCurve(swebyPointSeries);
    totalVariationPoints.clear();
    emptyCurve(totalVariationSeries);
}

void LimiterPart::restart(const advection::PulseShape &pulse, const std::vector<double> &initial)
{
    totalVariationPoints.clear();
    emptyCurve(totalVariationSeries);
    emptyCurve(swebyPointSeries);

    // The starting pulse rises to 1 and falls back (TV = 2), or only rises
    // (the step, TV = 1); the chart shows twice that, so the pulse's own TV
    // sits half-way up and the growth of the non-TVD schemes has room above
    // it (Beam-Warming's largest, 3.8 on the rectangle, stays below 4).
    // The packet rises and falls once per wavelength under its envelope:
    // its TV grows with the wave number (about 11 at kappa0 = 0.125 on 128
    // intervals), and twice the whole number above it leaves the same room.
    const double start = pulse.form == advection::Pulse::WavePacket ? std::ceil(advection::totalVariation(initial))
                         : pulse.form == advection::Pulse::Step   ? 1.0
                                                                  : 2.0;
    const double top = 2.0 * std::max(start, 1.0);
    // A range set again relays the chart out even when unchanged.
    if (variationAxis->max() != top)
        variationAxis->setRange(0.0, top);
}

void LimiterPart::addTotalVariation(double time, const std::vector<double> &level)
{
    // A level that has left the band may have overflowed; such a value is
    // not drawn.
    const double variation = advection::totalVariation(level);
    if (!std::isfinite(variation) || !std::isfinite(time))
        return;
    totalVariationPoints.append(QPointF(time, variation));
    totalVariationSeries->replace(totalVariationPoints);
}

void LimiterPart::showPairs(const std::vector<advection::SwebyPoint> &pairs)
{
    // Pairs outside the diagram's frame could not be seen; the step already
    // left out infinite ratios.
    QList<QPointF> points;
    points.reserve(static_cast<int>(pairs.size()));
    for (const advection::SwebyPoint &pair : pairs)
        if (pair.theta >= swebyLeft && pair.theta <= swebyRight && std::isfinite(pair.phi))
            points.append(QPointF(pair.theta, pair.phi));
    refillCurve(swebyPointSeries, points);
}
