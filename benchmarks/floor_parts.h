// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain Qt Charts and Qt Widgets calls for the floors of the start-up
// benchmark (velmora_floor.cpp, quenlith_floor.cpp): a chart, an axis, a
// curve of so many points, a control, the menu bar and the frameless scroll
// area each workbench window holds. Only the public interfaces and the
// settings a reader can see in the picture (titles, ranges, pens, fonts); no
// hover values, no range following, no held layouts, no equal scale, no zoom.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtCharts/QChartGlobal>

#include <functional>

#include "curve_looks.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractAxis;
class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

namespace floor_parts {

// The serif font of the formula-like axis titles (ϰ / ϰ_N, θ, TV(u)).
QFont formulaFont();

// A chart with its title and the same margin on all four sides, legend
// hidden, shown in an antialiased view of that name.
QChartView *chartView(const QString &objectName, const QString &title, int margin);

// An axis added to the view's chart: its range, tick count, label format
// (empty: Qt's default) and whether labels show; the axis line is off.
QValueAxis *valueAxis(QChartView *view, Qt::Alignment alignment, double min, double max, int ticks,
                      bool labelsVisible, const QString &labelFormat = QString());
QLogValueAxis *logAxis(QChartView *view, Qt::Alignment alignment, double min, double max, double base,
                       const QString &labelFormat, bool labelsVisible = true);

// The gray grid of the labelled axes: 2 pixels wide.
void grayGrid(QAbstractAxis *axis);

// `count` points of y = f(x) for x evenly spaced over [from, to].
QList<QPointF> curve(int count, double from, double to, const std::function<double(double)> &f);

// A closed curve of `count` points: an ellipse about (x, y).
QList<QPointF> ellipse(int count, double x, double y, double radiusX, double radiusY);

// A line series holding `points`, in the chart of `view` and attached to
// both axes, with a pen of that colour, width and style (square caps, bevel
// joins).
QLineSeries *lineSeries(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const QString &name,
                        const QColor &colour, double width, Qt::PenStyle style, const QList<QPointF> &points);

// The same with the pen of a scheme's or method's curve as its row gives it:
// the look's colour and dash (the long dash of Qt::CustomDashLine included).
QLineSeries *lineSeries(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const QString &name,
                        const CurveLook &look, double width, const QList<QPointF> &points);

// A scatter series of round markers of that size, outline and fill.
QScatterSeries *markers(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const QString &name,
                        double size, const QColor &outline, double outlineWidth, const QColor &fill,
                        const QList<QPointF> &points);

QLabel *label(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A word-wrapped readout that takes the width its column gives it.
QLabel *readout(const QString &text);
QComboBox *comboBox(const QStringList &items);
QSpinBox *spinBox(int min, int max, int value, int step);
QSlider *slider(int min, int max, int value, int tickInterval, int pageStep);
QPushButton *button(const QString &text);
QCheckBox *checkBox(const QString &text);

// The window's layout: a menu bar with File, View and Help over a
// frameless scroll area that holds `content` and asks for exactly the room
// the content asks for.
void layOutWindow(QWidget *window, QLayout *content);

} // namespace floor_parts
