// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_parts.h"

#include "focus_frame.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

namespace {

// A view that asks its layout for its smallest size and no more. A graphics
// view's own size hint is its scene's rectangle, which a chart widens to the
// largest size the view was ever given and never narrows again: a layout
// asked anew (a readout that wraps, a tab brought into view, a zoom undone)
// would share the window out by what each view once was, and a window that
// fitted would start to scroll. With this hint the stretch factors alone
// share out the room above the smallest sizes.
class SteadyChartView : public QChartView
{
public:
    using QChartView::QChartView;
    QSize sizeHint() const override { return minimumSizeHint().expandedTo(minimumSize()); }
};

} // namespace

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
    auto *view = new SteadyChartView(chart);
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
