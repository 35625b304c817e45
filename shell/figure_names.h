// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct WorkbenchOption;
struct WorkbenchTable;

// Names and headers of saved figures, read from a workbench window's controls
// by their object names (workbench_table.h).

// What a figure is, as a file name without extension: program, the words of
// its settings, the chart and the grid, e.g.
// "velmora-lax-wendroff-dispersion-nx64-nt80" for a chart view, or
// "quenlith-oscillate-leapfrog-window-T10-NT40" for the whole window. Outside a
// workbench window: the chart's title, or "chart".
QString figureName(const QWidget *viewOrWindow);

// The settings of the window a widget belongs to, as "key: value" lines for a
// data file's header: every option with a control that is said and not at
// its silent word (workbench_table.h), then the values it shows.
QStringList figureSettings(const QWidget *widget);

// The caption under a saved figure: the program and the settings it was made
// with, e.g. "Velmora — pulse: gauss, intervals: 16, steps: 10, scheme:
// upwind, …, CFL number: 0.80, T: 5.0"; an option that only another tab
// uses (the limiter on an upwind solution) is left out. Empty outside a
// workbench window.
QString figureCaption(const QWidget *widget);

// The word of an option's current value in the window (the command line's
// word, or its figure-name word; "-1,2" or "lambda-1+2i" for a decimal
// option), empty when the window has no such control.
QString currentWord(const QWidget *window, const WorkbenchOption &option, bool forFileName = false);

// Whether an option means something with the window's other settings (its
// `onlyWhileOption` has its `onlyWhileWord`, or it has no such condition).
bool isSaid(const QWidget *window, const WorkbenchOption &option);

// The tab of the table's tab widget that holds a widget, or the current tab
// for the window itself; -1 when there is none.
int tabOf(const QWidget *widget, const WorkbenchTable &table);
