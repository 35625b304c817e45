// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme_tab.h"

#include <complex>

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "bar_refill.h"
#include "chart_data.h"
#include "chart_parts.h"
#include "curve_refill.h"
#include "dispersion_analysis.h"
#include "hover_values.h"
#include "scheme_run.h"
#include "velmora_charts.h"

namespace {

QBarSeries *createBarSeries(const QString &name)
{
    auto *bars = new QBarSeries;
    bars->setObjectName(name);
    return bars;
}

// The snapshots of a run are the solution chart's unnamed series; the live
// and exact curves beside them carry names.
bool isSnapshot(const QAbstractSeries *series)
{
    return series->objectName().isEmpty();
}

} // namespace

SchemeTab::SchemeTab(const SchemeRow &row)
    : row(row)
{
    const QString &name = row.prefix;
    if (row.isLinear()) {
        // The scheme's curves red over the exact transport's blue; the
        // dissipation chart's exact line is |G| = 1, the zero line, never redrawn.
        exactDispersionSeries = createLineSeries(name + QStringLiteral("ExactDispersionSeries"), Qt::blue);
        exactDissipationSeries = createLineSeries(name + QStringLiteral("ExactDissipationSeries"), Qt::blue);
        dispersionSeries = createLineSeries(name + QStringLiteral("DispersionSeries"), Qt::red);
        dissipationSeries = createLineSeries(name + QStringLiteral("DissipationSeries"), Qt::red);
        // Named for hovering and for a saved figure's legend.
        for (QLineSeries *exact : {exactDispersionSeries, exactDissipationSeries})
            exact->setName(tr("Exact"));
        for (QLineSeries *scheme : {dispersionSeries, dissipationSeries})
            scheme->setName(row.title());
        dispersionBars = createBarSeries(name + QStringLiteral("DispersionBars"));
        dissipationBars = createBarSeries(name + QStringLiteral("DissipationBars"));
        for (QBarSeries *bars : {dispersionBars, dissipationBars})
            bars->setName(tr("spectrum of the pulse"));
        exactDissipationSeries->append(0.0, 0.0);
        exactDissipationSeries->append(0.5, 0.0);
    }
    // The live curve thin, the exact solution dashed black, so neither is
    // taken for a snapshot.
    currentSolution = createLineSeries(name + QStringLiteral("CurrentSolution"), Qt::red);
    QPen thin = currentSolution->pen();
    thin.setWidthF(1.0);
    currentSolution->setPen(thin);
    exactSolution = createLineSeries(name + QStringLiteral("ExactSolution"), Qt::black);
    QPen dashed = exactSolution->pen();
    dashed.setWidthF(1.5);
    dashed.setStyle(Qt::DashLine);
    exactSolution->setPen(dashed);
    currentSolution->setName(row.title());
    exactSolution->setName(tr("Exact solution"));

    const QString wave = QStringLiteral("\u03f0/\u03f0_N");
    if (row.isLinear()) {
        dispersionView = createErrorView(ErrorChart::Dispersion);
        dissipationView = createErrorView(ErrorChart::Dissipation);
        showValuesOnHover(dispersionView, {wave, QStringLiteral("\u03a9/(c\u22c5\u03f0_N)"), tr("spectrum")});
        showValuesOnHover(dissipationView, {wave, QStringLiteral("\u03b3/(c\u22c5\u03f0_N)"), tr("spectrum")});
    }
    solutionView = createSolutionView();
    showValuesOnHover(solutionView, {QStringLiteral("x"), QStringLiteral("u"), QString()});
}

QList<QWidget *> SchemeTab::errorColumn() const
{
    return {dispersionView, dissipationView};
}

QWidget *SchemeTab::layOutPage(const QList<QWidget *> &beneath)
{
    page = new QWidget;
    page->setObjectName(row.prefix + QStringLiteral("Page"));
    // The solution is the lesson's picture: it spans the page and takes
    // every pixel a larger window adds in height; the charts under it keep
    // their smallest height and share the width.
    auto *charts = new QHBoxLayout;
    QVBoxLayout *cell = nullptr;
    for (QWidget *widget : beneath) {
        if (!cell) {
            cell = new QVBoxLayout;
            charts->addLayout(cell, 1);
        }
        cell->addWidget(widget);
        if (qobject_cast<QChartView *>(widget))
            cell = nullptr;
    }
    auto *layout = new QVBoxLayout;
    layout->addWidget(solutionView, 1);
    layout->addLayout(charts, 0);
    page->setLayout(layout);
    return page;
}

