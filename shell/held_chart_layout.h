// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Holds back the layout of every chart in the window (axes, label texts,
// plot area) until the chart is first drawn, so that each chart is laid out
// once, at the size it is drawn at. Without it a chart is laid out whenever
// its view's size changes and whenever a series or axis changes: at the
// window's first show that is several times per visible chart while the
// window settles its size (a tab widget places its pages only once it is
// itself shown, word-wrapped texts take their height only once they have
// their width), and once for every chart on a tab that is not in view.
//
// The series take data as usual and the views follow the window's sizes as
// usual, so what is read from them or drawn later is the same; a chart on a
// tab brought into view after the window is on screen is laid out as the tab
// is shown. A hidden legend is not laid out until it is shown (it would be
// at every change of a series' name or pen). Call once the window holds all
// its charts.
void holdChartLayouts(QWidget &window);
