// SPDX-License-Identifier: GPL-3.0-or-later
#include "stability_map.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

#include "amplification_view.h"
#include "chart_data.h"
#include "chart_parts.h"
#include "chart_pieces.h"
#include "curve_refill.h"
#include "equal_scale.h"
#include "method_rows.h"
#include "stability.h"
#include "stability_boundaries.h"

namespace {

// z with three decimals, as the step Δt is shown: "-0.500", "0.500i",
// "1.000 - 2.000i".
QString complexText(std::complex<double> z)
{
    if (z.imag() == 0.0)
        return QString::number(z.real(), 'f', 3);
    if (z.real() == 0.0)
        return QString::number(z.imag(), 'f', 3) + QLatin1Char('i');
    return QStringLiteral("%1 %2 %3i")
        .arg(QString::number(z.real(), 'f', 3), z.imag() < 0.0 ? QStringLiteral("-") : QStringLiteral("+"),
             QString::number(std::abs(z.imag()), 'f', 3));
}

// A grid line at every whole number, a label at every second one (from the
// frame's edge): the map is low on a laptop's screen, and a label at each
// unit (about 18 pixels there) is cut short.
QValueAxis *createPlaneAxis(double min, double max, const QString &title)
{
    QValueAxis *axis = createValueAxis(min, max);
    axis->setTickCount(static_cast<int>(max - min) / 2 + 1);
    axis->setMinorTickCount(1);
    axis->setMinorGridLinePen(axis->gridLinePen());
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setLabelsVisible(true);
    axis->setTitleText(title);
    return axis;
}

// The shade's opacity: light enough that the edges, the marker and the grid
// read through it.
constexpr int shadeAlpha = 48;

// The side of the plot the map keeps whatever its readouts say: 25 pixels a
// unit over its six units, a pixel 0.04 in z, fine enough to aim a click at
// a curve (the arrow keys do the rest).
constexpr int usablePlotSide = 150;

// What the chart takes around its plot beside the texts' own heights and
// widths (margins, paddings, the last labels' overhang), in pixels as
// measured at the window's fonts (52 up, 89 across) and two to spare.
constexpr int verticalPadding = 54;
constexpr int horizontalPadding = 91;

// The smallest view whose plot is usablePlotSide square and whose title
// stands on one line: the title, the labels and the axis title below the
// plot; the axis title and the labels left of it.
QSize usableMapSize(const QChart &chart, const QValueAxis &real, const QValueAxis &imaginary)
{
    const QFontMetrics title(chart.titleFont());
    const QFontMetrics labels(real.labelsFont());
    const QFontMetrics axisTitle(real.titleFont());
    const int height = title.height() + labels.height() + axisTitle.height() + verticalPadding + usablePlotSide;
    const int widestLabel = labels.horizontalAdvance(QString::number(imaginary.min(), 'f', 0));
    const int width = std::max(QFontMetrics(imaginary.titleFont()).height() + widestLabel + horizontalPadding
                                   + usablePlotSide,
                               title.horizontalAdvance(chart.title()) + 4 * theoryChartMargin + horizontalPadding / 2);
    return {width, height};
}

} // namespace

StabilityMap::StabilityMap()
{
    const integrator::StabilityFrame &frame = integrator::stabilityFrame;
    for (const MethodRow &row : methodRows()) {
        QLineSeries *edge = createLineSeries(row.objectName("StabilitySeries"), Qt::black);
        edge->setName(row.translatedTitle());
        edge->replace(stabilityBoundaryPoints(row.method));
        edges[static_cast<int>(row.method)] = edge;
    }
    // Near 0 the two-step edge hugs the imaginary axis (Re z ≈ -(Im z)⁴/8), so
    // the leapfrog segment, which lies on it, is drawn last, on top.
    auto *chart = new QChart;
    // Hidden before it holds series: a legend hidden later lays out a marker
    // for each of them first.
    chart->legend()->hide();
    // The shade first, under every edge and the marker.
    // An area series does not own the line that bounds it: the chart does.
    stableRegion = new QAreaSeries(new QLineSeries(chart));
    stableRegion->setObjectName(QStringLiteral("stableRegionSeries"));
    stableRegion->setName(tr("Stable set"));
    stableRegion->setPen(Qt::NoPen);
    chart->addSeries(stableRegion);
    for (const MethodRow &row : methodRows())
        if (row.method != integrator::MethodType::LeapFrog)
            chart->addSeries(series(row.method));
    chart->addSeries(series(integrator::MethodType::LeapFrog));
    marker = createMarkerSeries(QStringLiteral("stabilityMarkerSeries"));
    marker->setName(tr("z = \u03bb\u2206t"));
    chart->addSeries(marker);
    chart->setTitle(tr("Stability regions"));
    setDataColumns(chart, {QStringLiteral("Re z"), QStringLiteral("Im z")});

    QValueAxis *real = createPlaneAxis(frame.realMin, frame.realMax, tr("Re z"));
    QValueAxis *imaginary = createPlaneAxis(frame.imagMin, frame.imagMax, tr("Im z"));
    chart->addAxis(real, Qt::AlignBottom);
    chart->addAxis(imaginary, Qt::AlignLeft);
    for (QAbstractSeries *s : chart->series()) {
        s->attachAxis(real);
        s->attachAxis(imaginary);
    }
    chartView = createTheoryView(chart, QStringLiteral("stabilityView"));
    // However many lines the readouts under it wrap onto, the map keeps a
    // plot to aim at (and its title one line).
    chartView->setMinimumSize(chartView->minimumSize().expandedTo(usableMapSize(*chart, *real, *imaginary)));
    // Euler's region is the disc |z + 1| <= 1: round only when a unit is as
    // long across as up.
    keepEqualScale(chart, frame.realMax - frame.realMin, frame.imagMax - frame.imagMin);

    markerReadout = new QLabel;
    markerReadout->setObjectName(QStringLiteral("stabilityMarkerLabel"));
    keepWidthOutOfLayout(markerReadout);
    for (const MethodRow &row : methodRows())
        amplificationLabels[static_cast<int>(row.method)] = createReadoutLabel(row.objectName("AmplificationLabel"));
}

