// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtCharts/QChartGlobal>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class SetupCommands;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The menu bar of a workbench window, over its own layout:
//   File  Save chart image… (Ctrl+S), Save data…, Save window image…, Quit (Ctrl+Q)
//   Edit  (a workbench window's setup commands, setup_commands.h, which also
//         put Open setup… and Save setup… at the top of File)
//   View  Zoom in, Zoom out, Reset zoom (the window's zoom actions);
//         Fit to data (Ctrl+F, every chart that can be fitted), Axis labels on all charts
//   Help  Guide of experiments (F1, in the browser), About
// The File entries act on the chart that has, or last had, the keyboard
// focus, or else the first chart in view. Every menu and action is named
// after its member ("saveChartImageAction"); a further entry joins its menu
// through the menu's pointer.
class WindowMenus : public QObject
{
public:
    // Call once the window's layout is set and its charts and zoom exist.
    explicit WindowMenus(QWidget *window);

    // The chart the File entries save.
    QChartView *currentChart() const;

    // Axis labels on all charts is remembered for the session: a window
    // opened later starts with the choice of the last one changed.
    static bool axisLabelsForSession();

    QMenuBar *menuBar;
    QMenu *fileMenu;
    QMenu *viewMenu;
    QMenu *helpMenu;
    QAction *saveChartImageAction;
    QAction *saveDataAction;
    QAction *saveWindowImageAction;
    QAction *quitAction;
    QAction *fitToDataAction;
    QAction *axisLabelsAction;
    QAction *guideAction;
    QAction *aboutAction;
    // Null for a window that is no workbench window (workbench_table.h).
    SetupCommands *setupCommands = nullptr;

private:
    // The menus and their entries, each menu with its own.
    void createFileMenu();
    void createViewMenu();
    void createHelpMenu();
    // Each entry's key in the whole window, and what it does.
    void connectActions();
    // The View menu's tick and the File entries' chart follow the charts.
    void followCharts();

    void fitAllCharts(bool fitted);
    void showAllAxisLabels(bool shown);
    void openGuide();
    void showAbout();

    QWidget *window;
    QPointer<QChartView> lastChart;
};

// The guide of experiments as a file to open: the installed one beside the
// program's data (share/<program>/experiments.html), else the build's, else
// the source's Markdown; empty when none is there.
QString guideOfExperiments(const QString &program);

// What About says: the window's title (the program and what it is), the
// application's version and the licence.
QString aboutText(const QString &windowTitle);
