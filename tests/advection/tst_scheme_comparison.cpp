// SPDX-License-Identifier: GPL-3.0-or-later
// Every scheme side by side on one pulse and grid: the measures of each final
// level against numbers known by hand (a Courant number of 1 shifts the pulse
// by one point per step, exactly), against what a monotone and an oscillating
// scheme must do at a jump, and an unstable run stopped where it left the band.
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "exact_solution.h"
#include "scheme_comparison.h"
#include "scheme_run.h"

using advection::Limiter;
using advection::Pulse;
using advection::Scheme;

Q_DECLARE_METATYPE(advection::Scheme)
Q_DECLARE_METATYPE(advection::Pulse)

class TestSchemeComparison : public QObject
{
    Q_OBJECT

private slots:
    // alpha = dt/dx = (5/NT)/(10/NX) = 1 for 16 intervals and 8 steps: upwind,
    // Lax-Friedrichs and Lax-Wendroff all reduce to u_i <- u_{i-1}, so the
    // level is the pulse moved by 9 points, the exact solution at t = 9 dt,
    // but for the right end, which the schemes carry over: a pulse that is
    // not zero at x = 10 - t there (the Gauss pulse, 0.03) keeps an error.
    void courantNumberOneIsExact_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::newRow("upwind, super-gauss") << Scheme::Upwind << Pulse::SuperGauss;
        QTest::newRow("upwind, rectangle") << Scheme::Upwind << Pulse::Rectangle;
        QTest::newRow("lax-friedrichs, super-gauss") << Scheme::Lax << Pulse::SuperGauss;
        QTest::newRow("lax-wendroff, rectangle") << Scheme::LaxWendroff << Pulse::Rectangle;
    }
    void courantNumberOneIsExact()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        const advection::SchemeOutcome outcome = advection::compareScheme(scheme, Limiter::Minmod, pulse, 16, 8);
        QCOMPARE(outcome.refused, advection::Refused::Nothing);
        QVERIFY(!outcome.leftBandAt);
        QCOMPARE(outcome.finalTime, 9 * 0.625);
        QVERIFY2(outcome.l1Error < 1e-14, qPrintable(QString::number(outcome.l1Error)));
        QCOMPARE(outcome.overshoot, 0.0);
        QCOMPARE(outcome.undershoot, 0.0);
        const std::vector<double> start = advection::samplePulse(pulse, 17, 0.625);
        // Shifted by 9 points, the inflow value u0(0) filling in from the left.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(outcome.solution[i], i >= 9 ? start[i - 9] : start[0]);
        QCOMPARE(outcome.solution[16], start[16]);
    }

    // The same on the periodic domain: the level is the periodic start turned
    // round by 9 points, nothing held at either end, so the Gauss pulse that
    // kept an error at the held right end is exact too; the L1 error runs
    // over the 16 distinct points and the last point repeats the first.
    void courantNumberOneIsExactOnThePeriodicDomain_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::newRow("upwind, gauss") << Scheme::Upwind << Pulse::Gauss;
        QTest::newRow("lax-friedrichs, super-gauss") << Scheme::Lax << Pulse::SuperGauss;
        QTest::newRow("lax-wendroff, gauss") << Scheme::LaxWendroff << Pulse::Gauss;
        QTest::newRow("high resolution, super-gauss") << Scheme::HighResolution << Pulse::SuperGauss;
    }
    void courantNumberOneIsExactOnThePeriodicDomain()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        const auto periodic = advection::Boundary::Periodic;
        const advection::SchemeOutcome outcome =
            advection::compareScheme(scheme, Limiter::Minmod, pulse, 16, 8, periodic);
        QCOMPARE(outcome.refused, advection::Refused::Nothing);
        QCOMPARE(outcome.finalTime, 9 * 0.625);
        QVERIFY2(outcome.l1Error < 1e-14, qPrintable(QString::number(outcome.l1Error)));
        const std::vector<double> start = advection::sampleExactSolution(pulse, 17, 0.625, 0.0, periodic);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(outcome.solution[i], start[(i + 16 - 9) % 16]);
        QCOMPARE(outcome.solution[16], outcome.solution[0]);
        // Held ends on the same grid: the Gauss pulse's 0.03 at x = 10 stays.
        if (pulse == Pulse::Gauss)
            QVERIFY(advection::compareScheme(scheme, Limiter::Minmod, pulse, 16, 8).l1Error > 1e-3);
    }

    // The rectangle's total variation is 2 (up by 1, down by 1). Upwind is
    // monotone: no new extremum, the variation cannot grow. Lax-Wendroff
    // overshoots after the jump and undershoots before it (Gibbs-like
    // wiggles), and its variation rises above 2.
    void monotoneAndOscillatingAtAJump()
    {
        const std::vector<advection::SchemeOutcome> outcomes = advection::compareSchemes(
            {Scheme::Upwind, Scheme::LaxWendroff, Scheme::HighResolution}, Limiter::Minmod, Pulse::Rectangle, 64, 50);
        QCOMPARE(outcomes.size(), std::size_t(3));
        QCOMPARE(outcomes[0].scheme, Scheme::Upwind);
        QCOMPARE(outcomes[0].overshoot, 0.0);
        QCOMPARE(outcomes[0].undershoot, 0.0);
        QVERIFY(outcomes[0].totalVariation <= 2.0 + 1e-12);
        QVERIFY(outcomes[1].overshoot > 0.05);
        QVERIFY(outcomes[1].undershoot > 0.05);
        QVERIFY(outcomes[1].totalVariation > 2.1);
        // The minmod limiter is TVD: no wiggle, and a smaller error than upwind's smearing.
        QCOMPARE(outcomes[2].overshoot, 0.0);
        QVERIFY(outcomes[2].totalVariation <= 2.0 + 1e-12);
        QVERIFY(outcomes[2].l1Error < outcomes[0].l1Error);
        // Each measure is the one its definition gives for the level.
        for (const advection::SchemeOutcome &outcome : outcomes) {
            QCOMPARE(outcome.l1Error, advection::l1Error(Pulse::Rectangle, outcome.solution, 10.0 / 64,
                                                         outcome.finalTime));
            QCOMPARE(outcome.totalVariation, advection::totalVariation(outcome.solution));
            QCOMPARE(outcome.overshoot, std::max(0.0, *std::max_element(outcome.solution.begin(),
                                                                        outcome.solution.end()) - 1.0));
        }
    }

    // alpha = 6.4 (128 intervals, 10 steps): the run stops at the step that
    // leaves the band, and the comparison keeps that step's level and time.
    void anUnstableRunStopsEarly()
    {
        const advection::SchemeOutcome outcome =
            advection::compareScheme(Scheme::Upwind, Limiter::Minmod, Pulse::Gauss, 128, 10);
        const advection::RunResult run = advection::runScheme(Scheme::Upwind, Pulse::Gauss, 128, 10);
        QVERIFY(outcome.leftBandAt);
        QCOMPARE(*outcome.leftBandAt, *run.leftBandAt);
        QCOMPARE(outcome.finalTime, run.finalTime);
        QVERIFY(outcome.finalTime < 5.0);
        QCOMPARE(outcome.solution, run.solution);
        QVERIFY(outcome.overshoot > advection::solutionBound - 1.0
                || outcome.undershoot > advection::solutionBound);
    }

    // The exact solution is compared at the end of a complete run, or at the
    // latest stop when every run left the band.
    void comparisonTimeIsACompleteRunsEnd()
    {
        const auto stable = advection::compareSchemes({Scheme::Lax, Scheme::Upwind}, Limiter::Minmod, Pulse::Gauss,
                                                      128, 10);
        QVERIFY(stable[0].leftBandAt && stable[1].leftBandAt);
        QCOMPARE(advection::comparisonTime(stable), std::max(stable[0].finalTime, stable[1].finalTime));
        const auto mixed = advection::compareSchemes({Scheme::Upwind, Scheme::Lax}, Limiter::Minmod, Pulse::Gauss,
                                                     16, 10);
        QCOMPARE(advection::comparisonTime(mixed), mixed[0].finalTime);
        QCOMPARE(advection::comparisonTime({}), 0.0);
    }

    void coarserGridHalvesTheIntervals()
    {
        QCOMPARE(advection::coarserIntervals(128), 64);
        QCOMPARE(advection::coarserIntervals(16), 8);
        QCOMPARE(advection::coarserIntervals(1), 1);
    }

    void refusedCountsGiveNoLevel()
    {
        const advection::SchemeOutcome outcome =
            advection::compareScheme(Scheme::Upwind, Limiter::Minmod, Pulse::Gauss, 0, 10);
        QCOMPARE(outcome.refused, advection::Refused::Intervals);
        QVERIFY(outcome.solution.empty());
    }
};

QTEST_APPLESS_MAIN(TestSchemeComparison)
#include "tst_scheme_comparison.moc"
