// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

#include "chart_data.h"
#include "chart_parts.h"
#include "chart_pieces.h"
#include "curve_refill.h"
#include "decade_labels.h"
#include "error_range.h"
#include "method_rows.h"

namespace {

// The error charts span seven decades; for y' = λy they follow the errors
// drawn (error_range.h).
constexpr double smallestError = quenlithViews::fixedErrorRange.lowest;
constexpr double largestError = quenlithViews::fixedErrorRange.highest;

// The error charts label every second decade; below this height the labels
// no longer fit.
constexpr int errorViewMinimumHeight = 150;

} // namespace

ErrorChart::ErrorChart(const QString &viewName, const QString &title, const QString &quantity,
                       const char *seriesPart)
{
    QList<QLineSeries *> all;
    for (const MethodRow &row : methodRows()) {
        QLineSeries *curve = createLineSeries(row.objectName(seriesPart), Qt::black);
        curve->setName(row.translatedTitle());
        curves[static_cast<int>(row.method)] = curve;
        all.append(curve);
    }
    auto *chart = new QChart;
    // Hidden before it holds series: a legend hidden later lays out a marker
    // for each of them first.
    chart->legend()->hide();
    for (QLineSeries *s : all)
        chart->addSeries(s);
    chart->setTitle(title);
    setDataColumns(chart, {QStringLiteral("t/T"), quantity});
    // Close margins as the pictures beside them: three charts share the
    // column's height, and each needs it for its decades.
    chart->setMargins(QMargins(theoryChartMargin, theoryChartMargin, theoryChartMargin, theoryChartMargin));
    attach(chart, createValueAxis(0.0, 1.0), Qt::AlignBottom, all);

    // A label every second decade at least (base 100): eight labels do not
    // fit the height a laptop's screen leaves each of the three charts, and
    // a stiff λ's errors span twenty decades and more, labelled more thinly
    // still. The grid line at every decade comes from a second axis over the
    // same range, without labels and hanging on no series (a base-100 axis's
    // minor ticks would fall at 50, not 10); its lines at the labelled
    // decades lie on the first axis's own.
    errorAxis = new QLogValueAxis;
    hideLineKeepGrid(errorAxis);
    errorAxis->setRange(smallestError, largestError);
    errorAxis->setLabelFormat(QStringLiteral("%.0e"));
    errorAxis->setLabelsVisible(true);
    attach(chart, errorAxis, Qt::AlignLeft, all);
    decadeAxis = new QLogValueAxis;
    hideLineKeepGrid(decadeAxis);
    decadeAxis->setRange(smallestError, largestError);
    decadeAxis->setLabelsVisible(false);
    chart->addAxis(decadeAxis, Qt::AlignLeft);
    keepDecadeLabelsReadable(chart, errorAxis, 2, decadeAxis);

    chartView = createChartView(chart, viewName);
    chartView->setMinimumHeight(errorViewMinimumHeight);
}

void ErrorChart::coverDrawnErrors(bool cover)
{
    covering = cover;
}

void ErrorChart::clear()
{
    for (QLineSeries *curve : curves)
        emptyCurve(curve);
    lowestDrawn = 0.0;
    highestDrawn = 0.0;
    setErrorRange(smallestError, largestError);
}

void ErrorChart::append(integrator::MethodType method, double x, double error)
{
    // An error of exactly zero (y' = 0y, where every method is exact) has no
    // place on a logarithmic axis, log 0 = -inf: it is left out of the curve
    // and of its data rather than handed to the axis, which would only warn.
    if (error <= 0.0)
        return;
    series(method)->append(x, error);
    if (covering)
        widenToCover(error);
}

void ErrorChart::widenToCover(double error)
{
    // A log axis shows no zero; a first error sets both ends.
    if (!(error > 0.0) || !std::isfinite(error))
        return;
    if (lowestDrawn == 0.0) {
        lowestDrawn = error;
        highestDrawn = error;
    } else if (error >= lowestDrawn && error <= highestDrawn) {
        return;
    }
    lowestDrawn = std::min(lowestDrawn, error);
    highestDrawn = std::max(highestDrawn, error);
    const quenlithViews::ErrorRange range = quenlithViews::errorRangeCovering(lowestDrawn, highestDrawn);
    setErrorRange(range.lowest, range.highest);
}

void ErrorChart::setErrorRange(double lowest, double highest)
{
    errorAxis->setRange(lowest, highest);
    decadeAxis->setRange(lowest, highest);
}

void ErrorChart::highlight(int selectedTab)
{
    for (const MethodRow &row : methodRows()) {
        series(row.method)->setOpacity(opacityFor(row, selectedTab));
        drawFadedAsOnePath(series(row.method));
    }
}

void ErrorChart::applyLook(integrator::MethodType method, const CurveLook &look)
{
    applyCurveLook(series(method), look, true);
    drawFadedAsOnePath(series(method));
}
