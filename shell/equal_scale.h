// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QChart;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Keeps the chart's plot area in the proportion width : height of the ranges
// its two axes show, so one unit is as long across as up, at any size the
// chart is given: a circle in the data stays a circle on the screen. The
// plot area is the centred part of the one the layout gives, the spare room
// left evenly on both sides; margins, title, axes, their labels and ranges
// are untouched, so a resize lays the chart out at most twice. To a pixel.
// The chart's axes must be added before.
void keepEqualScale(QChart *chart, double width, double height);
