// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_pieces.h"

#include <QLabel>
#include <QPen>
#include <QVariant>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include <cmath>

#include "axis_grid.h"
#include "chart_parts.h"
#include "method_rows.h"

namespace {

// A smallest size keeps every label of a plot whole at the window's smallest
// size.
constexpr int theoryViewMinimumHeight = 180;
constexpr int theoryViewMinimumWidth = 200;

constexpr double highlightedOpacity = 1.0;
constexpr double fadedOpacity = 0.4;

} // namespace

void hideLineKeepGrid(QAbstractAxis *axis)
{
    axis->setLineVisible(false);
    styleAxisGrid(axis);
}

QValueAxis *createValueAxis(double min, double max)
{
    // Made without a parent; the chart takes ownership when the axis is added to it.
    auto *axis = new QValueAxis;
    hideLineKeepGrid(axis);
    axis->setLabelsVisible(false);
    axis->setRange(min, max);
    return axis;
}

void attach(QChart *chart, QAbstractAxis *axis, Qt::Alignment alignment, const QList<QLineSeries *> &series)
{
    // The axis joins the chart before any series is attached, since Qt Charts attaches only an
    // axis and a series of the same chart. The series must therefore have been added to this chart
    // before the call.
    chart->addAxis(axis, alignment);
    for (QLineSeries *s : series)
        s->attachAxis(axis);
}

QChartView *createTheoryView(QChart *chart, const QString &objectName)
{
    chart->setMargins(QMargins(theoryChartMargin, theoryChartMargin, theoryChartMargin, theoryChartMargin));
    QChartView *view = createChartView(chart, objectName);
    view->setMinimumSize(theoryViewMinimumWidth, theoryViewMinimumHeight);
    return view;
}

void keepWidthOutOfLayout(QLabel *label)
{
    // Ignored makes the layout disregard the width the text asks for, while the vertical policy
    // stays as it was. With word wrap, a long text then takes more lines instead of more width.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->setWordWrap(true);
}

QLabel *createReadoutLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    keepWidthOutOfLayout(label);
    return label;
}

QScatterSeries *createMarkerSeries(const QString &objectName)
{
    auto *series = new QScatterSeries;
    series->setObjectName(objectName);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(11.0);
    series->setColor(Qt::black);
    series->setBorderColor(Qt::white);
    return series;
}

bool drawable(double error)
{
    // isfinite drops NaN and the infinities; the second test drops zero, whose logarithm is -inf,
    // and negative values.
    return std::isfinite(error) && error > 0.0;
}

void colourReadout(QLabel *label, const QColor &text)
{
    // Changes one role in a copy of the label's own palette, so its other colours stay.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, text);
    label->setPalette(colours);
}

double opacityFor(const MethodRow &row, int selectedTab)
{
    // Relies on the tab index being the number of the method's enum value; -1 equals none of them.
    return static_cast<int>(row.method) == selectedTab ? highlightedOpacity : fadedOpacity;
}

void drawFadedAsOnePath(QXYSeries *series)
{
    // One dash 10^4 pen widths long and a gap of 10^-4 of one: a path, no gap.
    static const QVector<qreal> onePath{1e4, 1e-4};
    // The fade is read from the series itself, so the opacity has to be set before this function
    // is called, as ErrorChart::highlight does.
    const bool faded = series->opacity() < highlightedOpacity;
    const auto redrawn = [faded](QPen pen) {
        // Recognises a pen that an earlier call changed. Without this test it would pass for a
        // dashed look and never become solid again.
        const bool onePathNow = pen.style() == Qt::CustomDashLine && pen.dashPattern() == onePath;
        if (pen.style() != Qt::SolidLine && !onePathNow)
            return pen;
        // setDashPattern also switches the pen's style to CustomDashLine, which the test above
        // looks for on the next call.
        if (faded)
            pen.setDashPattern(onePath);
        else
            pen.setStyle(Qt::SolidLine);
        return pen;
    };
    const QPen pen = redrawn(series->pen());
    // Set only when it differs, so a repeated call with the same opacity leaves the series alone.
    if (pen != series->pen())
        series->setPen(pen);
    // The pen WindowZoom keeps to restore at 100 % follows (as in applyCurveLook).
    const QVariant kept = series->property("zoomPen");
    // The property is invalid when no pen was kept; nothing is stored then.
    if (kept.isValid())
        series->setProperty("zoomPen", QVariant::fromValue(redrawn(kept.value<QPen>())));
}
