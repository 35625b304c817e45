// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Holds back the layout of a chart on a page that is not in view: its view
// takes the size its page gives it, but the chart inside is laid out (axes,
// label texts, plot area) only when the view is first shown, or first drawn
// off screen (a picture taken of it). Until then its series take data as
// usual, so what is read from them or drawn later is the same; only the
// costly layout at the window's first show is left to the tab that needs it.
void layOutChartWhenShown(QChartView *view);
