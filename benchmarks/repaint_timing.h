// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every interaction is measured together with a full repaint of the window
// and reported as a ratio to a full repaint alone, taken in the same process
// just before: what the user waits for, in units of the cheapest visible
// change, so the figure holds on a loaded or slow machine.

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

// Offscreen unless the caller chose a platform: real painting into an image,
// no display needed.
inline void useOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

template <class Action>
double secondsOf(Action &&action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// A full repaint of the window. QWidget::repaint() of the top-level widget
// on its own skips the viewports of scroll areas that are not dirty, and
// every chart view is one: without marking them, the charts, which are most
// of the picture, would not be painted at all. The update() calls only mark
// regions; the repaint paints them all at once.
inline void fullRepaint(QWidget &window)
{
    for (QAbstractScrollArea *area : window.findChildren<QAbstractScrollArea *>())
        area->viewport()->update();
    window.repaint();
}

// Shows the window and lets every pending layout and paint happen.
inline void showAndSettle(QWidget &window)
{
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    fullRepaint(window);
}

// The work a change leaves queued for the event loop: chart layouts that Qt
// Charts and the graphics scene post (LayoutRequest) and the scene's queued
// calls that collect dirty items (MetaCall). A user waits for these before
// the picture is complete, so the measured region delivers them before it
// repaints. Update requests are left out: the full repaint that follows
// paints everything they would.
inline void deliverDeferredWork()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Keeps the window from being painted while it lives. Each graphics scene,
// once it has collected its changed items, makes the window paint its
// pending updates at once (an update request sent, not posted). Inside a
// measured region that would paint the changed charts there and again in
// the full repaint at its end: twice, where the program's event loop paints
// them once. Held back, the full repaint is the region's only paint, and
// it covers everything the held-back one would have painted.
class PaintHeldBack : public QObject
{
public:
    explicit PaintHeldBack(QWidget &window) : window(window) { window.installEventFilter(this); }
    ~PaintHeldBack() override { window.removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::UpdateRequest;
    }

private:
    QWidget &window;
};

// Delivers everything left in the event queue, deletions included, without
// running the event loop: a running animation timer must not tick on its own
// between the ticks a benchmark makes.
inline void drainPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs one iteration per benchmark step under manual timing: `prepare`
// (untimed), then the queued events' leftovers (untimed), then one full
// repaint of the window alone, then `action` followed by the deferred work
// and a full repaint, which is the measured time. The repaint samples are
// taken in the same iterations, interleaved with the measured ones, so both
// medians see the same caches and the same load; the ratio of the medians
// is the figure to read. `check`, untimed after each iteration, returns an
// error text when the iteration did not measure what it claims to.
template <class Prepare, class Action, class Check>
void measureAgainstRepaint(benchmark::State &state, QWidget &window, Prepare &&prepare,
                           Action &&action, Check &&check)
{
    std::vector<double> repaints;
    std::vector<double> times;
    for (auto _ : state) {
        prepare();
        drainPostedEvents();
        repaints.push_back(secondsOf([&] { fullRepaint(window); }));
        const double seconds = secondsOf([&] {
            {
                const PaintHeldBack heldBack(window);
                action();
                deliverDeferredWork();
            }
            fullRepaint(window);
        });
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        const QString error = check();
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    const double repaint = median(repaints);
    state.counters["repaint_ms"] = repaint * 1e3;
    state.counters["median_ms"] = median(times) * 1e3;
    state.counters["ratio"] = repaint > 0 ? median(times) / repaint : 0.0;
}

template <class Prepare, class Action>
void measureAgainstRepaint(benchmark::State &state, QWidget &window, Prepare &&prepare,
                           Action &&action)
{
    measureAgainstRepaint(state, window, std::forward<Prepare>(prepare),
                          std::forward<Action>(action), [] { return QString(); });
}

} // namespace bench
