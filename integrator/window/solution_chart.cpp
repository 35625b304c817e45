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
#include "method_rows.h"
#include "method_run.h"
#include "stability.h"

namespace {

// Points of the exact curve: 200 intervals over [0, T].
constexpr int exactIntervals = 200;

// The solution charts' ceiling for y' = y: e^T up to T = 3, then capped, so
// the exact curve stays readable at T = 20 (e^20 ≈ 5·10^8).
constexpr double growCeiling = 50.0;

// For y' = λy: a tenth of the exact curve's span beyond either end, and at
// least 0.1, so a flat curve (λ = 0, or e^{-50t} after its first step) keeps
// a range.
constexpr double customMarginShare = 0.1;
constexpr double smallestCustomMargin = 0.1;

} // namespace

namespace {

// Re y of the runs of the methods that stay bounded at z = λΔt, over
// [0, T]: the values a fixed range must hold (none for a listed equation,
// whose range is its own).
std::vector<double> boundedValues(const integrator::ModelEquation &equation, const integrator::TimeGrid *grid)
{
    std::vector<double> values;
    if (!grid || equation.type() != integrator::EquationType::Custom)
        return values;
    const integrator::MethodRun run = integrator::runMethods(equation, *grid);
    const integrator::Complex z = integrator::rightHandSide(equation, 1.0) * grid->getDt();
    for (const MethodRow &row : methodRows()) {
        if (integrator::growthAt(row.method, z) != integrator::Growth::Bounded)
            continue;
        const std::vector<integrator::Complex> &ys = run.of(row.method);
        for (std::size_t n = 0; n < ys.size() && n < run.times.size(); ++n)
            if (run.times[n] <= grid->getT() * (1.0 + 1e-9) && std::isfinite(ys[n].real()))
                values.push_back(ys[n].real());
    }
    return values;
}

ExactSolution exactCurvesHolding(const integrator::ModelEquation &equation, double integrationTime,
                                 const std::vector<double> &held)
{
    const double T = integrationTime;
    ExactSolution exact;
    exact.real.reserve(exactIntervals + 1);
    exact.imaginary.reserve(exactIntervals + 1);
    for (int i = 0; i <= exactIntervals; ++i) {
        const double t = (T / exactIntervals) * i;
        exact.real.append(QPointF(t / T, integrator::exactSolution(equation, t)));
        exact.imaginary.append(QPointF(t / T, integrator::exactComplexSolution(equation, t).imag()));
    }
    switch (equation.type()) {
    case integrator::EquationType::Decay:
        exact.low = -0.5;
        exact.high = 1.5;
        break;
    case integrator::EquationType::Grow:
        exact.low = 0.0;
        exact.high = std::exp(T) > growCeiling ? growCeiling : std::exp(T);
        break;
    case integrator::EquationType::Oscillate:
        exact.low = -2.0;
        exact.high = 2.0;
        break;
    case integrator::EquationType::Custom: {
        double lowest = exact.real.first().y();
        double highest = lowest;
        for (const QPointF &p : exact.real) {
            lowest = std::min(lowest, p.y());
            highest = std::max(highest, p.y());
        }
        for (double y : held) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        const double margin = std::max(customMarginShare * (highest - lowest), smallestCustomMargin);
        exact.low = lowest - margin;
        exact.high = highest + margin;
        break;
    }
    }
    return exact;
}

} // namespace

ExactSolution exactCurves(const integrator::ModelEquation &equation, double integrationTime)
{
    return exactCurvesHolding(equation, integrationTime, {});
}

ExactSolution exactCurves(const integrator::ModelEquation &equation, const integrator::TimeGrid &grid)
{
    return exactCurvesHolding(equation, grid.getT(), boundedValues(equation, &grid));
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
