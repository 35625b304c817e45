// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// What a workbench window offers to the command line and to the names and
// headers of saved figures, by the object names of its parts. Everything is
// found in the window by name, so a new chart or control is one row here and
// is accepted once its view or widget exists.

// A setting the command line can give, and the control that shows it.
struct WorkbenchOption
{
    enum class Kind {
        Choice, // one word of `words`; the control's index is the word's place
        Number, // a whole number from `minimum` to `maximum` (a power of two if `powerOfTwo`)
        Flag,   // no value; checks the control, or starts a run when it has none
    };
    QString name;        // the option: "pulse" for --pulse
    Kind kind;
    // A combo box, tab widget, spin box, check box or checkable action; empty
    // for --run. An action sets how the window draws, not what it computes,
    // so data headers and captions leave it out.
    QString control;
    QStringList words;   // the command line's words, in the control's order
    // The words in figure names, when they differ from `words`. An empty word
    // leaves the setting out of figure names, data headers and captions: a
    // setting whose default was all there was before it, so the default's
    // files stay as they were.
    QStringList fileWords;
    int minimum = 0;
    int maximum = 0;
    bool powerOfTwo = false;
    const char *valueName = nullptr;   // shown in --help: "N"
    const char *description = nullptr; // translated in the "Form" context
};

// A chart the command line can save.
struct WorkbenchChart
{
    QString name;    // "dispersion" for --chart dispersion; also its word in figure names
    QString view;    // the view's object name, after the tab's prefix when `perTab`
    bool perTab;     // one view per tab, e.g. "laxWendroff" + "DispersionView"
    QString subject; // an option whose word stands before the chart's in its figure names
};

// A tab of the window's tab widget, in tab order.
struct WorkbenchTab
{
    QString prefix;    // the first word of its parts' object names: "laxWendroff"
    QString qualifier; // an option whose word follows the tab's in figure names
};

// One number of the grid in figure names: "nx" + the spin box's value.
struct WorkbenchGridPart
{
    QString prefix;
    QString control;
};

// A value the window shows that belongs in a data file's header.
struct WorkbenchReading
{
    QString key;
    QString label;
};

struct WorkbenchTable
{
    QString program;          // "Velmora"
    QString tabOption;        // the option that picks the tab: "scheme"
    QList<WorkbenchTab> tabs; // index = tab index of the option's tab widget
    QStringList leadingOptions; // words at the start of every figure name
    QList<WorkbenchGridPart> grid;
    QList<WorkbenchOption> options;
    QList<WorkbenchChart> charts;
    QList<WorkbenchReading> readings;
    QSize figureWindowSize; // the window's size for figures made from the command line

    const WorkbenchOption *option(const QString &name) const;
    const WorkbenchChart *chart(const QString &name) const;
};

// Tells the window's parts which table describes it (each program's window
// gives its own at construction), and finds it again from any of its widgets;
// nullptr for a widget of no workbench window.
void setWorkbenchTable(QWidget &window, const WorkbenchTable &table);
const WorkbenchTable *workbenchTableOf(const QWidget *widget);
