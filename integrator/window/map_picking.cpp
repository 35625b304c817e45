// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_picking.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

// Turns mouse and arrow-key input on a chart view into values handed to two callbacks. The
// constructor installs one event filter on both the view and its viewport, and eventFilter tells
// them apart by the watched object. Keys go straight to the nudge callback as a change. A press
// picks at once, while moves only store a position that the single-shot timer or the button
// release passes through pickPending to pickAt.
MapPicking::MapPicking(QChartView *view, QXYSeries *onAxes, std::function<void(integrator::Complex)> pick,
                       std::function<void(integrator::Complex)> nudge, double unit, std::function<bool()> locked)
    : QObject(view),
      chartView(view),
      series(onAxes),
      picked(std::move(pick)),
      nudged(std::move(nudge)),
      lambdaUnit(unit),
      isLocked(std::move(locked))
{
    frameTimer = new QTimer(this);
    frameTimer->setObjectName(QStringLiteral("mapPickTimer"));
    frameTimer->setSingleShot(true);
    frameTimer->setInterval(frameInterval);
    connect(frameTimer, &QTimer::timeout, this, &MapPicking::pickPending);
    view->viewport()->installEventFilter(this);
    // The keys go to the view, which has the focus; the mouse to its viewport.
    view->installEventFilter(this);
}

bool MapPicking::nudgeFor(const QKeyEvent &key, integrator::Complex &change) const
{
    // With a unit of 0.01, Left gives (-0.01, 0) and Shift+Left gives (-0.1, 0).
    const double by = key.modifiers() & Qt::ShiftModifier ? 10.0 * lambdaUnit : lambdaUnit;
    switch (key.key()) {
    case Qt::Key_Left:
        change = {-by, 0.0};
        return true;
    case Qt::Key_Right:
        change = {by, 0.0};
        return true;
    case Qt::Key_Down:
        change = {0.0, -by};
        return true;
    case Qt::Key_Up:
        change = {0.0, by};
        return true;
    default:
        return false;
    }
}

bool MapPicking::eventFilter(QObject *watched, QEvent *event)
{
    // The other filters (values on hover) see every event too.
    const QEvent::Type type = event->type();
    if (watched == chartView) {
        integrator::Complex change;
        // While locked, the test stops before nudgeFor and the key travels on; a used arrow is
        // consumed by returning true.
        if (type == QEvent::KeyPress && !isLocked() && nudgeFor(*static_cast<QKeyEvent *>(event), change)) {
            nudged(change);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    // Only now is the event a mouse event, with a position to read.
    const auto *mouse = static_cast<QMouseEvent *>(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QPoint at = mouse->position().toPoint();
#else
    const QPoint at = mouse->pos();
#endif
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton && !isLocked()) {
            // Set even when the press lies outside the plot area, so a drag that starts there
            // begins picking once it enters.
            dragging = true;
            pickAt(at);
        }
        break;
    case QEvent::MouseMove:
        if (dragging && (mouse->buttons() & Qt::LeftButton)) {
            pending = true;
            pendingPosition = at;
            // A running timer is not restarted, or steady movement would keep postponing the pick.
            // Moves at 0, 5 and 10 ms give one pick at about 16 ms, at the last position.
            if (!frameTimer->isActive())
                frameTimer->start();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && dragging) {
            dragging = false;
            // The last position is picked now rather than a frame later; if the timer has already
            // taken it, pending is false and nothing repeats.
            frameTimer->stop();
            pickPending();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MapPicking::pickPending()
{
    if (!pending)
        return;
    pending = false;
    pickAt(pendingPosition);
}

void MapPicking::pickAt(QPoint position)
{
    // Asked again here because the lock can close during a drag, after the press was accepted.
    if (isLocked())
        return;
    QChart *chart = chartView->chart();
    // plotArea() is in chart coordinates, so the viewport pixel goes through the scene first.
    const QPointF inChart = chart->mapFromScene(chartView->mapToScene(position));
    if (!chart->plotArea().contains(inChart))
        return;
    const QPointF value = chart->mapToValue(inChart, series);
    picked(integrator::Complex(value.x(), value.y()));
}
