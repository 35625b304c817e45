// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QtCharts/QChartGlobal>

class QSlider;
class QSpinBox;

QT_CHARTS_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The curves of both workbenches: a solid line 3 pixels wide in the series
// colour, with square caps and bevel joins. No parent; a chart adopts it.
QLineSeries *createLineSeries(const QString &objectName, const QColor &colour);

// The view of a chart, antialiased, with a frame while it has the focus. Made with its chart: a view made empty
// builds a default chart of its own, which setChart() would then release
// without deleting.
QChartView *createChartView(QChart *chart, const QString &objectName);

// Shows one quantity in both of its controls: the slider first, then the spin
// box, with the signals of both blocked, so neither calls its slot again and
// one user change rebuilds the window's state once.
void showInLinkedControls(QSpinBox *spinBox, int spinBoxValue, QSlider *slider, int sliderValue);
