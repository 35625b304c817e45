// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QtCharts/QChartGlobal>

#include <functional>

#include "model_problem.h"

class QKeyEvent;
class QTimer;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QXYSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Picking z = λΔt on the stability map: a left click in the plot area gives
// the point z under the pointer; dragging with the button held follows the
// pointer, at most one pick per frame (the moves between two frames are
// coalesced into the last). With the map focused the arrow keys move λ
// itself, which a pixel cannot: a pixel of the map is about 0.04 in z, 0.4
// in λ at Δt = 0.1, where the boxes show λ to 0.01. Left and Right move Re λ,
// Down and Up Im λ, by one unit of the boxes' last decimal, with Shift by ten.
// While `locked` says so, the map takes no pick and leaves the keys to the
// run (Right steps a paused one).
class MapPicking : public QObject
{
public:
    // The frame of a 60 Hz screen: the most picks a drag makes per second.
    static constexpr int frameInterval = 16; // ms

    // `pick` takes z under the pointer; `nudge` takes the change of λ a key
    // asks for, `unit` (the boxes' last decimal) or ten of them.
    MapPicking(QChartView *view, QXYSeries *onAxes, std::function<void(integrator::Complex)> pick,
               std::function<void(integrator::Complex)> nudge, double unit, std::function<bool()> locked);

    // The timer that spaces a drag's picks a frame apart; its timeout picks
    // the last point the pointer reached.
    QTimer *timer() const { return frameTimer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The pick at a point of the view's viewport; none outside the plot area.
    void pickAt(QPoint position);
    void pickPending();
    // The change of λ an arrow key asks for; false for any other key.
    bool nudgeFor(const QKeyEvent &key, integrator::Complex &change) const;

    QChartView *chartView;
    QXYSeries *series;
    std::function<void(integrator::Complex)> picked;
    std::function<void(integrator::Complex)> nudged;
    double lambdaUnit;
    std::function<bool()> isLocked;
    QTimer *frameTimer;
    bool dragging = false;
    bool pending = false;
    QPoint pendingPosition;
};