QChartView *SchemeTab::createErrorView(ErrorChart kind)
{
    const bool dispersion = kind == ErrorChart::Dispersion;
    QBarSeries *bars = dispersion ? dispersionBars : dissipationBars;
    QLineSeries *exact = dispersion ? exactDispersionSeries : exactDissipationSeries;
    QLineSeries *scheme = dispersion ? dispersionSeries : dissipationSeries;
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(dispersion ? tr("Dispersion error") : tr("Dissipation error"));
    chart->addSeries(bars);
    chart->addSeries(exact);
    chart->addSeries(scheme);
    // The bars are the pulse's spectrum, on a scale of their own.
    const QString spectrum = QStringLiteral("spectrum (bar height)");
    const QString valueName =
        dispersion ? QStringLiteral("\u03a9/(c\u22c5\u03f0_N)") : QStringLiteral("\u03b3/(c\u22c5\u03f0_N)");
    setDataColumns(chart, {QStringLiteral("\u03f0/\u03f0_N"), valueName, spectrum});
    setDataColumn(bars, spectrum);

    // kappa = k/(NX - 1) in units of the grid's wave numbers; the shortest
    // wave a grid carries, two steps long, sits at 0.5.
    QValueAxis *waveNumber = createAxis(true);
    // Axis titles are rich text: the Nyquist wave number's N is set as a
    // subscript (the data columns keep the plain "_N").
    waveNumber->setTitleText(QStringLiteral("\u03f0 / \u03f0<sub>N</sub>"));
    waveNumber->setTitleFont(formulaFont());
    waveNumber->setTickCount(3);
    waveNumber->setRange(0.0, 0.5);
    chart->addAxis(waveNumber, Qt::AlignBottom);
    exact->attachAxis(waveNumber);
    scheme->attachAxis(waveNumber);

    // The bars' own axis: bar j stands at j on it, and its range 0 ... H is
    // set with the spectrum so that bar j meets kappa = j/(NX - 1). It is
    // hidden altogether: a hidden axis takes no part in the chart's layout,
    // so a new range only moves the bars, where a shown one, even without
    // labels, lays its labels and the whole chart out again.
    QValueAxis *barIndex = createAxis(false);
    barIndex->setVisible(false);
    chart->addAxis(barIndex, Qt::AlignBottom);
    bars->attachAxis(barIndex);
    (dispersion ? dispersionBarIndex : dissipationBarIndex) = barIndex;

    // The thin grid lines at every quarter of the width, fixed for every
    // grid size: tick positions depend on the tick count, never the range.
    QValueAxis *quarterLines = createAxis(false);
    quarterLines->setLabelsVisible(false);
    quarterLines->setRange(0.0, 1.0);
    chart->addAxis(quarterLines, Qt::AlignBottom);

    // The phase error arg G/(pi*a) runs from 0 to 2 (the exact line reaches 1
    // at kappa = 0.5); the damping -ln|G| is shown from -3 to 3.
    QValueAxis *value = createAxis(true);
    value->setTitleText(dispersion ? QStringLiteral("\u03a9 / (c\u22c5\u03f0<sub>N</sub>)")
                                   : QStringLiteral("\u03b3 / (c\u22c5\u03f0<sub>N</sub>)"));
    value->setTitleFont(formulaFont());
    value->setTickCount(3);
    if (dispersion)
        value->setRange(0.0, 2.0);
    else
        value->setRange(-3.0, 3.0);
    chart->addAxis(value, Qt::AlignLeft);
    exact->attachAxis(value);
    scheme->attachAxis(value);
    bars->attachAxis(value);

    QChartView *view = createChartView(
        chart, row.prefix + (dispersion ? QStringLiteral("DispersionView") : QStringLiteral("DissipationView")));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QChartView *SchemeTab::createSolutionView()
{
    auto *chart = new QChart;
    solutionChart = chart;
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Solution"));
    setDataColumns(chart, {QStringLiteral("x"), QStringLiteral("u")});

    solutionX = createAxis(true);
    solutionX->setLabelsVisible(false);
    solutionX->setRange(0.0, advection::domainLength);
    chart->addAxis(solutionX, Qt::AlignBottom);

    solutionY = createAxis(true);
    solutionY->setLabelsVisible(false);
    solutionY->setRange(-0.5, 1.5);
    chart->addAxis(solutionY, Qt::AlignLeft);

    attachComparisonCurves();
    return createChartView(chart, row.prefix + QStringLiteral("SolutionView"));
}

void SchemeTab::attachComparisonCurves()
{
    for (QLineSeries *curve : {currentSolution, exactSolution}) {
        solutionChart->addSeries(curve);
        curve->attachAxis(solutionX);
        curve->attachAxis(solutionY);
    }
}

void SchemeTab::drawErrors(double courantNumber, int points)
{
    // Exact transport advances a mode by a*theta per step; dividing the phase
    // by pi*a puts the exact line at 2*kappa, from (0, 0) to (0.5, 1).
    const double scale = advection::pi * courantNumber;
    QList<QPointF> dispersion;
    QList<QPointF> dissipation;
    for (int k = 0; k <= points / 2; ++k) {
        const double kappa = static_cast<double>(k) / (points - 1);
        const std::complex<double> omega = advection::numericalFrequency(row.scheme, kappa, courantNumber);
        dispersion.append(QPointF(kappa, omega.real() / scale));
        // The damping -ln|G| per step is drawn as it is, not divided by pi*a.
        dissipation.append(QPointF(kappa, omega.imag()));
    }
    refillCurve(exactDispersionSeries, QList<QPointF>{QPointF(0.0, 0.0), QPointF(0.5, 1.0)});
    refillCurve(dispersionSeries, dispersion);
    refillCurve(dissipationSeries, dissipation);
}

void SchemeTab::drawSpectrum(const QList<qreal> &heights)
{
    const std::pair<QBarSeries *, QValueAxis *> charts[] = {{dispersionBars, dispersionBarIndex},
                                                            {dissipationBars, dissipationBarIndex}};
    for (const auto &[bars, barIndex] : charts) {
        QBarSet *set = bars->barSets().isEmpty() ? nullptr : bars->barSets().first();
        if (!set) {
            set = new QBarSet(tr("Spectrum"));
            set->setColor(Qt::darkGreen);
            bars->append(set);
        }
        refillBars(set, heights);

        // Bar j is centred at j on the hidden axis; 0 ... H spans the same
        // width as kappa 0 ... 0.5, so bar j stands at kappa = j/(NX - 1).
        // With no bar at all (a grid of one interval) the axis keeps a unit
        // width instead of the empty range 0 ... 0.
        const int count = set->count();
        const double width = count > 0 ? count : 1;
        // A range set again relays the whole chart out even when unchanged.
        if (barIndex->min() != 0.0 || barIndex->max() != width)
            barIndex->setRange(0.0, width);
        bars->setBarWidth(count < 50 ? count * 0.03 : count * 0.01);
    }
}

void SchemeTab::addSnapshot(const QList<QPointF> &level, double time)
{
    QChart *chart = solutionChart;
    for (QAbstractSeries *older : chart->series())
        if (isSnapshot(older))
            older->setOpacity(0.5);

    // The named curves (and a marker the chart carries) step aside while the
    // snapshot is added, and come back on top of it.
    QList<QAbstractSeries *> named;
    int taken = 0;
    for (QAbstractSeries *series : chart->series()) {
        if (!isSnapshot(series))
            named.append(series);
        else
            ++taken;
    }
    for (QAbstractSeries *series : named)
        chart->removeSeries(series);
    auto *snapshot = new QLineSeries;
    // Named by its time, for the legend of a saved figure and its data file.
    snapshot->setName(tr("t = %1").arg(time, 0, 'f', 2));
    snapshot->setProperty(hoverNameProperty, tr("%1, t = %2").arg(row.title()).arg(time, 0, 'f', 2));
    snapshot->replace(level);
    chart->addSeries(snapshot);
    // After addSeries, which gives it the theme's pen: the colour is the
    // snapshot's own, the width the theme's.
    snapshot->setColor(snapshotColour(taken));
    snapshot->attachAxis(solutionX);
    snapshot->attachAxis(solutionY);
    for (QAbstractSeries *series : named) {
        chart->addSeries(series);
        series->attachAxis(solutionX);
        series->attachAxis(solutionY);
    }
}

void SchemeTab::carry(QLineSeries *marker)
{
    if (solutionChart->series().contains(marker))
        return;
    solutionChart->addSeries(marker);
    marker->attachAxis(solutionX);
    marker->attachAxis(solutionY);
}

void SchemeTab::release(QLineSeries *marker)
{
    if (solutionChart->series().contains(marker))
        solutionChart->removeSeries(marker);
}

void SchemeTab::setSolutionRange(double lowest, double highest)
{
    // A range set again relays the whole chart out even when unchanged.
    if (solutionY->min() != lowest || solutionY->max() != highest)
        solutionY->setRange(lowest, highest);
}

void SchemeTab::showLevel(const QList<QPointF> &level, double time, double error)
{
    // Every step changes the level: one replace, no comparison first.
    currentSolution->replace(level);
    runTime = time;
    runError = error;
}

void SchemeTab::drawExactSolution(const QList<QPointF> &points)
{
    if (points.isEmpty())
        emptyCurve(exactSolution);
    else
        refillCurve(exactSolution, points);
}

void SchemeTab::clearRun()
{
    QChart *chart = solutionChart;
    for (QAbstractSeries *series : chart->series())
        if (isSnapshot(series)) {
            chart->removeSeries(series);
            delete series;
        }
    emptyCurve(currentSolution);
    runTime = 0.0;
    runError.reset();
}

QString SchemeTab::errorText() const
{
    return runError ? tr("L1 error at t = %1: %2").arg(runTime, 0, 'f', 2).arg(*runError, 0, 'e', 2)
                    : tr("%1: no run yet with these settings").arg(row.title());
}
