// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the advection core refuses: counts out of range, steps that are zero,
// negative or not finite, starts that do not fit the grid. Every refusal comes
// at once: the step function and the observer given here throw on their first
// call, so a run that starts anyway ends the test row instead of looping, and
// the address space is capped, so a sampler that allocates gigabytes fails.
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "address_space_ceiling.h"
#include "dispersion_analysis.h"
#include "exact_solution.h"
#include "initial_profile.h"
#include "input_check.h"
#include "order_study.h"
#include "scheme_run.h"

using advection::GridParameters;
using advection::Pulse;
using advection::Refused;
using advection::Scheme;

Q_DECLARE_METATYPE(Refused)
Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();
// The smallest positive double: divided by 10 steps it rounds to dt = 0.
const double tiniest = std::numeric_limits<double>::denorm_min();

// Thrown by a step or an observer that a refused input must never reach.
struct RanAnyway : std::runtime_error
{
    RanAnyway() : std::runtime_error("the core ran on input it should have refused") {}
};

const advection::StepFunction mustNotStep = [](double, const std::vector<double> &, std::vector<double> &) {
    throw RanAnyway();
};
const advection::StepObserver mustNotObserve = [](double, const std::vector<double> &) { throw RanAnyway(); };

// Leaves `next` as it is: a run of it costs the copying and the band check only.
const advection::StepFunction standStill = [](double, const std::vector<double> &, std::vector<double> &) {};

// A refused run is empty: nothing computed, no time passed.
void verifyNothingRan(const advection::RunResult &run)
{
    QVERIFY(run.solution.empty());
    QCOMPARE(run.steps, 0);
    QCOMPARE(run.finalTime, 0.0);
    QVERIFY(!run.leftBandAt);
}

} // namespace

class TestAdvectionInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The largest accepted run needs a few megabytes; a sampler of
        // INT_MAX points would need 17 GB.
        capAddressSpace(rlim_t(1) << 30);
    }

    // runScheme from counts, as the command line and the bindings call it.
    void runFromCountsIsRefused_data()
    {
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<Refused>("refused");
        QTest::newRow("0 intervals") << 0 << 10 << Refused::Intervals;
        QTest::newRow("-16 intervals") << -16 << 10 << Refused::Intervals;
        QTest::newRow("4097 intervals, one above the finest grid") << 4097 << 10 << Refused::Intervals;
        // intervals + 1 would overflow here if the grid were made first.
        QTest::newRow("INT_MAX intervals") << INT_MAX << 10 << Refused::Intervals;
        QTest::newRow("INT_MIN intervals and steps") << INT_MIN << INT_MIN << Refused::Intervals;
        QTest::newRow("0 steps (dt infinite)") << 16 << 0 << Refused::TimeSteps;
        QTest::newRow("-10 steps (dt negative)") << 16 << -10 << Refused::TimeSteps;
        QTest::newRow("131073 steps, one above the most") << 16 << 131073 << Refused::TimeSteps;
        QTest::newRow("INT_MAX steps") << 16 << INT_MAX << Refused::TimeSteps;
    }
    void runFromCountsIsRefused()
    {
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(Refused, refused);
        QCOMPARE(advection::checkCounts(intervals, timeSteps), refused);
        for (const advection::SchemeFacts &row : advection::schemeTable) {
            const Scheme scheme = row.scheme;
            try {
                const advection::RunResult run =
                    advection::runScheme(scheme, Pulse::Gauss, intervals, timeSteps, mustNotObserve);
                QCOMPARE(run.refused, refused);
                verifyNothingRan(run);
            } catch (const RanAnyway &) {
                QFAIL("the run made a step");
            }
        }
        try {
            const advection::RunResult run =
                advection::runScheme(mustNotStep, Pulse::Rectangle, intervals, timeSteps, mustNotObserve);
            QCOMPARE(run.refused, refused);
            verifyNothingRan(run);
        } catch (const RanAnyway &) {
            QFAIL("the run made a step");
        }
    }

    // runScheme on a grid of any NX, NT, L and T with a start of its own.
    // The grid of 16 intervals and 10 steps is the window's start-up grid.
    void runOnAGridIsRefused_data()
    {
        QTest::addColumn<int>("NX");
        QTest::addColumn<int>("NT");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("T");
        QTest::addColumn<std::vector<double>>("initial");
        QTest::addColumn<bool>("withStep");
        QTest::addColumn<Refused>("refused");
        const std::vector<double> start(17, 0.5);
        QTest::newRow("NX 1 (dx infinite)") << 1 << 10 << 10.0 << 5.0 << std::vector<double>{0.5} << true
                                            << Refused::Intervals;
        QTest::newRow("NX 0") << 0 << 10 << 10.0 << 5.0 << std::vector<double>{} << true << Refused::Intervals;
        QTest::newRow("NX 4098, one above the finest grid")
            << 4098 << 10 << 10.0 << 5.0 << std::vector<double>(4098, 0.5) << true << Refused::Intervals;
        QTest::newRow("NT 0 (dt infinite)") << 17 << 0 << 10.0 << 5.0 << start << true << Refused::TimeSteps;
        QTest::newRow("NT -10 (dt negative)") << 17 << -10 << 10.0 << 5.0 << start << true << Refused::TimeSteps;
        QTest::newRow("NT INT_MAX") << 17 << INT_MAX << 10.0 << 5.0 << start << true << Refused::TimeSteps;
        QTest::newRow("L 0") << 17 << 10 << 0.0 << 5.0 << start << true << Refused::SpatialStep;
        QTest::newRow("L -10") << 17 << 10 << -10.0 << 5.0 << start << true << Refused::SpatialStep;
        QTest::newRow("L NaN") << 17 << 10 << notANumber << 5.0 << start << true << Refused::SpatialStep;
        QTest::newRow("L infinite") << 17 << 10 << infinity << 5.0 << start << true << Refused::SpatialStep;
        QTest::newRow("T 0 (dt 0: t never reaches 5)") << 17 << 10 << 10.0 << 0.0 << start << true
                                                       << Refused::TimeStep;
        QTest::newRow("T -5 (t runs away from 5)") << 17 << 10 << 10.0 << -5.0 << start << true
                                                   << Refused::TimeStep;
        QTest::newRow("T NaN") << 17 << 10 << 10.0 << notANumber << start << true << Refused::TimeStep;
        QTest::newRow("T infinite") << 17 << 10 << 10.0 << infinity << start << true << Refused::TimeStep;
        QTest::newRow("T smallest double (dt rounds to 0)") << 17 << 10 << 10.0 << tiniest << start << true
                                                            << Refused::TimeStep;
        // dt is positive but t = 5 is 5e301 steps away.
        QTest::newRow("T 1e-300") << 17 << 10 << 10.0 << 1e-300 << start << true << Refused::TimeSteps;
        // The run goes to t = 5 whatever T is: five times NT steps.
        QTest::newRow("T 1, NT 131072: 655360 steps to t = 5")
            << 17 << 131072 << 10.0 << 1.0 << start << true << Refused::TimeSteps;
        QTest::newRow("start one value short") << 17 << 10 << 10.0 << 5.0 << std::vector<double>(16, 0.5) << true
                                               << Refused::InitialValues;
        QTest::newRow("start one value long") << 17 << 10 << 10.0 << 5.0 << std::vector<double>(18, 0.5) << true
                                              << Refused::InitialValues;
        std::vector<double> withNan = start;
        withNan[8] = notANumber;
        QTest::newRow("start with a NaN") << 17 << 10 << 10.0 << 5.0 << withNan << true << Refused::InitialValues;
        std::vector<double> withInfinity = start;
        withInfinity[16] = -infinity;
        QTest::newRow("start with minus infinity at the right end")
            << 17 << 10 << 10.0 << 5.0 << withInfinity << true << Refused::InitialValues;
        QTest::newRow("no step function") << 17 << 10 << 10.0 << 5.0 << start << false << Refused::StepFunction;
    }
    void runOnAGridIsRefused()
    {
        QFETCH(int, NX);
        QFETCH(int, NT);
        QFETCH(double, L);
        QFETCH(double, T);
        QFETCH(std::vector<double>, initial);
        QFETCH(bool, withStep);
        QFETCH(Refused, refused);
        const GridParameters grid(NX, NT, L, T);
        QCOMPARE(advection::checkGrid(grid) == Refused::Nothing,
                 refused == Refused::InitialValues || refused == Refused::StepFunction);
        try {
            const advection::RunResult run = advection::runScheme(
                withStep ? mustNotStep : advection::StepFunction(), grid, initial, mustNotObserve);
            QCOMPARE(run.refused, refused);
            verifyNothingRan(run);
        } catch (const RanAnyway &) {
            QFAIL("the run made a step");
        } catch (const std::bad_function_call &) {
            QFAIL("the run called a missing step function");
        }
    }

    // The limits themselves are runs: off by one, these would be refused.
    void runsAtTheLimitsGoToTheEnd_data()
    {
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::newRow("1 interval, 1 step") << 1 << 1;
        QTest::newRow("4096 intervals, 1 step") << 4096 << 1;
        QTest::newRow("1 interval, 131072 steps") << 1 << 131072;
    }
    void runsAtTheLimitsGoToTheEnd()
    {
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        const advection::RunResult run = advection::runScheme(standStill, Pulse::Gauss, intervals, timeSteps);
        QCOMPARE(run.refused, Refused::Nothing);
        QCOMPARE(int(run.solution.size()), intervals + 1);
        QCOMPARE(run.steps, timeSteps + 1); // to just past t = 5
    }

    // studyOrder doubles both counts up to 1024 intervals, so its finest grid
    // takes timeSteps * 1024 / intervals steps.
    void studyIsRefused_data()
    {
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<bool>("withStep");
        QTest::addColumn<Refused>("refused");
        QTest::newRow("0 intervals") << 0 << 10 << true << Refused::Intervals;
        QTest::newRow("-1 intervals") << -1 << 10 << true << Refused::Intervals;
        QTest::newRow("4097 intervals") << 4097 << 10 << true << Refused::Intervals;
        QTest::newRow("INT_MAX intervals") << INT_MAX << 10 << true << Refused::Intervals;
        QTest::newRow("0 steps") << 16 << 0 << true << Refused::TimeSteps;
        QTest::newRow("-10 steps") << 16 << -10 << true << Refused::TimeSteps;
        QTest::newRow("INT_MAX steps") << 16 << INT_MAX << true << Refused::TimeSteps;
        QTest::newRow("1 interval, 129 steps: 132096 on 1024 intervals") << 1 << 129 << true << Refused::TimeSteps;
        QTest::newRow("16 intervals, 2049 steps: 131136 on 1024 intervals")
            << 16 << 2049 << true << Refused::TimeSteps;
        // The most steps a run may take, but on the coarsest grid: 2^27 on the finest.
        QTest::newRow("1 interval, 131072 steps") << 1 << 131072 << true << Refused::TimeSteps;
        QTest::newRow("no step function") << 16 << 10 << false << Refused::StepFunction;
    }
    void studyIsRefused()
    {
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(bool, withStep);
        QFETCH(Refused, refused);
        // Checked first: a study over counts that pass by mistake may never end.
        if (withStep)
            QCOMPARE(advection::checkStudyCounts(intervals, timeSteps), refused);
        try {
            const advection::OrderStudy study = advection::studyOrder(
                withStep ? mustNotStep : advection::StepFunction(), Pulse::Gauss, intervals, timeSteps);
            QCOMPARE(study.refused, refused);
            QVERIFY(study.grids.empty());
            QVERIFY(!study.leftTheBand);
            QVERIFY(!study.observedOrder);
        } catch (const RanAnyway &) {
            QFAIL("the study made a step");
        } catch (const std::bad_function_call &) {
            QFAIL("the study called a missing step function");
        }
    }

    // The largest study the window can ask for: 1 interval and 128 steps end
    // on 1024 intervals and 131072 steps, the most a run may take.
    void studyAtTheLimitIsMade()
    {
        const advection::OrderStudy study = advection::studyOrder(standStill, Pulse::Gauss, 1, 128);
        QCOMPARE(study.refused, Refused::Nothing);
        QCOMPARE(int(study.grids.size()), 11);
        QCOMPARE(study.grids.back().intervals, 1024);
        QCOMPARE(study.grids.back().timeSteps, 131072);
    }

    // The pulse and the exact solution on x_i = i * dx, and the L1 error: a
    // grid they refuse gives no value at all, a step or time they refuse an
    // error of NaN. 17 points of dx = 0.625 are the start-up grid.
    void samplersRefuse_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("spatialStep");
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("pulseRefused");
        QTest::addColumn<bool>("timeOrStepRefused");
        QTest::newRow("-1 points") << -1 << 0.625 << 0.0 << true << false;
        QTest::newRow("4098 points, one above the finest grid") << 4098 << 0.625 << 0.0 << true << false;
        QTest::newRow("INT_MAX points (17 GB)") << INT_MAX << 0.625 << 0.0 << true << false;
        QTest::newRow("dx 0") << 17 << 0.0 << 0.0 << true << true;
        QTest::newRow("dx -0.625") << 17 << -0.625 << 0.0 << true << true;
        QTest::newRow("dx NaN") << 17 << notANumber << 0.0 << true << true;
        QTest::newRow("dx infinite") << 17 << infinity << 0.0 << true << true;
        QTest::newRow("t -1") << 17 << 0.625 << -1.0 << false << true;
        QTest::newRow("t NaN") << 17 << 0.625 << notANumber << false << true;
        // Every point would lie behind the inflow and read u0(0).
        QTest::newRow("t infinite") << 17 << 0.625 << infinity << false << true;
    }
    void samplersRefuse()
    {
        QFETCH(int, points);
        QFETCH(double, spatialStep);
        QFETCH(double, time);
        QFETCH(bool, pulseRefused);
        QFETCH(bool, timeOrStepRefused);
        for (Pulse pulse : {Pulse::Gauss, Pulse::SuperGauss, Pulse::Rectangle, Pulse::Step}) {
            const std::vector<double> samples = advection::samplePulse(pulse, points, spatialStep);
            QCOMPARE(samples.empty(), pulseRefused);
            QVERIFY(advection::sampleExactSolution(pulse, points, spatialStep, time).empty());
            const double error = advection::l1Error(pulse, std::vector<double>(17, 0.5), spatialStep, time);
            QCOMPARE(std::isnan(error), timeOrStepRefused);
        }
    }

    // The three linear schemes' frequency has no value for a wave number or
    // Courant number that is not finite (the run's alpha is finite by the
    // checks above, but the binding's chart may be asked for any).
    void frequencyOfNonFiniteInputIsNaN_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<double>("courantNumber");
        for (const auto &scheme : {std::make_pair(Scheme::Upwind, "upwind"), std::make_pair(Scheme::Lax, "lax-friedrichs"),
                                   std::make_pair(Scheme::LaxWendroff, "lax-wendroff")}) {
            QTest::addRow("%s, kappa NaN", scheme.second) << scheme.first << notANumber << 0.8;
            QTest::addRow("%s, kappa infinite", scheme.second) << scheme.first << infinity << 0.8;
            QTest::addRow("%s, a NaN", scheme.second) << scheme.first << 0.25 << notANumber;
            // 1 - a (1 - e^{i theta}) would be -infinity + infinity i, whose logarithm is finite in phase.
            QTest::addRow("%s, a infinite", scheme.second) << scheme.first << 0.25 << infinity;
            QTest::addRow("%s, a minus infinity", scheme.second) << scheme.first << 0.25 << -infinity;
        }
    }
    void frequencyOfNonFiniteInputIsNaN()
    {
        QFETCH(Scheme, scheme);
        QFETCH(double, waveNumber);
        QFETCH(double, courantNumber);
        const std::complex<double> omega = advection::numericalFrequency(scheme, waveNumber, courantNumber);
        QVERIFY2(std::isnan(omega.real()), qPrintable(QString::number(omega.real())));
        QVERIFY2(std::isnan(omega.imag()), qPrintable(QString::number(omega.imag())));
    }
};

QTEST_APPLESS_MAIN(TestAdvectionInput)
#include "tst_advection_input.moc"
