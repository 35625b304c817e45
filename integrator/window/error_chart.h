// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtCharts/QChartGlobal>

#include <array>

#include "curve_looks.h"
#include "methods.h"

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
class QLogValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// An error chart: one curve of every method against t/T on a logarithmic
// axis of seven decades, 1e-7 … 1; smaller errors are rounding noise, larger
// ones mean the method has lost the solution.
class ErrorChart
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    // The view named `viewName`, each curve the method's prefix + `seriesPart`
    // ("euler" + "LocalErrorSeries"); `quantity` names the values in the
    // chart's data file.
    ErrorChart(const QString &viewName, const QString &title, const QString &quantity, const char *seriesPart);

    QChartView *view() const { return chartView; }
    QLineSeries *series(integrator::MethodType method) const { return curves[static_cast<int>(method)]; }

    // Off: the fixed seven decades. On (y' = λy, whose errors may lie
    // anywhere): whole decades covering what is drawn, within 1e-16 … 1e16.
    void coverDrawnErrors(bool cover);
    void clear();
    void append(integrator::MethodType method, double x, double error);
    // The curve of the method of the selected tab opaque, the others faded
    // (all of them when no tab is selected, -1).
    void highlight(int selectedTab);
    void applyLook(integrator::MethodType method, const CurveLook &look);

private:
    std::array<QLineSeries *, integrator::methodCount> curves{};
    // The range of the vertical axes; the decades of the drawn errors.
    void setErrorRange(double lowest, double highest);
    void widenToCover(double error);

    QChartView *chartView;
    QLogValueAxis *errorAxis;
    QLogValueAxis *decadeAxis;
    bool covering = false;
    double lowestDrawn = 0.0;
    double highestDrawn = 0.0;
};
