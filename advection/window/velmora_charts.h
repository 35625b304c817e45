// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <Qt>
#include <QtCharts/QChartGlobal>

class QLabel;

QT_CHARTS_BEGIN_NAMESPACE
class QChart;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

namespace velmoraViews {
struct Curve;
}

// What the charts and labels of Velmora's parts have in common.

// The font of the formulas in axis titles and beside the CFL number.
QFont formulaFont();

// A view layer's curve as a series' points, (x_i, y_i) in its order.
QList<QPointF> curvePoints(const velmoraViews::Curve &curve);

// A value axis without its line, with the workbench's grid when `styled`.
QValueAxis *createAxis(bool styled);

// The smallest heights at which every tick label and axis title of these
// charts is drawn whole: the order chart's seven decades, and the error,
// limiter and total-variation charts' rotated axis titles.
constexpr int orderViewMinimumHeight = 220;
constexpr int labelledViewMinimumHeight = 240;

// A chart with labelled axes and close margins: on a laptop's screen the
// window's first height leaves each of them little more than the height its
// tick labels and titles need, and the default margins would take that.
QChart *createLabelledChart();

// The colour of a run's snapshot `index` (0 for t = 0): the chart theme's
// five colours in the order it hands them out, then a rose of its own, so the
// six snapshots of a run to t = 5 (t = 0 and each whole time passed) never
// share one; a run that keeps more goes round again.
QColor snapshotColour(int index);

QLabel *createLabel(const QString &name, const QString &text, Qt::Alignment alignment = {});

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
QT_CHARTS_END_NAMESPACE

// The initial profile u(x, 0) over the left half of the domain, where the
// pulses lie, without tick labels ("profileView"); `height` gets its axis of u.
QChartView *createProfileChart(QLineSeries *profile, QValueAxis **height);
