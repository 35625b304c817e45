// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a drawn curve as an eye reads it, for the guide's tests.

#include <QtCharts/QLineSeries>

#include <cmath>
#include <limits>

QT_CHARTS_USE_NAMESPACE

// The curve at x: the point there, or the straight line between the two
// points around it; NaN outside the curve.
inline double curveAt(const QLineSeries *series, double x)
{
    const QList<QPointF> points = series->points();
    for (int i = 0; i < points.size(); ++i) {
        if (std::abs(points[i].x() - x) < 1e-9)
            return points[i].y();
        if (i > 0 && points[i - 1].x() < x && x < points[i].x()) {
            const double share = (x - points[i - 1].x()) / (points[i].x() - points[i - 1].x());
            return points[i - 1].y() + share * (points[i].y() - points[i - 1].y());
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The energy-weighted centre sum x u^2 / sum u^2 of a periodic level, over
// its distinct points (the last repeats the first). A plain mean: the
// packets of the guide lie well inside 0 ... 10.
inline double energyCentre(const QList<QPointF> &level)
{
    double moment = 0.0;
    double energy = 0.0;
    for (int i = 0; i + 1 < level.size(); ++i) {
        moment += level[i].x() * level[i].y() * level[i].y();
        energy += level[i].y() * level[i].y();
    }
    return moment / energy;
}
