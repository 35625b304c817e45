// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora at its largest grid: 128 intervals and 100 time steps. Every action
// goes through the control a user would touch (spin box, combo box) or the
// timer's slot, and is measured with the full repaint it causes.

#include "compare_timing.h"
#include "form.h"
#include "repaint_timing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QtCharts/QChartView>

#include <vector>

QT_CHARTS_USE_NAMESPACE

namespace {

struct LargestGrid
{
    Form window;
    QSpinBox *nx = window.findChild<QSpinBox *>("nxSpinBox");
    QSpinBox *nt = window.findChild<QSpinBox *>("ntSpinBox");
    QComboBox *pulse = window.findChild<QComboBox *>("pulseComboBox");
    QCheckBox *exact = window.findChild<QCheckBox *>("exactCheckBox");
    QObject *orderWatcher = window.findChild<QObject *>("orderWatcher");

    // On the given scheme tab; the high-resolution tab runs with superbee,
    // the limiter that meets the most interfaces with a nonzero correction.
    explicit LargestGrid(int tab = int(advection::Scheme::Upwind))
    {
        nx->setValue(128);
        nt->setValue(100);
        window.findChild<QTabWidget *>("schemeTabs")->setCurrentIndex(tab);
        window.findChild<QComboBox *>("limiterComboBox")->setCurrentIndex(1);
        bench::showAndSettle(window);
    }

    void tick() { QMetaObject::invokeMethod(&window, "Tick", Qt::DirectConnection); }
    void solve() { QMetaObject::invokeMethod(&window, "Solve", Qt::DirectConnection); }
    bool running() const { return !nx->isEnabled(); }

    // The snapshots are the solution charts' unnamed series, beside the
    // live and exact curves.
    int snapshots() const
    {
        int count = 0;
        for (const char *name : {"upwindSolutionView", "laxSolutionView", "laxWendroffSolutionView",
                                 "highResolutionSolutionView"})
            for (QAbstractSeries *series : window.findChild<QChartView *>(name)->chart()->series())
                if (series->objectName().isEmpty())
                    ++count;
        return count;
    }

    // The order study a control change starts runs on Qt's thread pool; it
    // is finished and drawn before the next change, outside the measurement,
    // which holds the change's own work on the GUI thread.
    void settleOrderStudy()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(orderWatcher);
    }

    // What each tick of a run does, found by one complete run: true for a
    // tick that draws a snapshot or ends the run. Runs on the same inputs
    // repeat it exactly.
    std::vector<bool> eventfulTicks()
    {
        std::vector<bool> eventful;
        solve();
        while (running()) {
            const int before = snapshots();
            tick();
            eventful.push_back(snapshots() != before || !running());
        }
        return eventful;
    }
};

void spatialIntervals(benchmark::State &state)
{
    LargestGrid grid;
    bool large = false;
    bench::measureAgainstRepaint(state, grid.window, [&] { grid.settleOrderStudy(); }, [&] {
        large = !large;
        grid.nx->setValue(large ? 128 : 64);
    });
}

void timeSteps(benchmark::State &state)
{
    LargestGrid grid;
    bool full = false;
    bench::measureAgainstRepaint(state, grid.window, [&] { grid.settleOrderStudy(); }, [&] {
        full = !full;
        grid.nt->setValue(full ? 100 : 99);
    });
}

void pulseForm(benchmark::State &state)
{
    LargestGrid grid;
    int index = 0;
    bench::measureAgainstRepaint(state, grid.window, [&] { grid.settleOrderStudy(); }, [&] {
        index = (index + 1) % 4;
        grid.pulse->setCurrentIndex(index);
    });
}

// The limiter on the high-resolution tab, superbee and MC in turn: the
// Sweby curve is refilled and the order study started again.
void limiter(benchmark::State &state)
{
    LargestGrid grid(int(advection::Scheme::HighResolution));
    auto *limiters = grid.window.findChild<QComboBox *>("limiterComboBox");
    bool superbee = false;
    bench::measureAgainstRepaint(state, grid.window, [&] { grid.settleOrderStudy(); }, [&] {
        superbee = !superbee;
        limiters->setCurrentIndex(superbee ? 1 : 2);
    });
}

// Any tick of a run that neither draws a snapshot nor ends the run: the
// preparation skips the others (and restarts the run at its end), and the
// check confirms afterwards that the measured tick drew nothing new.
void quietTick(benchmark::State &state, int tab, bool exactSolution, int pulse = Form::Gauss)
{
    LargestGrid grid(tab);
    grid.pulse->setCurrentIndex(pulse);
    grid.exact->setChecked(exactSolution);
    grid.settleOrderStudy();
    const std::vector<bool> eventful = grid.eventfulTicks();
    std::size_t next = eventful.size();
    int before = 0;
    bench::measureAgainstRepaint(state, grid.window,
        [&] {
            for (;; ++next) {
                if (next >= eventful.size()) {
                    grid.solve();
                    next = 0;
                }
                if (!eventful[next])
                    break;
                grid.tick();
            }
            before = grid.snapshots();
        },
        [&] {
            grid.tick();
            ++next;
        },
        [&] {
            if (grid.snapshots() != before || !grid.running())
                return QStringLiteral("the measured tick drew a snapshot or ended the run");
            return QString();
        });
}

