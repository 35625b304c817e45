// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reaches into a Velmora window the way a user's eye would: widgets, views,
// series and the timer by object name, charts through their views. Runs are
// driven by calling the Tick slot directly, never by waiting on the timer.

#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "form.h"
#include "invoke_slot.h"
#include "scheme_rows.h"

QT_CHARTS_USE_NAMESPACE

// Widgets, views and the timer are children of the window; series belong to
// charts (which are no QObject children of their views), so they are looked
// up in the charts of the window's views.
template <class T>
T *part(const Form &window, const char *name)
{
    const QString wanted = QString::fromLatin1(name);
    if (T *found = window.findChild<T *>(wanted))
        return found;
    for (QChartView *view : window.findChildren<QChartView *>())
        for (QAbstractSeries *series : view->chart()->series())
            if (series->objectName() == wanted)
                if (T *found = qobject_cast<T *>(series))
                    return found;
    qFatal("the window has no %s", name);
    return nullptr;
}

inline QChart *chartOf(const Form &window, const char *viewName)
{
    return part<QChartView>(window, viewName)->chart();
}

inline QList<QPointF> pointsOf(const Form &window, const char *seriesName)
{
    return part<QLineSeries>(window, seriesName)->points();
}

inline QBarSet *barSetOf(const Form &window, const char *barSeriesName)
{
    const QList<QBarSet *> sets = part<QBarSeries>(window, barSeriesName)->barSets();
    return sets.size() == 1 ? sets.first() : nullptr;
}

inline QList<qreal> barValues(const QBarSet *set)
{
    QList<qreal> values;
    for (int j = 0; j < set->count(); ++j)
        values.append(set->at(j));
    return values;
}

// The spectrum bars of every linear scheme's dispersion and dissipation
// charts, and every tab's solution view, in row order.
inline const QList<QByteArray> barSeriesNames = [] {
    QList<QByteArray> names;
    for (const SchemeRow &row : schemeRows())
        if (row.isLinear())
            names << (row.prefix + QStringLiteral("DispersionBars")).toLatin1()
                  << (row.prefix + QStringLiteral("DissipationBars")).toLatin1();
    return names;
}();

inline const QList<QByteArray> solutionViewNames = [] {
    QList<QByteArray> names;
    for (const SchemeRow &row : schemeRows())
        names << (row.prefix + QStringLiteral("SolutionView")).toLatin1();
    return names;
}();

inline const char *const inputControlNames[] = {
    "startButton", "schemeTabs", "nxSpinBox", "ntSpinBox", "nxSlider", "ntSlider", "pulseComboBox", "boundaryComboBox",
    "limiterComboBox",
};

// The snapshots of a run are the solution chart's unnamed series; the live
// curve ("…CurrentSolution") and the exact one ("…ExactSolution") beside them
// carry names.
inline QList<QLineSeries *> snapshotsOf(const Form &window, int scheme)
{
    QList<QLineSeries *> snapshots;
    for (QAbstractSeries *series : chartOf(window, solutionViewNames[scheme])->series())
        if (series->objectName().isEmpty())
            snapshots.append(static_cast<QLineSeries *>(series));
    return snapshots;
}

// What one run showed: after which tick each snapshot appeared (0 = drawn by
// Start), how many ticks it took until the timer stopped, and every snapshot.
struct RunRecord
{
    QList<int> snapshotTicks;
    int ticks = 0;
    QList<QList<QPointF>> snapshots;
    QList<qreal> opacities;
};

// Presses Start on the current tab, then ticks until the timer stops.
inline RunRecord runToEnd(Form &window, int maxTicks = 1000)
{
    RunRecord record;
    part<QPushButton>(window, "startButton")->click();
    QTimer *timer = part<QTimer>(window, "timer");
    const int scheme = part<QTabWidget>(window, "schemeTabs")->currentIndex();
    int shown = snapshotsOf(window, scheme).size();
    if (shown == 1)
        record.snapshotTicks.append(0);
    while (timer->isActive() && record.ticks < maxTicks) {
        ++record.ticks;
        if (!invokeSlot(window, "Tick"))
            break;
        const int now = snapshotsOf(window, scheme).size();
        if (now > shown)
            record.snapshotTicks.append(record.ticks);
        shown = now;
    }
    for (QLineSeries *snapshot : snapshotsOf(window, scheme)) {
        record.snapshots.append(snapshot->points());
        record.opacities.append(snapshot->opacity());
    }
    return record;
}
