// SPDX-License-Identifier: GPL-3.0-or-later
// Beam-Warming's second-order upwind scheme in the numeric core, against
// numbers that can be checked by hand:
//   u_i <- u_i - a/2 (3u_i - 4u_{i-1} + u_{i-2}) + a^2/2 (u_i - 2u_{i-1} + u_{i-2}),
// whose weights on u_i, u_{i-1}, u_{i-2} are 1 - 3a/2 + a^2/2, 2a - a^2 and
// (a^2 - a)/2: at a = 1 they are 0, 1, 0 (a shift by one cell), at a = 2
// 0, 0, 1 (a shift by two).
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

#include "dispersion_analysis.h"
#include "exact_solution.h"
#include "order_study.h"
#include "scheme_run.h"
#include "schemes.h"

using advection::Boundary;
using advection::Scheme;

Q_DECLARE_METATYPE(Boundary)

class TestBeamWarmingCore : public QObject
{
    Q_OBJECT

private slots:
    // At theta = pi/2 (kappa = 0.25) e^{i theta} = i and e^{2 i theta} = -1
    // (the mode exp(-i theta j), so u_{j-1} = e^{i theta} u_j), and
    // G = 1 - a/2 (2 - 4i) + a^2/2 (-2i) = (1 - a) + i (2a - a^2):
    // a = 0.5 gives 0.5 + 0.75i, a = 1.5 gives -0.5 + 0.75i (both of modulus
    // sqrt(0.8125) = 0.9014: G(2 - a) is -conj G(a) here), a = 2.5 gives
    // -1.5 - 1.25i, of modulus 1.953 > 1: unstable.
    void amplificationFactorAtAQuarterWave_data()
    {
        QTest::addColumn<double>("courantNumber");
        QTest::addColumn<double>("real");
        QTest::addColumn<double>("imaginary");
        QTest::newRow("a = 0.5") << 0.5 << 0.5 << 0.75;
        QTest::newRow("a = 1.5") << 1.5 << -0.5 << 0.75;
        QTest::newRow("a = 2.5") << 2.5 << -1.5 << -1.25;
    }
    void amplificationFactorAtAQuarterWave()
    {
        QFETCH(double, courantNumber);
        QFETCH(double, real);
        QFETCH(double, imaginary);
        // omega = arg G - i ln|G|.
        const std::complex<double> omega = advection::numericalFrequency(Scheme::BeamWarming, 0.25, courantNumber);
        QVERIFY(std::abs(omega.real() - std::atan2(imaginary, real)) < 1e-14);
        QVERIFY(std::abs(omega.imag() + std::log(std::hypot(real, imaginary))) < 1e-14);
        QCOMPARE(omega.imag() >= 0.0, courantNumber <= 2.0); // damped within the limit, growing past it
    }

    // A periodic run at a = 1 moves the pulse one cell a step, at a = 2 two:
    // the result is the start shifted by (cells per step) x (steps), to
    // round-off. Both need the two ghost points the reach asks for.
    void periodicRunIsAnExactShift_data()
    {
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<int>("cellsPerStep");
        QTest::newRow("a = 1: 64 intervals, 32 steps") << 32 << 1;
        QTest::newRow("a = 2: 64 intervals, 16 steps") << 16 << 2;
    }
    void periodicRunIsAnExactShift()
    {
        QFETCH(int, timeSteps);
        QFETCH(int, cellsPerStep);
        constexpr int intervals = 64;
        const advection::PulseShape pulse(advection::Pulse::Rectangle);
        const advection::GridParameters grid = advection::makeGrid(intervals, timeSteps);
        QCOMPARE(grid.getAlpha(), double(cellsPerStep));
        const std::vector<double> start =
            advection::sampleExactSolution(pulse, grid.getNX(), grid.getDx(), 0.0, Boundary::Periodic);
        const advection::RunResult run = advection::runScheme(
            advection::stepOf(Scheme::BeamWarming, advection::Limiter::Minmod, nullptr, Boundary::Periodic), pulse,
            intervals, timeSteps, {}, {}, Boundary::Periodic);
        QVERIFY(!run.leftBandAt);
        QVERIFY(run.steps > timeSteps); // past t = 5
        double largest = 0.0;
        for (int j = 0; j <= intervals; ++j) {
            const int from = ((j - cellsPerStep * run.steps) % intervals + intervals) % intervals;
            largest = std::max(largest, std::abs(run.solution[std::size_t(j)] - start[std::size_t(from)]));
        }
        QVERIFY2(largest < 1e-13, qPrintable(QString::number(largest)));
    }

