// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's window parts on their own: the grid controls' snapping of NX,
// and a run that keeps the limiter it started with.

#include <QtTest>

#include "grid_controls.h"
#include "window_probe.h"

Q_DECLARE_METATYPE(IntervalChoice)

namespace {

// The levels of the core's run, the starting pulse first.
std::vector<std::vector<double>> coreLevels(advection::Limiter limiter, advection::Pulse pulse, int intervals,
                                            int steps)
{
    std::vector<std::vector<double>> levels{
        advection::samplePulse(pulse, intervals + 1, advection::domainLength / intervals)};
    advection::runScheme(advection::Scheme::HighResolution, limiter, pulse, intervals, steps,
                         [&levels](double, const std::vector<double> &level) { levels.push_back(level); });
    return levels;
}

} // namespace

class TestVelmoraParts : public QObject
{
    Q_OBJECT

private slots:
    // A typed value goes to the power of two nearest on a log scale:
    // log2 45 = 5.49 gives 32, log2 46 = 5.52 gives 64. The box's down arrow
    // leaves 0 (value minus a step of the value): half the current grid,
    // never below 16. The slider's position is the exponent minus 3.
    void snapIntervals_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("current");
        QTest::addColumn<IntervalChoice>("expected");
        QTest::newRow("45 typed") << 45 << 16 << IntervalChoice{32, 2};
        QTest::newRow("46 typed") << 46 << 16 << IntervalChoice{64, 3};
        QTest::newRow("100 typed") << 100 << 16 << IntervalChoice{128, 4};
        QTest::newRow("3 typed, log2 3 = 1.58") << 3 << 16 << IntervalChoice{4, -1};
        QTest::newRow("1 typed, below the slider") << 1 << 16 << IntervalChoice{1, -3};
        QTest::newRow("down arrow from 128") << 0 << 128 << IntervalChoice{64, 3};
        QTest::newRow("down arrow from 32") << 0 << 32 << IntervalChoice{16, 1};
        QTest::newRow("down arrow from 16 stays") << 0 << 16 << IntervalChoice{16, 1};
        QTest::newRow("down arrow from 2 comes up to 16") << 0 << 2 << IntervalChoice{16, 1};
    }
    void snapIntervals()
    {
        QFETCH(int, typed);
        QFETCH(int, current);
        QFETCH(IntervalChoice, expected);
        const IntervalChoice snapped = ::snapIntervals(typed, current);
        QCOMPARE(snapped.intervals, expected.intervals);
        QCOMPARE(snapped.sliderValue, expected.sliderValue);
    }

    void sliderPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("intervals");
        QTest::newRow("first") << 1 << 16;
        QTest::newRow("second") << 2 << 32;
        QTest::newRow("last") << 4 << 128;
    }
    void sliderPositions()
    {
        QFETCH(int, position);
        QFETCH(int, intervals);
        QCOMPARE(intervalsAtSlider(position).intervals, intervals);
        QCOMPARE(intervalsAtSlider(position).sliderValue, position);
    }

    // The limiter is read once, when the run starts: a limiter set while it
    // goes (the box is locked, so only a program can) leaves the rest of the
    // run on its first limiter, level for level the core's run with it.
    void runKeepsItsLimiter_data()
    {
        QTest::addColumn<int>("startLimiter");
        QTest::addColumn<int>("laterLimiter");
        QTest::newRow("minmod, then superbee") << int(advection::Limiter::Minmod)
                                               << int(advection::Limiter::Superbee);
        QTest::newRow("beam-warming, then upwind") << int(advection::Limiter::BeamWarming)
                                                   << int(advection::Limiter::Upwind);
    }
    void runKeepsItsLimiter()
    {
        QFETCH(int, startLimiter);
        QFETCH(int, laterLimiter);
        const auto pulse = advection::Pulse::Rectangle;
        constexpr int intervals = 32;
        constexpr int steps = 20;
        const auto kept = coreLevels(static_cast<advection::Limiter>(startLimiter), pulse, intervals, steps);
        const auto changed = coreLevels(static_cast<advection::Limiter>(laterLimiter), pulse, intervals, steps);

        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
        part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
        part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(static_cast<int>(advection::Scheme::HighResolution));
        auto *limiters = part<QComboBox>(window, "limiterComboBox");
        limiters->setCurrentIndex(startLimiter);
        part<QPushButton>(window, "startButton")->click();
        // The ticks are the test's own calls: no event loop runs the timer.
        for (int step = 1; step <= 3; ++step)
            QVERIFY(invokeSlot(window, "Tick"));
        limiters->setCurrentIndex(laterLimiter);
        for (std::size_t step = 4; step <= 8; ++step) {
            QVERIFY(invokeSlot(window, "Tick"));
            const QList<QPointF> shown = pointsOf(window, "highResolutionCurrentSolution");
            QCOMPARE(shown.size(), intervals + 1);
            QVERIFY(kept[step] != changed[step]);
            for (int i = 0; i <= intervals; ++i)
                QCOMPARE(shown[i].y(), kept[step][static_cast<std::size_t>(i)]);
        }
    }
};

QTEST_MAIN(TestVelmoraParts)
#include "tst_velmora_parts.moc"
