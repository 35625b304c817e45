// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The names a chart's numbers go by in its hover tooltips: the horizontal
// quantity, the curves' value and the bars' value ("x", "u", "spectrum").
struct HoverNames
{
    QString x;
    QString y;
    QString bar;
};

// Hovering a curve or a bar of the view's chart shows its values in a
// tooltip, since several charts have no axis labels. The curves and bars are
// looked up in the chart when the tooltip is asked for, so series added later
// (the snapshots of a run) have tooltips too.
// The property a curve may set to be named otherwise in a tooltip than in a
// legend (see hoverText).
inline constexpr char hoverNameProperty[] = "hoverName";

void showValuesOnHover(QChartView *view, const HoverNames &names);

// The tooltip at a point of the view's viewport, empty away from any curve or
// bar: "Upwind, t = 2.00: x = 2.5, u = 0.61" for the data point of a curve
// nearest to it (within a few pixels), after the curve's name (an unnamed
// curve gives the values alone), otherwise "κ/κ_N = 0.125, spectrum = 0.43"
// for the bar under it, the bar's place read on the curves' horizontal axis,
// likewise after the bars' name. A curve whose legend name leaves out what
// the chart shows around it (a snapshot is "t = 2.00" in a legend of one
// scheme's snapshots) names itself in full with the property hoverNameProperty.
QString hoverText(const QChartView *view, const HoverNames &names, QPoint viewportPoint);
