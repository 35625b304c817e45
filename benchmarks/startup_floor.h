// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The floor of a workbench's first paint: a plain window with the same
// charts, axes and series (each series with as many points as the
// workbench shows at its start), the same controls, tabs and layouts, and
// the same menu bar, made through the public calls of Qt Charts and Qt
// Widgets only. No program logic: no run, no analysis, no study, and none of
// the window's own machinery (hover values, range following, held chart
// layouts, equal scale, zoom). What the workbench's first paint costs beyond
// its floor's is what the program itself adds.
//
// velmora_floor.cpp and quenlith_floor.cpp each define the constructor; a
// floor probe links one of them.
class FloorWindow : public QWidget
{
public:
    FloorWindow();
};
