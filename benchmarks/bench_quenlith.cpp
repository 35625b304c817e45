// Quenlith at its longest run: T = 20 in 100 steps.

#include "form.h"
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
};

void integrationTime(benchmark::State &state)
{
    LongestRun run;
    bool longest = false;
    bench::measureAgainstRepaint(state, run.window, [] {}, [&] {
        longest = !longest;
        run.t->setValue(longest ? 20 : 19);
        run.window.repaint();
    });
}

void steps(benchmark::State &state)
{
    LongestRun run;
    bool most = false;
    bench::measureAgainstRepaint(state, run.window, [] {}, [&] {
        most = !most;
        run.nt->setValue(most ? 100 : 99);
        run.window.repaint();
    });
}

void equation(benchmark::State &state)
{
    LongestRun run;
    int index = 0;
    bench::measureAgainstRepaint(state, run.window, [] {}, [&] {
        index = (index + 1) % 3;
        run.equation->setCurrentIndex(index);
        run.window.repaint();
    });
}

// The 96th of the run's 101 steps: every series nearly full.
void tickNearEnd(benchmark::State &state)
{
    LongestRun run;
    run.equation->setCurrentIndex(2);
    bench::measureAgainstRepaint(state, run.window,
        [&] {
            run.solve();
            for (int step = 0; step < 95; ++step)
                run.tick();
            run.window.repaint();
        },
        [&] {
            run.tick();
            run.window.repaint();
        });
}

} // namespace

BENCHMARK(integrationTime)->Name("Quenlith/control/update_sizet")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(steps)->Name("Quenlith/control/update_nt")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(equation)->Name("Quenlith/control/equation")->UseManualTime()->Unit(benchmark::kMillisecond);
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
