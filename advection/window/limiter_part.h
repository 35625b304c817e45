// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QtCharts/QChartGlobal>

#include "flux_limiter.h"
#include "initial_profile.h"

class QComboBox;
class QWidget;

QT_CHARTS_BEGIN_NAMESPACE
class QAreaSeries;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The flux-limited scheme's own charts, the left column of its tab: the
// limiter box, the Sweby diagram (the TVD region, the second-order TVD region
// over it, phi(theta) of the chosen limiter, and the pairs the last step
// used) and the total variation of the running solution against t.
class LimiterPart
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    LimiterPart();

    QList<QWidget *> column() const;
    // The limiter the box shows, read from its item's data.
    advection::Limiter chosen() const;
    // phi(theta) of the chosen limiter on the diagram, named by the box's text.
    void drawLimiter();
    // A run starts, or its inputs changed: no pairs and no total variation;
    // the total variation's range follows the pulse, and for the wave
    // packet its starting level `initial`.
    void restart(const advection::PulseShape &pulse, const std::vector<double> &initial);
    // The measures of an earlier run are taken off.
    void clearRun();
    // One step of a run: TV(u) at time t, and the (theta, phi) pairs it used.
    void addTotalVariation(double time, const std::vector<double> &level);
    void showPairs(const std::vector<advection::SwebyPoint> &pairs);

    QComboBox *limiterComboBox;
    QAreaSeries *tvdRegionSeries;
    QAreaSeries *secondOrderRegionSeries;
    QLineSeries *limiterSeries;
    QScatterSeries *swebyPointSeries;
    QLineSeries *totalVariationSeries;
    QChartView *swebyView;
    QChartView *totalVariationView;

private:
    QChartView *createSwebyView();
    QChartView *createTotalVariationView();

    QValueAxis *variationAxis = nullptr;
    // TV(u) against t since the start of the run, one point per step.
    QList<QPointF> totalVariationPoints;
};
