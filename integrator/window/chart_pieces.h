// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtCharts/QChartGlobal>

class QColor;
struct MethodRow;
class QLabel;

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The small pieces every chart of the window is built from.

// The charts below the controls, and the error charts beside them, keep
// close margins: the room goes to the plot.
constexpr int theoryChartMargin = 4;

// An axis without its line, with the window's grid.
void hideLineKeepGrid(QAbstractAxis *axis);

// A value axis over [min, max] without labels.
QValueAxis *createValueAxis(double min, double max);

// Adds the axis to the chart and hangs the series on it.
void attach(QChart *chart, QAbstractAxis *axis, Qt::Alignment alignment, const QList<QLineSeries *> &series);

// A view of one of the two charts below the controls, which stand side by
// side over their readouts.
QChartView *createTheoryView(QChart *chart, const QString &objectName);

// A readout's text grows and shrinks with the numbers (291.0000 > 1 at
// Δt = 10): its width must not widen the column, or move the window's parts,
// at every change of the controls. The controls set the column's width.
void keepWidthOutOfLayout(QLabel *label);

// A readout line named `objectName`, its width out of the layout.
QLabel *createReadoutLabel(const QString &objectName);

// A point marked on a chart's curves: a black disc ringed in white, seen on
// every curve colour and on the grid.
QScatterSeries *createMarkerSeries(const QString &objectName);

// An error that a logarithmic axis can show.
bool drawable(double error);

// A readout in its method's text colour (readoutColour of its curve).
void colourReadout(QLabel *label, const QColor &text);

// Where all methods are drawn together, the curves of the method whose tab
// is selected are opaque, the others faded to 0.4; with no tab selected
// (-1) all are faded.
double opacityFor(const MethodRow &row, int selectedTab);

// A faded curve's opacity must fall on it once. Qt Charts draws a solid line
// segment by segment, each with the series' opacity; where the segments are
// shorter than the pen is wide (a stability edge of 513 points) they overlap
// and the fade adds up to an opaque line. Drawn as one path (a dash pattern
// with no visible gap) it fades like the dashed curves; opaque it is solid
// again. Only curves whose look is solid are touched.
void drawFadedAsOnePath(QXYSeries *series);
