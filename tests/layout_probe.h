// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window's parts stand, as a user's eye takes it in: every shown
// widget with an object name, by that name, in the window's coordinates, and
// whether the window scrolls. Two pictures compare whole, so a part that
// moved or changed its size is named in the failure.

#include <QCoreApplication>
#include <QLayout>
#include <QMap>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <QtCharts/QChartView>

QT_CHARTS_USE_NAMESPACE

#include "wrapping_tabs.h"

// The layout requests a change leaves, run through to the window (each
// level posts the next one's); posted chart relayouts with them.
inline void settleWindow(QWidget &window)
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    if (QLayout *layout = window.layout())
        layout->activate();
}

inline QMap<QString, QRect> namedGeometry(const QWidget &window)
{
    QMap<QString, QRect> where;
    where.insert(QStringLiteral("window"), QRect(QPoint(), window.size()));
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible())
            continue;
        where.insert(widget->objectName(), QRect(widget->mapTo(&window, QPoint()), widget->size()));
    }
    if (const auto *area = window.findChild<QScrollArea *>(QStringLiteral("zoomArea"))) {
        where.insert(QStringLiteral("vertical scroll bar"),
                     area->verticalScrollBar()->isVisible() ? area->verticalScrollBar()->geometry() : QRect());
        where.insert(QStringLiteral("horizontal scroll bar"),
                     area->horizontalScrollBar()->isVisible() ? area->horizontalScrollBar()->geometry() : QRect());
    }
    return where;
}

// The parts shown in both pictures whose place differs, each with both
// places (a part shown in one only, such as the wave packet's readout, is
// left out: the others tell whether it made room for itself).
inline QString movedParts(const QMap<QString, QRect> &before, const QMap<QString, QRect> &after)
{
    QStringList moved;
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.contains(it.key()) && after.value(it.key()) != it.value())
            moved << it.key() + QLatin1Char(' ') + text(it.value()) + QStringLiteral(" -> ")
                         + text(after.value(it.key()));
    return moved.join(QStringLiteral("; "));
}

// Where a tab widget's titles fail a reader at the window's present size:
// a title narrower than its text (cut or elided), or a title outside the
// bar, the tab widget or the window's shown area (scrolled out of sight).
// Empty when every title is whole and in sight.
inline QStringList titlesOutOfSight(const QWidget &window, const QTabWidget &tabs)
{
    QStringList failed;
    const QTabBar *bar = tabs.tabBar();
    const QRect shownArea(QPoint(), window.size());
    for (int tab = 0; tab < bar->count(); ++tab) {
        const QRect rect = shownTabRect(*bar, tab);
        const QRect inWindow(bar->mapTo(&window, rect.topLeft()), rect.size());
        const QString where = QStringLiteral("%1 at %2,%3 %4 x %5 (text %6 wide)")
                                  .arg(bar->tabText(tab))
                                  .arg(inWindow.x())
                                  .arg(inWindow.y())
                                  .arg(rect.width())
                                  .arg(rect.height())
                                  .arg(bar->fontMetrics().horizontalAdvance(bar->tabText(tab)));
        if (rect.width() < bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
            failed << QStringLiteral("cut: ") + where;
        else if (!bar->isVisible() || !bar->rect().contains(rect) || !shownArea.contains(inWindow)
                 || !QRect(tabs.mapTo(&window, QPoint()), tabs.size()).contains(inWindow))
            failed << QStringLiteral("out of sight: ") + where;
    }
    return failed;
}

// The shown chart view with the largest area: the window's main picture.
inline QChartView *largestView(const QWidget &window)
{
    QChartView *largest = nullptr;
    for (QChartView *view : window.findChildren<QChartView *>())
        if (view->isVisible() && (!largest || view->width() * view->height() > largest->width() * largest->height()))
            largest = view;
    return largest;
}
