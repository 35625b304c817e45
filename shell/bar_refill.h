// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtCharts/QChartGlobal>

class QObject;

QT_CHARTS_BEGIN_NAMESPACE
class QBarSet;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Gives a bar set the heights `values`, keeping the set: bars are added or
// removed only at the end, and only bars whose height differs are replaced.
// A set emptied and filled again costs a graphics item per bar, and every
// replace() lays out all bars of the chart again, which for a whole spectrum
// is quadratic in the number of bars; so the notices of all changed bars but
// the last are held back, and the last one lays the chart's bars out once,
// from the complete new heights.
void refillBars(QBarSet *set, const QList<qreal> &values);

// The object through which a bar set tells its chart about every changed
// value, or nullptr if this Qt keeps it elsewhere. Qt Charts offers no public
// way to hold those notices back, so refillBars finds its private helper by
// class name; without it every changed bar lays the chart out again (still
// correct, only slower), and a test fails to say so.
QObject *barChangeNotifier(QBarSet *set);