void StabilityMap::show(integrator::Complex z)
{
    // The marker and each method's |R(z)| (or max |ζ|) with the core's
    // verdict, the same one a long run at this z bears out: the view layer's.
    const quenlithViews::AmplificationView view = quenlithViews::amplificationAt(z);
    const integrator::StabilityMarker &place = view.marker;
    refillCurve(marker, {QPointF(place.position.real(), place.position.imag())});
    markerReadout->setText(place.outside ? tr("z = \u03bb\u2206t = %1, outside the map: marked at its edge")
                                               .arg(complexText(z))
                                         : tr("z = \u03bb\u2206t = %1").arg(complexText(z)));

    for (const MethodRow &row : methodRows()) {
        const int method = static_cast<int>(row.method);
        amplificationLabel(row.method)
            ->setText(readoutText(view.wordings[method], row.translatedTitle(), view.moduli[method]));
    }
}

// The view layer's verdict in the window's words: the method's title and
// its modulus to four decimals.
QString StabilityMap::readoutText(quenlithViews::ReadoutWording wording, const QString &title, double modulus)
{
    QString text;
    switch (wording) {
    case quenlithViews::ReadoutWording::Factor:
        text = tr("%1: |R(z)| = %2");
        break;
    case quenlithViews::ReadoutWording::FactorGrows:
        text = tr("%1: |R(z)| = %2 > 1, grows");
        break;
    case quenlithViews::ReadoutWording::Root:
        text = tr("%1: max |\u03b6| = %2");
        break;
    case quenlithViews::ReadoutWording::DoubleRoot:
        text = tr("%1: max |\u03b6| = %2, a double root: grows linearly");
        break;
    case quenlithViews::ReadoutWording::RootGrows:
        text = tr("%1: max |\u03b6| = %2 > 1, grows");
        break;
    case quenlithViews::ReadoutWording::Singular:
        return tr("%1: the step is singular (division by zero), no value").arg(title);
    }
    return text.arg(title, QString::number(modulus, 'f', 4));
}

void StabilityMap::highlight(int selectedTab)
{
    for (const MethodRow &row : methodRows()) {
        series(row.method)->setOpacity(opacityFor(row, selectedTab));
        drawFadedAsOnePath(series(row.method));
    }
    shadeStableRegion(selectedTab);
}

void StabilityMap::shadeStableRegion(int selectedTab)
{
    shadedTab = selectedTab;
    QList<QPointF> points;
    QColor shade = Qt::transparent;
    if (selectedTab >= 0 && selectedTab < integrator::methodCount) {
        const auto method = static_cast<integrator::MethodType>(selectedTab);
        for (const integrator::Complex &z : integrator::stableRegion(method))
            points.append(QPointF(z.real(), z.imag()));
        shade = colours[static_cast<std::size_t>(selectedTab)];
        shade.setAlpha(shadeAlpha);
    }
    stableRegion->upperSeries()->replace(points);
    stableRegion->setBrush(shade);
}

void StabilityMap::applyLook(integrator::MethodType method, const CurveLook &look, const QColor &text)
{
    applyCurveLook(series(method), look, true);
    drawFadedAsOnePath(series(method));
    colourReadout(amplificationLabel(method), text);
    colours[static_cast<std::size_t>(method)] = look.colour;
    if (shadedTab == static_cast<int>(method))
        shadeStableRegion(shadedTab);
}
