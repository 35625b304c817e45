// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QtCharts/QXYSeries>

QT_CHARTS_USE_NAMESPACE

// Gives a curve a complete new point list in one call, unless it already
// holds exactly these points: Qt Charts rebuilds a curve's whole geometry on
// every replace(), even with identical points, and a control that leaves a
// curve's inputs alone (the number of time steps for the exact solution, the
// pulse form for the error curves) would pay that for nothing. The series
// ends up with the same points either way.
void refillCurve(QXYSeries *series, const QList<QPointF> &points);

// Empties a curve unless it is empty already.
void emptyCurve(QXYSeries *series);
