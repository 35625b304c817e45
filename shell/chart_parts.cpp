// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_parts.h"

#include "focus_frame.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

// Small factories that give curves and chart views their common look, and a helper that sets a
// slider and spin box together without their signals.
QLineSeries *createLineSeries(const QString &objectName, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setObjectName(objectName);
    series->setColor(colour);
    const QPen pen = series->pen();
    // The colour must be set before this, since the new pen takes it over through the old pen's
    // brush.
    series->setPen(QPen(pen.brush(), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    return series;
}

QChartView *createChartView(QChart *chart, const QString &objectName)
{
    auto *view = new QChartView(chart);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    showFocusFrame(view);
    return view;
}

void showInLinkedControls(QSpinBox *spinBox, int spinBoxValue, QSlider *slider, int sliderValue)
{
    // Both blockers are in place before either value changes, and each restores its control's
    // earlier blocking state on return.
    const QSignalBlocker blockSpinBox(spinBox);
    const QSignalBlocker blockSlider(slider);
    slider->setValue(sliderValue);
    spinBox->setValue(spinBoxValue);
}
