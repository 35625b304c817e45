// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QtCharts/QChartGlobal>

#include "curve_looks.h"
#include "model_problem.h"
#include "time_grid.h"

struct MethodRow;
class QObject;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The exact solution y = e^{λt} over [0, T] against t/T, Re and Im, and the
// vertical range [low, high] of the solution charts: the view layer's
// exactCurveView (exact_curve_view.h, where the range policy is) as points.
struct ExactSolution
{
    QList<QPointF> real;
    QList<QPointF> imaginary;
    double low = 0.0;
    double high = 0.0;
};
ExactSolution exactCurves(const integrator::ModelEquation &equation, double integrationTime);
// The same for the run on `grid`, whose range for y' = λy holds the bounded
// methods' values too.
ExactSolution exactCurves(const integrator::ModelEquation &equation, const integrator::TimeGrid &grid);

// One method's tab: the solution chart, Re y of the method's steps over the
// exact curve against the normalised time t/T, with Im y of both beside them
// in the chart's data file.
class SolutionChart
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    // The curves named after the row ("euler" + "Series"); the Im y curves,
    // in no chart, are children of `owner`.
    SolutionChart(const MethodRow &row, QObject *owner);

    QChartView *view() const { return chartView; }
    QLineSeries *exactSeries() const { return exact; }
    QLineSeries *series() const { return steps; }

    // The exact solution, Re and Im, on its vertical range.
    void showExact(const ExactSolution &solution);
    // The method's curves emptied for a new run.
    void clear();
    void append(double x, integrator::Complex y);
    // A solution chart holds one method: its curve keeps the colour and
    // stays solid.
    void applyLook(const CurveLook &look);

private:
    QLineSeries *exact;
    QLineSeries *steps;
    QLineSeries *exactImaginary;
    QLineSeries *imaginary;
    QValueAxis *values;
    QChartView *chartView;
};
