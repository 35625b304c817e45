// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QChart;
class QLogValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Readable decade labels on a logarithmic axis, whatever its range and its
// length on the screen. A chart gives each label of an axis an equal share of
// the plot's length; where the share is shorter than the label's text (across:
// its width, up: its height) it hides every other label, and far shorter it
// cuts each to "…": 300 decades on a plot 100 pixels high would leave a third
// of a pixel each. So the axis labels every k-th decade (its base is 10^k),
// k the smallest of 1, 2, 3, 5, 10, 20, 30, 50, … at or above `fewestDecades`
// that leaves every label its room; it follows the range, the plot's size and
// the labels' font (a zoomed window).
//
// `decadeGrid`, an axis without labels over the same range, draws the grid
// between the labels: a line at every decade, or at every few where decades
// lie closer than a few pixels, always on the labels' own lines.
void keepDecadeLabelsReadable(QChart *chart, QLogValueAxis *axis, int fewestDecades = 1,
                              QLogValueAxis *decadeGrid = nullptr);