    // One periodic step of a single 1 at the last distinct point: it reaches
    // across the seam to x_0 and x_1 with the weights of u_{i-1} and u_{i-2},
    // at a = 0.5: 2a - a^2 = 0.75 and (a^2 - a)/2 = -0.125; the point itself
    // keeps 1 - 3a/2 + a^2/2 = 0.375.
    void periodicStepReachesTwoPointsAcrossTheSeam()
    {
        std::vector<double> current(9, 0.0); // 8 distinct points, the last repeats the first
        current[7] = 1.0;
        std::vector<double> next(current.size());
        advection::stepOf(Scheme::BeamWarming, advection::Limiter::Minmod, nullptr, Boundary::Periodic)(0.5, current,
                                                                                                      next);
        const std::vector<double> expected{0.75, -0.125, 0.0, 0.0, 0.0, 0.0, 0.0, 0.375, 0.75};
        for (std::size_t j = 0; j < next.size(); ++j)
            QVERIFY2(std::abs(next[j] - expected[j]) < 1e-15, qPrintable(QString::number(j)));
    }

    // Held ends: the first interior point has one point back only and takes
    // the upwind step, u_1 - a (u_1 - u_0); the others Beam-Warming's. From
    // 1, 0, 0, 0, 0 at a = 0.5: u_1 = 0.5 (Beam-Warming with a copy of u_0
    // behind the end would give 0.625), u_2 = (a^2 - a)/2 = -0.125, the ends
    // held.
    void heldInflowPointTakesTheUpwindStep()
    {
        const std::vector<double> current{1.0, 0.0, 0.0, 0.0, 0.0};
        std::vector<double> next(current.size());
        advection::advanceOneStep(Scheme::BeamWarming, 0.5, current, next);
        QCOMPARE(next, (std::vector<double>{1.0, 0.5, -0.125, 0.0, 0.0}));
    }

    // Second order on a smooth pulse: the order study's two finest grids
    // (512 and 1024 intervals) at a = 0.8 and at a = 1.6. The super-Gauss
    // exp(-(x - 2.5)^8) is smooth across the seam too (the Gauss pulse is
    // not: it keeps e^{-6.25} = 0.0019 at x = 0 and jumps to 0 at x = 10).
    void secondOrderOnASmoothPulse_data()
    {
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<Boundary>("boundary");
        QTest::newRow("a = 0.8, periodic") << 40 << Boundary::Periodic;
        QTest::newRow("a = 1.6, periodic") << 20 << Boundary::Periodic;
        QTest::newRow("a = 0.8, held ends") << 40 << Boundary::Held;
    }
    void secondOrderOnASmoothPulse()
    {
        QFETCH(int, timeSteps);
        QFETCH(Boundary, boundary);
        const advection::OrderStudy study = advection::studyOrder(
            advection::studyStepOf(Scheme::BeamWarming, advection::Limiter::Minmod, boundary),
            advection::PulseShape(advection::Pulse::SuperGauss), 64, timeSteps, {}, boundary);
        QVERIFY(study.observedOrder);
        QVERIFY2(std::abs(*study.observedOrder - 2.0) < 0.02, qPrintable(QString::number(*study.observedOrder)));
    }
};

QTEST_MAIN(TestBeamWarmingCore)
#include "tst_beam_warming_core.moc"
