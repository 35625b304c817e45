// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reaches into a running Quenlith window the way a user's eye does: through
// the controls, charts and series it shows, found by their object names.

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "form.h"
#include "invoke_slot.h"
#include "method_table.h"

QT_CHARTS_USE_NAMESPACE

namespace probe {

// The first word of every method's parts' names, in tab order, from the rows.
inline const QStringList methodNames = [] {
    QStringList names;
    for (const integrator::MethodRow &row : integrator::methodTable)
        names << QLatin1String(row.name);
    return names;
}();

template <class T>
T *child(const QObject &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

inline QChartView *view(const QObject &window, const QString &name)
{
    return child<QChartView>(window, name);
}

// A series lives in a chart, which is not a QObject child of the window, so
// the search goes through every chart view.
inline QLineSeries *series(const QObject &window, const QString &name)
{
    for (QChartView *v : window.findChildren<QChartView *>())
        for (QAbstractSeries *s : v->chart()->series())
            if (s->objectName() == name)
                return qobject_cast<QLineSeries *>(s);
    qFatal("no series %s", qPrintable(name));
    return nullptr;
}

// Any curve or marker series, line or scatter.
inline QXYSeries *xySeries(const QObject &window, const QString &name)
{
    for (QChartView *v : window.findChildren<QChartView *>())
        for (QAbstractSeries *s : v->chart()->series())
            if (s->objectName() == name)
                return qobject_cast<QXYSeries *>(s);
    qFatal("no series %s", qPrintable(name));
    return nullptr;
}

inline QList<QPointF> points(const QObject &window, const QString &name)
{
    return xySeries(window, name)->points();
}

inline QTimer *timer(const QObject &window) { return child<QTimer>(window, QStringLiteral("timer")); }

inline void tick(QObject &window)
{
    invokeSlot(window, "Tick");
}

// Presses "Start" and ticks until the run stops its timer; returns the number
// of ticks, the stopping one included. The cap only guards against a run that
// never ends.
inline int runToEnd(QObject &window)
{
    child<QPushButton>(window, QStringLiteral("startButton"))->click();
    int ticks = 0;
    while (timer(window)->isActive() && ticks < 1000) {
        if (!invokeSlot(window, "Tick"))
            break;
        ++ticks;
    }
    return ticks;
}

// Sets T, NT and the equation as a user would, through the spin boxes and the
// combo box.
inline void setInputs(QObject &window, int equationIndex, int T, int NT)
{
    child<QComboBox>(window, QStringLiteral("equationComboBox"))->setCurrentIndex(equationIndex);
    child<QSpinBox>(window, QStringLiteral("tSpinBox"))->setValue(T);
    child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->setValue(NT);
}

inline QPair<double, double> verticalRange(const QChartView *v)
{
    const QAbstractAxis *axis = v->chart()->axes(Qt::Vertical).first();
    return {axis->property("min").toDouble(), axis->property("max").toDouble()};
}

} // namespace probe
