// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening a workbench window's compare window, as a ratio to a full repaint
// of the compare window: the button pressed while it is hidden, the
// comparison computed on the thread pool and drawn, the layouts it leaves
// and a full repaint. The window is created on the first opening, before the
// measured ones; each measured opening recomputes, as reopening does. A
// shown window is painted only once the platform has exposed it, which the
// event loop delivers: the measured region runs it once after the click (no
// timer runs here), so the window appears, with its last picture, as it
// would on screen.

#include <QFutureWatcherBase>
#include <QPushButton>
#include <QThreadPool>

#include "compare_window.h"
#include "repaint_timing.h"

namespace bench {

// Waits for the compare window's jobs and delivers their results alone,
// without running the event loop.
inline void waitForComparison(CompareWindow &compare)
{
    while (!compare.isUpToDate()) {
        QThreadPool::globalInstance()->waitForDone();
        for (QFutureWatcherBase *watcher : compare.findChildren<QFutureWatcherBase *>())
            QCoreApplication::sendPostedEvents(watcher);
    }
}

inline void measureCompareOpening(benchmark::State &state, QWidget &window)
{
    auto *button = window.findChild<QPushButton *>(QStringLiteral("compareButton"));
    button->click();
    auto *compare = window.findChild<CompareWindow *>(QStringLiteral("compareWindow"));
    waitForComparison(*compare);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    std::vector<double> repaints;
    std::vector<double> times;
    for (auto _ : state) {
        drainPostedEvents();
        repaints.push_back(secondsOf([&] { fullRepaint(*compare); }));
        compare->close();
        drainPostedEvents();
        const double seconds = secondsOf([&] {
            {
                const PaintHeldBack heldBack(*compare);
                button->click();
                QCoreApplication::processEvents();
                waitForComparison(*compare);
                deliverDeferredWork();
            }
            fullRepaint(*compare);
        });
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    const double repaint = median(repaints);
    state.counters["repaint_ms"] = repaint * 1e3;
    state.counters["median_ms"] = median(times) * 1e3;
    state.counters["ratio"] = repaint > 0 ? median(times) / repaint : 0.0;
}

} // namespace bench
