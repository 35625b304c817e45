// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QtCharts/QChartGlobal>

#include <functional>

#include "model_problem.h"

class QTimer;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QXYSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Picking z = λΔt on the stability map: a left click in the plot area gives
// the point z under the pointer; dragging with the button held follows the
// pointer, at most one pick per frame (the moves between two frames are
// coalesced into the last). While `locked` says so, the map takes no pick.
class MapPicking : public QObject
{
public:
    // The frame of a 60 Hz screen: the most picks a drag makes per second.
    static constexpr int frameInterval = 16; // ms

    MapPicking(QChartView *view, QXYSeries *onAxes, std::function<void(integrator::Complex)> pick,
               std::function<bool()> locked);

    // The timer that spaces a drag's picks a frame apart; its timeout picks
    // the last point the pointer reached.
    QTimer *timer() const { return frameTimer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The pick at a point of the view's viewport; none outside the plot area.
    void pickAt(QPoint position);
    void pickPending();

    QChartView *chartView;
    QXYSeries *series;
    std::function<void(integrator::Complex)> picked;
    std::function<bool()> isLocked;
    QTimer *frameTimer;
    bool dragging = false;
    bool pending = false;
    QPoint pendingPosition;
};
