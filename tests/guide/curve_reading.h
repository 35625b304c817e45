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
