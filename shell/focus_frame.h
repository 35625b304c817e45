// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// A chart view takes the focus from Tab and a click, so the keyboard reaches
// its menu (the Menu key or Shift+F10) and the File entries save it; while it
// has the focus a frame in the palette's highlight colour surrounds it. The
// frame (the child widget "focusFrame") is drawn over the view's edge without
// changing its size, and never in a saved picture of the chart.
void showFocusFrame(QChartView *view);

// How wide the frame is, in pixels at zoom 1.
constexpr int focusFrameWidth = 2;
