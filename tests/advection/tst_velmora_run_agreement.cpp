// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the core and the window's animated run are the same computation:
// every snapshot the window draws holds, to the last bit, the level the core's
// whole run reaches at that step, and both end after the same steps.
#include <QtTest>

#include <cstring>
#include <vector>

#include "scheme_run.h"
#include "window_probe.h"

// Computes the same run twice, once through the window's controls and once through
// advection::runScheme, and compares the two bit by bit. The core's levels are collected with the
// initial profile in front, so a snapshot's tick number is also the index of its level. The enums
// are declared as metatypes so that they can travel through the test's data table, and their
// numeric values double as combo box and tab indexes.
Q_DECLARE_METATYPE(advection::Scheme)
Q_DECLARE_METATYPE(advection::Pulse)

namespace {

// Comparing the bytes is stricter than ==: 0.0 and -0.0 differ, and a NaN equals a NaN with the
// same bits.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestVelmoraRunAgreement : public QObject
{
    Q_OBJECT

private slots:
    void windowRunIsTheCoreRun_data()
    {
        QTest::addColumn<advection::Scheme>("scheme");
        QTest::addColumn<advection::Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::newRow("upwind, gauss, 16 intervals, 10 steps")
            << advection::Scheme::Upwind << advection::Pulse::Gauss << 16 << 10;
        QTest::newRow("lax-friedrichs, step, 64 intervals, 37 steps")
            << advection::Scheme::Lax << advection::Pulse::Step << 64 << 37;
        QTest::newRow("lax-wendroff, super-gauss, 128 intervals, 100 steps")
            << advection::Scheme::LaxWendroff << advection::Pulse::SuperGauss << 128 << 100;
        QTest::newRow("lax-wendroff, rectangle, 32 intervals, 23 steps")
            << advection::Scheme::LaxWendroff << advection::Pulse::Rectangle << 32 << 23;
        // dt = 0.5 over dx = 0.078125 is a Courant number of 6.4, far above 1, so this row and the
        // next cover the early end of a run.
        QTest::newRow("upwind, gauss, 128 intervals, 10 steps (leaves the band)")
            << advection::Scheme::Upwind << advection::Pulse::Gauss << 128 << 10;
        QTest::newRow("lax-friedrichs, rectangle, 128 intervals, 10 steps (leaves the band)")
            << advection::Scheme::Lax << advection::Pulse::Rectangle << 128 << 10;
    }
    void windowRunIsTheCoreRun()
    {
        QFETCH(advection::Scheme, scheme);
        QFETCH(advection::Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);

        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
        part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
        part<QSpinBox>(window, "ntSpinBox")->setValue(timeSteps);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(static_cast<int>(scheme));
        const RunRecord shown = runToEnd(window);

        std::vector<std::vector<double>> levels;
        // The callback receives a reference, so each level is copied into the list as it arrives.
        const advection::RunResult run =
            advection::runScheme(scheme, pulse, intervals, timeSteps,
                                 [&levels](double, const std::vector<double> &level) { levels.push_back(level); });
        // The start level goes in front so that levels[k] is the state after k steps, with tick 0
        // as the untouched pulse.
        levels.insert(levels.begin(), advection::samplePulse(pulse, intervals + 1, 10.0 / intervals));

        // A complete run ends on the tick after its last step; a run leaving
        // the band ends on that step.
        QCOMPARE(shown.ticks, run.leftBandAt ? run.steps : run.steps + 1);
        // Without this check a run that drew nothing would skip the loop and pass.
        QVERIFY(!shown.snapshots.isEmpty());
        QCOMPARE(shown.snapshotTicks.size(), shown.snapshots.size());
        for (int k = 0; k < shown.snapshots.size(); ++k) {
            // at() throws when a tick lies beyond the core's last step, where [] would read past
            // the end.
            const std::vector<double> &level = levels.at(shown.snapshotTicks.at(k));
            const QList<QPointF> &points = shown.snapshots.at(k);
            QCOMPARE(points.size(), int(level.size()));
            for (int i = 0; i < points.size(); ++i)
                QVERIFY2(sameBits(points.at(i).y(), level[i]),
                         qPrintable(QStringLiteral("snapshot %1, point %2: %3 against %4")
                                        .arg(k).arg(i).arg(points.at(i).y(), 0, 'g', 17).arg(level[i], 0, 'g', 17)));
        }
    }
};

QTEST_MAIN(TestVelmoraRunAgreement)
#include "tst_velmora_run_agreement.moc"
