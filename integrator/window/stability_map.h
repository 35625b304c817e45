// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QtCharts/QChartGlobal>

#include <array>

#include "amplification_view.h"
#include "curve_looks.h"
#include "methods.h"
#include "model_problem.h"

class QLabel;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QAreaSeries;
class QLineSeries;
class QScatterSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Why a method fails: the region of absolute stability of every method in
// the plane of z = λΔt, drawn by its edge |R(z)| = 1 (for leapfrog the
// segment from -i to i) once, with z of the controls marked; the current
// tab's stable set lightly shaded in its colour, so the side that is stable
// shows (inside for the explicit methods, outside the circle for backward
// Euler). Under it the marker's readout and a line per method, |R(z)| and
// what a long run does.
class StabilityMap
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    StabilityMap();

    QChartView *view() const { return chartView; }
    QLineSeries *series(integrator::MethodType method) const { return edges[static_cast<int>(method)]; }
    QScatterSeries *markerSeries() const { return marker; }
    QAreaSeries *stableRegionSeries() const { return stableRegion; }
    QLabel *markerLabel() const { return markerReadout; }
    QLabel *amplificationLabel(integrator::MethodType method) const
    {
        return amplificationLabels[static_cast<int>(method)];
    }

    // The marker and the readouts at z = λΔt.
    void show(integrator::Complex z);
    void highlight(int selectedTab);
    void applyLook(integrator::MethodType method, const CurveLook &look, const QColor &text);

private:
    static QString readoutText(quenlithViews::ReadoutWording wording, const QString &title, double modulus);
    // The stable set of the tab's method, in its colour; none for no tab.
    void shadeStableRegion(int selectedTab);

    std::array<QLineSeries *, integrator::methodCount> edges{};
    std::array<QLabel *, integrator::methodCount> amplificationLabels{};
    // Each method's curve colour, for the shade of its stable set.
    std::array<QColor, integrator::methodCount> colours{};
    QAreaSeries *stableRegion;
    int shadedTab = -1;
    QScatterSeries *marker;
    QLabel *markerReadout;
    QChartView *chartView;
};
