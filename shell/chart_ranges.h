// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Two ways a chart's axes can be drawn besides the fixed ranges each chart is
// made with (which stay the default picture, so a class sees the same frame
// from run to run):
//
// "Fit to data": every axis that carries curves or bars spans what they hold,
// so a value off the fixed range (an unstable method at 130.5, an error of
// 2e-8 under a floor of 1e-7) comes into view. A linear axis spans the values
// with a twentieth of their spread to spare on both sides; a logarithmic one
// whole decades, from the decade at or below the smallest value to the one at
// or above the largest. Only finite values count, on a logarithmic axis only
// positive ones. While fitted the ranges follow the data as the chart is
// drawn (a run adds points); "Fixed ranges" gives the ranges made back.
//
// "Axis labels": tick labels on every axis that carries curves, also where a
// chart leaves them out to keep the picture plain (the profile and solution
// charts).
//
// An axis that carries no series only draws grid lines for another axis: it
// follows the range of the axis beside it when that one is fitted, and hides
// while an axis beside it that was hidden shows its own labels and lines.

// Lets the view's chart be fitted (a view never offered stays fixed, such as
// a chart that keeps one unit as long across as up). Call once its axes and
// series are made; series added later are fitted as well.
void offerFitToData(QChartView *view);
bool canFitToData(const QChartView *view);

void fitToData(QChartView *view);
void useFixedRanges(QChartView *view);
bool isFittedToData(const QChartView *view);

void showAxisLabels(QChartView *view, bool shown);
bool axisLabelsShown(const QChartView *view);