// The tick that draws the sixth snapshot (t first above 5), with five curves
// already in the chart.
void tickWithSixthSnapshot(benchmark::State &state, int tab)
{
    LargestGrid grid(tab);
    const std::vector<bool> eventful = grid.eventfulTicks();
    std::size_t sixth = 0;
    for (int snapshots = 1; sixth < eventful.size(); ++sixth)
        if (eventful[sixth] && ++snapshots == 6)
            break;

    bench::measureAgainstRepaint(state, grid.window,
        [&] {
            // The last run ends first: "Start" can only be pressed once a
            // run is over.
            while (grid.running())
                grid.tick();
            grid.solve();
            for (std::size_t step = 0; step < sixth; ++step)
                grid.tick();
        },
        [&] { grid.tick(); },
        [&] {
            if (grid.snapshots() != 6)
                return QStringLiteral("the measured tick did not draw the sixth snapshot");
            return QString();
        });
}

// Whether the order chart shows a study: every readout holds a value, not
// the ellipsis a study under way shows.
bool orderStudyShown(const Form &window)
{
    for (const char *name : {"upwindOrderLabel", "laxOrderLabel", "laxWendroffOrderLabel", "highResolutionOrderLabel"})
        if (window.findChild<QLabel *>(name)->text().endsWith(QChar(0x2026)))
            return false;
    return true;
}

// Runs the event loop, as the program's own would, until the order chart
// shows a study; false if none came within a minute.
bool waitUntilOrderStudyShown(Form &window)
{
    if (orderStudyShown(window))
        return true;
    QEventLoop loop;
    auto *watcher = window.findChild<QFutureWatcherBase *>("orderWatcher");
    // Connected after the window's own slot, which draws the study first.
    const QMetaObject::Connection drawn = QObject::connect(watcher, &QFutureWatcherBase::finished, &loop, [&] {
        if (orderStudyShown(window))
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(drawn);
    return orderStudyShown(window);
}

// Lets the event loop run for the given time, idle in between like the
// program's own: a busy loop here would take a core from the studies.
// "Compare schemes" opened at 128 intervals and 100 steps; the order study
// of those settings has been drawn before.
void compareOpening(benchmark::State &state)
{
    LargestGrid grid;
    grid.settleOrderStudy();
    bench::measureCompareOpening(state, grid.window);
}

void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A student drags the steps slider: 20 values of NT, 81 to 100, 16 ms apart
// (one per frame), on 16 intervals, where every study refines to 1024
// intervals and the last takes the longest. Measured: from the last value
// until the order chart shows its study, as a ratio to the same study
// started from a settled window, measured just before in the same
// iteration. Every value starts a study; a replaced study that kept on
// computing would hold a pooled thread (and a core) while the last one
// waits or shares the processor with it. Goal: a ratio of at most 1.5.
void dragOfTheSteps(benchmark::State &state)
{
    Form window;
    auto *nt = window.findChild<QSpinBox *>("ntSpinBox");
    auto *orderWatcher = window.findChild<QObject *>("orderWatcher");
    bench::showAndSettle(window);
    const auto settle = [&] {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(orderWatcher);
    };
    std::vector<double> alone;
    std::vector<double> afterDrag;
    for (auto _ : state) {
        nt->setValue(80);
        settle();
        bool shown = false;
        alone.push_back(bench::secondsOf([&] {
            nt->setValue(100);
            shown = waitUntilOrderStudyShown(window);
        }));

        nt->setValue(80);
        settle();
        for (int value = 81; value < 100; ++value) {
            nt->setValue(value);
            runEventLoopFor(16);
        }
        const double seconds = bench::secondsOf([&] {
            nt->setValue(100);
            shown = shown && waitUntilOrderStudyShown(window);
        });
        state.SetIterationTime(seconds);
        afterDrag.push_back(seconds);
        if (!shown) {
            state.SkipWithError("the order chart showed no study within a minute");
            break;
        }
    }
    const double single = bench::median(alone);
    state.counters["alone_ms"] = single * 1e3;
    state.counters["median_ms"] = bench::median(afterDrag) * 1e3;
    state.counters["ratio"] = single > 0 ? bench::median(afterDrag) / single : 0.0;
}

} // namespace

BENCHMARK(dragOfTheSteps)->Name("Velmora/order/drag_of_the_steps")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(compareOpening)->Name("Velmora/compare/open")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spatialIntervals)->Name("Velmora/control/update_nx")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(timeSteps)->Name("Velmora/control/update_nt")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pulseForm)->Name("Velmora/control/selectionChanged")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(limiter)->Name("Velmora/control/limiter")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quietTick, upwind, int(advection::Scheme::Upwind), false)
    ->Name("Velmora/tick/without_snapshot")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quietTick, live_and_exact, int(advection::Scheme::Upwind), true)
    ->Name("Velmora/tick/live_and_exact")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quietTick, lax, int(advection::Scheme::Lax), true)
    ->Name("Velmora/tick/lax/live_and_exact")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quietTick, laxWendroff, int(advection::Scheme::LaxWendroff), true)
    ->Name("Velmora/tick/lax_wendroff/live_and_exact")->UseManualTime()->Unit(benchmark::kMillisecond);
// Leapfrog keeps the level before the last: a tick like the others. With the
// wave packet the tick also moves the group-speed line.
BENCHMARK_CAPTURE(quietTick, leapFrog, int(advection::Scheme::LeapFrog), true)
    ->Name("Velmora/tick/leapfrog/live_and_exact")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quietTick, leapFrogPacket, int(advection::Scheme::LeapFrog), true, int(Form::WavePacket))
    ->Name("Velmora/tick/leapfrog/wave_packet")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tickWithSixthSnapshot, upwind, int(advection::Scheme::Upwind))
    ->Name("Velmora/tick/sixth_snapshot")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quietTick, high_resolution, int(advection::Scheme::HighResolution), true)
    ->Name("Velmora/tick/high_resolution/without_snapshot")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tickWithSixthSnapshot, highResolution, int(advection::Scheme::HighResolution))
    ->Name("Velmora/tick/high_resolution/sixth_snapshot")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bench::useOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
