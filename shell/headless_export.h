// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
struct CommandLine;
struct WorkbenchTable;

// Puts a workbench window into the state a command line asks for, as a user
// would: each setting goes to its control (found by object name), --run
// presses Start and makes every tick of the run at once, without the timer,
// and the chart of --chart is brought into view. Words are checked against
// what the window has (a tab, a limiter choice or a chart that does not exist
// yet is refused). Returns the line for stderr of bad usage, or an empty
// string; nothing is changed in a window that refuses.
QString applyCommandLine(QWidget &window, const WorkbenchTable &table, const CommandLine &line);

// Saves the chart of --chart to the file of --save: a PNG or SVG picture, or
// its data as CSV. The window is laid out at the table's figure size without
// being shown on screen. Returns the line for stderr naming the file and the
// reason when it cannot be written, or an empty string.
QString saveFigure(QWidget &window, const WorkbenchTable &table, const CommandLine &line);
