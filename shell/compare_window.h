// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtCharts/QChartGlobal>

#include "curve_looks.h"

class QAction;
class QCheckBox;
class QLabel;
class QTableWidget;
template <typename T>
class QFutureWatcher;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// What a compare window shows: every scheme's or method's result for the
// same settings in one picture, the exact one beside them, and a table of
// measures below, one row per curve.
struct ComparedCurve
{
    QString name;
    CurveLook look;
    QList<QPointF> points;
    // A curve of the refined grid ("two grids"): drawn dashed and lighter.
    bool refined = false;
};

struct ComparedChart
{
    QString title;
    QString horizontalTitle;
    QString verticalTitle;
    QList<ComparedCurve> curves;
};

struct Comparison
{
    // One chart, or two (real and imaginary parts).
    QList<ComparedChart> charts;
    QStringList columns;
    QList<QStringList> rows;
};

// Computes a comparison from inputs it has copied: it runs on Qt's thread
// pool, so it must touch no widget. `twoGrids` asks for the refined curves too.
using ComparisonJob = std::function<Comparison(bool twoGrids)>;

// The window "compareWindow": the chart "compareView" (and "compareSecondView"
// when a comparison has two), the check box "twoGridsCheckBox" and the table
// "compareTable". Its owner hands it a job whenever its settings change; the
// newest job's result is drawn and an older one that finishes later is
// dropped. Each chart saves as a figure and as data from its context menu,
// like every chart. It opens with the whole table in sight, and Escape or
// Ctrl+W closes it.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    CompareWindow(QWidget *owner, const QString &title);
    ~CompareWindow() override;

    // Computes `job` off the GUI thread and shows its result; until it comes
    // the window shows the last one, with "computing…" in its status line.
    void compare(ComparisonJob job);
    // Whether the newest job has been drawn.
    bool isUpToDate() const;
    // Waits for the jobs still running (the owner calls it before it goes).
    void waitForJobs();

    QChartView *compareView;
    QChartView *compareSecondView;
    QCheckBox *twoGridsCheckBox;
    QTableWidget *compareTable;
    QLabel *compareStatusLabel;
    // "closeCompareAction": Escape and Ctrl+W.
    QAction *closeAction;

signals:
    // The newest comparison has been drawn.
    void compared();

private:
    struct Result
    {
        quint64 generation = 0;
        Comparison comparison;
    };
    void start();
    void draw(const Result &result);
    void fillChart(QChartView *view, const ComparedChart &chart);
    void fillTable(const Comparison &comparison);
    void fitTable();

    ComparisonJob job;
    quint64 generation = 0;
    quint64 shownGeneration = 0;
    QList<QFutureWatcher<Result> *> watchers;
};
