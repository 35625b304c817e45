// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith at its longest run: T = 20 in 100 steps. Every action goes through
// the control a user would touch (spin box, combo box) or the timer's slot,
// and is measured with the full repaint it causes.

#include "compare_timing.h"
#include "form.h"
#include "order_study.h"
#include "repaint_timing.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <array>

QT_CHARTS_USE_NAMESPACE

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

// From a listed equation to y' = λy, which starts from that equation's λ
// and gives the charts the ranges of an own λ.
void ownEquation(benchmark::State &state)
{
    LongestRun run;
    const int own = run.equation->findData(static_cast<int>(Form::EquationType::Custom));
    int listed = 0;
    bench::measureAgainstRepaint(state, run.window,
        [&] {
            listed = (listed + 1) % 3;
            run.equation->setCurrentIndex(listed);
        },
        [&] { run.equation->setCurrentIndex(own); });
}

// Re λ typed into its box (untimed, as the user types) and committed by
// Return: -2.50 and -2.40 in turn, z = -0.5 and -0.48 at Δt = 0.2.
void lambdaTyped(benchmark::State &state)
{
    LongestRun run;
    auto *real = run.window.findChild<QDoubleSpinBox *>("lambdaRealSpinBox");
    run.equation->setCurrentIndex(run.equation->findData(static_cast<int>(Form::EquationType::Custom)));
    bench::drainPostedEvents();
    bool first = false;
    double typed = 0.0;
    bench::measureAgainstRepaint(state, run.window,
        [&] {
            first = !first;
            typed = first ? -2.5 : -2.4;
            real->setFocus();
            QTest::keyClick(real, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(real, Qt::Key_Backspace);
            QTest::keyClicks(real, QString::number(typed, 'f', 2));
        },
        [&] { QTest::keyClick(real, Qt::Key_Return); },
        [&] {
            if (real->value() != typed)
                return QStringLiteral("the box holds %1, not the %2 typed").arg(real->value()).arg(typed);
            return QString();
        });
}

// One update of a drag on the stability map: a mouse move with the left
// button held on the map's viewport, then the frame of the pick timer,
// called directly (a single shot: stopped, then its timeout). The pointer
// goes to and fro between two points of the plot area, so that every frame
// gives another λ.
void mapDrag(benchmark::State &state)
{
    LongestRun run;
    auto *view = run.window.findChild<QChartView *>("stabilityView");
    auto *frame = run.window.findChild<QTimer *>("mapPickTimer");
    auto *real = run.window.findChild<QDoubleSpinBox *>("lambdaRealSpinBox");
    QXYSeries *onAxes = nullptr;
    for (QAbstractSeries *series : view->chart()->series())
        if (series->objectName() == QLatin1String("stabilityMarkerSeries"))
            onAxes = static_cast<QXYSeries *>(series);
    const auto pointOf = [&](double re, double im) {
        const QPointF inChart = view->chart()->mapToPosition(QPointF(re, im), onAxes);
        return view->mapFromScene(view->chart()->mapToScene(inChart));
    };
    const std::array<QPoint, 2> ends{pointOf(-1.5, 0.5), pointOf(-0.5, 1.5)};
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, ends[1]);
    bench::drainPostedEvents();
    std::size_t next = 0;
    double before = 0.0;
    bench::measureAgainstRepaint(state, run.window,
        [&] { before = real->value(); },
        [&] {
            QMouseEvent move(QEvent::MouseMove, ends[next], Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
            frame->stop();
            QMetaObject::invokeMethod(frame, "timeout");
            next = 1 - next;
        },
        [&] {
            if (real->value() == before)
                return QStringLiteral("the frame picked no new λ");
            return QString();
        });
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, ends[1 - next]);
}

// The 96th of the run's 101 steps of whatever equation `run` shows: every
// series nearly full.
void measureTickNearEnd(benchmark::State &state, LongestRun &run)
{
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

void tickNearEnd(benchmark::State &state)
{
    LongestRun run;
    run.equation->setCurrentIndex(2);
    measureTickNearEnd(state, run);
}

// The 96th step of y' = λy with λ = 1, where the error charts' ranges cover
// what is drawn: the errors grow by about e^0.2 a step, so a tick crosses a
// decade (and lays its error charts out again) only every dozen steps; the
// median is the tick that does not.
void ownLambdaTickNearEnd(benchmark::State &state)
{
    LongestRun run;
    run.equation->setCurrentIndex(run.equation->findData(static_cast<int>(Form::EquationType::Custom)));
    run.window.findChild<QDoubleSpinBox *>("lambdaRealSpinBox")->setValue(1.0);
    measureTickNearEnd(state, run);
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
BENCHMARK(ownEquation)->Name("Quenlith/control/own_equation")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lambdaTyped)->Name("Quenlith/control/lambda_typed")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(mapDrag)->Name("Quenlith/map/drag_update")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(compareOpening)->Name("Quenlith/compare/open")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tickNearEnd)->Name("Quenlith/tick/near_end")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ownLambdaTickNearEnd)->Name("Quenlith/tick/own_lambda_near_end")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bench::useOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
