// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith at its longest run: T = 20 in 100 steps. Every action goes through
// the control a user would touch (spin box, combo box) or the timer's slot,
// and is measured with the full repaint it causes.

#include "compare_timing.h"
#include "form.h"
#include "order_study.h"
#include "repaint_timing.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

struct LongestRun
{
    Form window;
    QSpinBox *t = window.findChild<QSpinBox *>("tSpinBox");
    QSpinBox *nt = window.findChild<QSpinBox *>("ntSpinBox");
    QComboBox *equation = window.findChild<QComboBox *>("equationComboBox");

    LongestRun()
    {
        t->setValue(20);
        nt->setValue(100);
        bench::showAndSettle(window);
    }

    void tick() { QMetaObject::invokeMethod(&window, "Tick", Qt::DirectConnection); }
    void solve() { QMetaObject::invokeMethod(&window, "Solve", Qt::DirectConnection); }
    bool running() const { return !t->isEnabled(); }
};

void integrationTime(benchmark::State &state)
{
    LongestRun run;
    bool longest = false;
    bench::measureAgainstRepaint(state, run.window, [] {}, [&] {
        longest = !longest;
        run.t->setValue(longest ? 20 : 19);
    });
}

void steps(benchmark::State &state)
{
    LongestRun run;
    bool most = false;
    bench::measureAgainstRepaint(state, run.window, [] {}, [&] {
        most = !most;
        run.nt->setValue(most ? 100 : 99);
    });
}

void equation(benchmark::State &state)
{
    LongestRun run;
    int index = 0;
    bench::measureAgainstRepaint(state, run.window, [] {}, [&] {
        index = (index + 1) % 3;
        run.equation->setCurrentIndex(index);
    });
}

// The 96th of the run's 101 steps: every series nearly full.
void tickNearEnd(benchmark::State &state)
{
    LongestRun run;
    run.equation->setCurrentIndex(2);
    bench::measureAgainstRepaint(state, run.window,
        [&] {
            // The last run ends first: "Start" can only be pressed once a
            // run is over.
            while (run.running())
                run.tick();
            run.solve();
            for (int step = 0; step < 95; ++step)
                run.tick();
        },
        [&] { run.tick(); },
        [&] {
            if (!run.running())
                return QStringLiteral("the run ended before the measured tick");
            return QString();
        });
}

// "Compare methods" opened on y' = iy (both charts), T = 20, NT = 100.
void compareOpening(benchmark::State &state)
{
    LongestRun run;
    run.equation->setCurrentIndex(2);
    bench::measureCompareOpening(state, run.window);
}

// What a change of the equation or T recomputes on the GUI thread: 99 runs of
// the four methods, NT = 2 … 100, about 5000 steps.
void orderStudy(benchmark::State &state)
{
    int T = 1;
    for (auto _ : state) {
        T = T % 20 + 1;
        benchmark::DoNotOptimize(integrator::studyOrder(integrator::EquationType::Oscillate, T));
    }
}

} // namespace

BENCHMARK(orderStudy)->Name("Quenlith/core/order_study")->Unit(benchmark::kMicrosecond);
BENCHMARK(integrationTime)->Name("Quenlith/control/update_sizet")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(steps)->Name("Quenlith/control/update_nt")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(equation)->Name("Quenlith/control/equation")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(compareOpening)->Name("Quenlith/compare/open")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tickNearEnd)->Name("Quenlith/tick/near_end")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bench::useOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
