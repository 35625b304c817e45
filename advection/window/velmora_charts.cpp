// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmora_charts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "axis_grid.h"
#include "chart_data.h"
#include "chart_parts.h"
#include "hover_values.h"
#include "velmora_views.h"

namespace {

constexpr int labelledChartMargin = 4;

} // namespace

QFont formulaFont()
{
    return QFont(QStringLiteral("Times New Roman"), 14);
}

QList<QPointF> curvePoints(const velmoraViews::Curve &curve)
{
    QList<QPointF> points;
    // The cast is there because QList's reserve takes an int in Qt 5, while the curve's size is a
    // std::size_t.
    points.reserve(static_cast<int>(curve.x.size()));
    // The length is taken from x alone, so y needs at least as many values; an empty x gives an
    // empty list.
    for (std::size_t i = 0; i < curve.x.size(); ++i)
        points.append(QPointF(curve.x[i], curve.y[i]));
    return points;
}

// The axis has no parent: it is the caller's until QChart::addAxis takes it over.
QValueAxis *createAxis(bool styled)
{
    auto *axis = new QValueAxis;
    axis->setLineVisible(false);
    if (styled)
        styleAxisGrid(axis);
    return axis;
}

QChart *createLabelledChart()
{
    auto *chart = new QChart;
    chart->setMargins(QMargins(labelledChartMargin, labelledChartMargin, labelledChartMargin, labelledChartMargin));
    return chart;
}

QColor snapshotColour(int index)
{
    // QChart::ChartThemeLight's five series colours and the rose; the page
    // draws its snapshots in the same six (web/src/schemes.ts).
    static const QRgb colours[] = {0x209fdf, 0x99ca53, 0xf6a625, 0x6d5fd5, 0xbf593e, 0xd43f8d};
    constexpr int count = int(sizeof colours / sizeof colours[0]);
    // The second remainder keeps a negative index inside the table: 6 gives 0 again, and -1 gives
    // -1 + 6 = 5, the last colour. QColor ignores the alpha of a QRgb, so the colours come out
    // opaque although the entries set none.
    return QColor(colours[((index % count) + count) % count]);
}

QLabel *createLabel(const QString &name, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // With no flags given, QLabel keeps its own default alignment; passing the empty value on
    // would clear it.
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

// The chart takes ownership of `profile` and of both axes, so the pointer handed back through
// `height` is for adjusting the axis, not for deleting it. `height` is written unconditionally and
// must not be null.
QChartView *createProfileChart(QLineSeries *profile, QValueAxis **height)
{
    auto *chart = new QChart;
    chart->legend()->setVisible(false);
    chart->setTitle(QCoreApplication::translate("Form", "Initial profile"));
    // The series joins the chart before the axes are attached, as attachAxis works only when
    // series and axis are on the same chart.
    chart->addSeries(profile);
    setDataColumns(chart, {QStringLiteral("x"), QStringLiteral("u")});

    QValueAxis *x = createAxis(true);
    x->setLabelsVisible(false);
    x->setRange(0.0, 5.0); // the left half of the domain, where the pulses lie
    chart->addAxis(x, Qt::AlignBottom);
    profile->attachAxis(x);

    QValueAxis *y = createAxis(true);
    y->setLabelsVisible(false);
    y->setRange(0.0, 1.003); // a little headroom so the top of a pulse stays visible
    chart->addAxis(y, Qt::AlignLeft);
    profile->attachAxis(y);
    *height = y;

    QChartView *view = createChartView(chart, QStringLiteral("profileView"));
    showValuesOnHover(view, {QStringLiteral("x"), QStringLiteral("u"), QString()});
    return view;
}
