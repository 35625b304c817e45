// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution_chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

#include "chart_data.h"
#include "chart_parts.h"
#include "chart_pieces.h"
#include "curve_refill.h"
#include "exact_curve_view.h"
#include "method_rows.h"
#include "method_run.h"
#include "stability.h"

namespace {

// The view layer's exact curve and range, as the chart's points.
ExactSolution exactCurvesOf(const quenlithViews::ExactCurveView &view)
{
    ExactSolution exact;
    exact.real.reserve(static_cast<int>(view.x.size()));
    exact.imaginary.reserve(static_cast<int>(view.x.size()));
    for (std::size_t i = 0; i < view.x.size(); ++i) {
        exact.real.append(QPointF(view.x[i], view.y[i]));
        exact.imaginary.append(QPointF(view.x[i], view.imag[i]));
    }
    exact.low = view.lowest;
    exact.high = view.highest;
    return exact;
}

} // namespace

ExactSolution exactCurves(const integrator::ModelEquation &equation, double integrationTime)
{
    return exactCurvesOf(quenlithViews::exactCurveView(equation, integrationTime));
}

ExactSolution exactCurves(const integrator::ModelEquation &equation, const integrator::TimeGrid &grid)
{
    return exactCurvesOf(quenlithViews::exactCurveView(equation, grid));
}

SolutionChart::SolutionChart(const MethodRow &row, QObject *owner)
{
    // The exact solution black; the method's curve is named for the legends
    // of saved figures.
    exact = createLineSeries(row.objectName("ExactSeries"), Qt::black);
    exact->setName(tr("Exact solution"));
    steps = createLineSeries(row.objectName("Series"), Qt::black);
    steps->setName(row.translatedTitle());
    exactImaginary = new QLineSeries(owner);
    exactImaginary->setObjectName(row.objectName("ExactImaginarySeries"));
    imaginary = new QLineSeries(owner);
    imaginary->setObjectName(row.objectName("ImaginarySeries"));

    auto *chart = new QChart;
    // Hidden before it holds series: a legend hidden later lays out a marker
    // for each of them first.
    chart->legend()->hide();
    chart->addSeries(exact);
    chart->addSeries(steps);
    chart->setTitle(tr("Solution"));
    // The chart draws Re y; its data file has Im y beside it.
    setDataColumns(chart, {QStringLiteral("t/T"), QStringLiteral("Re y"), QStringLiteral("Im y")});
    setDataCompanion(exact, exactImaginary, QStringLiteral("Im y"));
    setDataCompanion(steps, imaginary, QStringLiteral("Im y"));
    // Horizontal coordinate: the normalised time t/T. The vertical range is
    // replaced per equation by showExact.
    attach(chart, createValueAxis(0.0, 1.0), Qt::AlignBottom, {exact, steps});
    // The curves' vertical axis is hidden altogether and the horizontal grid
    // lines come from a second, fixed axis: a hidden axis takes no part in
    // the chart's layout, so a new range per equation only moves the curves,
    // where a shown one, even without labels, lays its labels and the whole
    // chart out again (and shifted the plot area by the width of the labels
    // it did not show).
    values = createValueAxis(0.0, 1.003);
    values->setVisible(false);
    attach(chart, values, Qt::AlignLeft, {exact, steps});
    chart->addAxis(createValueAxis(0.0, 1.0), Qt::AlignLeft);

    chartView = createChartView(chart, row.objectName("View"));
}

void SolutionChart::showExact(const ExactSolution &solution)
{
    exactImaginary->replace(solution.imaginary);
    // A new range lays out again every point its chart holds: the old exact
    // curve goes first, so only the new one is laid out.
    if (values->min() != solution.low || values->max() != solution.high) {
        emptyCurve(exact);
        values->setRange(solution.low, solution.high);
    }
    exact->replace(solution.real);
}

void SolutionChart::clear()
{
    emptyCurve(steps);
    emptyCurve(imaginary);
}

void SolutionChart::append(double x, integrator::Complex y)
{
    steps->append(x, y.real());
    imaginary->append(x, y.imag());
}

void SolutionChart::applyLook(const CurveLook &look)
{
    applyCurveLook(steps, look, false);
}
