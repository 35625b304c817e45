// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_refill.h"

namespace {

bool holdsExactly(const QXYSeries *series, const QList<QPointF> &points)
{
    if (series->count() != points.size())
        return false;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF &held = series->at(i);
        // Bitwise comparison of the coordinates: a recomputed point is the
        // same only if every digit is.
        if (held.x() != points.at(i).x() || held.y() != points.at(i).y())
            return false;
    }
    return true;
}

} // namespace

void refillCurve(QXYSeries *series, const QList<QPointF> &points)
{
    if (!holdsExactly(series, points))
        series->replace(points);
}

void emptyCurve(QXYSeries *series)
{
    if (series->count() > 0)
        series->clear();
}
