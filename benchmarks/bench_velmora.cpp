// Velmora at its largest grid: 128 intervals and 100 time steps.

#include "form.h"
#include "repaint_timing.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtCharts/QChartView>

QT_CHARTS_USE_NAMESPACE

namespace {

struct LargestGrid
{
    Form window;
    QSpinBox *nx = window.findChild<QSpinBox *>("nxSpinBox");
    QSpinBox *nt = window.findChild<QSpinBox *>("ntSpinBox");
    QComboBox *pulse = window.findChild<QComboBox *>("pulseComboBox");

    LargestGrid()
    {
        nx->setValue(128);
        nt->setValue(100);
        bench::showAndSettle(window);
    }

    void tick() { QMetaObject::invokeMethod(&window, "Tick", Qt::DirectConnection); }
    void solve() { QMetaObject::invokeMethod(&window, "Solve", Qt::DirectConnection); }

    int snapshots()
    {
        int count = 0;
        for (const char *name : {"upwindSolutionView", "laxSolutionView", "laxWendroffSolutionView"})
            count += window.findChild<QChartView *>(name)->chart()->series().size();
        return count;
    }
};

void spatialIntervals(benchmark::State &state)
{
    LargestGrid grid;
    bool large = false;
    bench::measureAgainstRepaint(state, grid.window, [] {}, [&] {
        large = !large;
        grid.nx->setValue(large ? 128 : 64);
        grid.window.repaint();
    });
}

void timeSteps(benchmark::State &state)
{
    LargestGrid grid;
    bool full = false;
    bench::measureAgainstRepaint(state, grid.window, [] {}, [&] {
        full = !full;
        grid.nt->setValue(full ? 100 : 99);
        grid.window.repaint();
    });
}

void pulseForm(benchmark::State &state)
{
    LargestGrid grid;
    int index = 0;
    bench::measureAgainstRepaint(state, grid.window, [] {}, [&] {
        index = (index + 1) % 4;
        grid.pulse->setCurrentIndex(index);
        grid.window.repaint();
    });
}

// Ticks between snapshots: dt = 0.05, so snapshots fall on ticks 21, 41, ...;
// a tick is measured only when it draws no snapshot.
void tickWithoutSnapshot(benchmark::State &state)
{
    LargestGrid grid;
    grid.pulse->setCurrentIndex(0);
    grid.solve();
    bench::measureAgainstRepaint(state, grid.window,
        [&] {
            for (;;) {
                const int before = grid.snapshots();
                grid.tick();
                // Run over, or the next tick would add a snapshot: restart or skip.
                if (grid.window.findChild<QSpinBox *>("nxSpinBox")->isEnabled()) {
                    grid.solve();
                    continue;
                }
                if (grid.snapshots() == before)
                    return;
            }
        },
        [&] {
            grid.tick();
            grid.window.repaint();
        });
}

// The tick that draws the sixth snapshot (t first above 5), with five curves
// already in the chart.
void tickWithSixthSnapshot(benchmark::State &state)
{
    LargestGrid grid;
    bench::measureAgainstRepaint(state, grid.window,
        [&] {
            grid.solve();
            // 100 steps reach t = 5.0, which is not above 5; the 101st adds the snapshot.
            for (int step = 0; step < 100; ++step)
                grid.tick();
            grid.window.repaint();
        },
        [&] {
            grid.tick();
            grid.window.repaint();
        });
}

} // namespace

BENCHMARK(spatialIntervals)->Name("Velmora/control/update_nx")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(timeSteps)->Name("Velmora/control/update_nt")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pulseForm)->Name("Velmora/control/selectionChanged")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tickWithoutSnapshot)->Name("Velmora/tick/without_snapshot")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tickWithSixthSnapshot)->Name("Velmora/tick/sixth_snapshot")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bench::useOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
