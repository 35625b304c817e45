// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QtCharts/QChartGlobal>

#include <array>

#include "curve_looks.h"
#include "methods.h"
#include "model_problem.h"
#include "order_study_view.h"

class QLabel;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The error at the end time against Δt = T/NT, both logarithmic: a method of
// order p gives a line of slope p. One curve per method from a study of
// every NT, a marker on each at the current NT, and under the chart a line
// per method with the observed order and the core's verdict on it, with a
// footnote to an order marked as still unsettled.
class OrderChart
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    OrderChart();

    QChartView *view() const { return chartView; }
    QLineSeries *series(integrator::MethodType method) const { return curves[static_cast<int>(method)]; }
    QScatterSeries *markerSeries() const { return marker; }
    QLabel *orderLabel(integrator::MethodType method) const { return orderLabels[static_cast<int>(method)]; }
    // Under the readouts, shown while one carries the asterisk: what it means.
    QLabel *footnoteLabel() const { return footnote; }

    // A new study when the equation or T has changed; the markers at NT always.
    void show(const integrator::ModelEquation &equation, double integrationTime, int steps, double timeStep);
    void highlight(int selectedTab);
    void applyLook(integrator::MethodType method, const CurveLook &look, const QColor &text);

private:
    // The curves, readouts and ranges of the study.
    void refill();
    // The order readout of one method, and the whole verdict behind a
    // marked one (empty for any other).
    static QString orderText(const integrator::OrderReading &reading, const QString &title);
    static QString orderToolTip(const integrator::OrderReading &reading, const QString &title);

    std::array<QLineSeries *, integrator::methodCount> curves{};
    std::array<QLabel *, integrator::methodCount> orderLabels{};
    QLabel *footnote;
    QScatterSeries *marker;
    QLogValueAxis *stepAxis;
    QLogValueAxis *errorAxis;
    QChartView *chartView;
    // The view layer's study, the end errors of every NT at the equation and
    // T it was made for with each method's reading; a change of NT alone
    // reads another entry of the same study.
    quenlithViews::OrderStudyView studyView;
    const integrator::OrderStudy &study = studyView.study;
    integrator::ModelEquation studiedEquation{integrator::EquationType::Decay};
    double studiedT = 0.0;
};
