// SPDX-License-Identifier: GPL-3.0-or-later
// Leapfrog in the numeric core: its amplification factor (no damping for
// a <= 1, the dispersion back to zero at two points per wavelength, the
// blow-up for a > 1), its runs against the formula written out, held and
// periodic, and a step function that starts every run afresh.
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

#include "dispersion_analysis.h"
#include "initial_profile.h"
#include "order_study.h"
#include "scheme_run.h"
#include "schemes.h"

using advection::Boundary;
using advection::Limiter;
using advection::Pulse;
using advection::Scheme;

Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(Boundary)

namespace {

constexpr double pi = 3.141592653589793;

// The run written out: a Lax-Wendroff first step, then
// u_j^{n+1} = u_j^{n-1} - a (u_{j+1}^n - u_{j-1}^n) at the interior points
// (or every distinct point, its neighbours taken mod NX, when periodic).
std::vector<double> directRun(std::vector<double> current, double a, int steps, Boundary boundary)
{
    const int points = static_cast<int>(current.size());
    const bool periodic = boundary == Boundary::Periodic;
    const int distinct = periodic ? points - 1 : points;
    const auto at = [&](const std::vector<double> &level, int j) {
        return level[static_cast<std::size_t>(periodic ? (j + distinct) % distinct : j)];
    };
    std::vector<double> previous = current;
    for (int n = 0; n < steps; ++n) {
        std::vector<double> next = current;
        for (int j = periodic ? 0 : 1; j < (periodic ? distinct : points - 1); ++j) {
            const double left = at(current, j - 1);
            const double right = at(current, j + 1);
            if (n == 0)
                next[j] = ((1.0 - a * a) * current[j] - (0.5 * a) * (right - left)) + (0.5 * a * a) * (right + left);
            else
                next[j] = previous[j] - a * (right - left);
        }
        if (periodic)
            next[distinct] = next[0];
        previous = current;
        current = next;
    }
    return current;
}

} // namespace

class TestLeapfrogCore : public QObject
{
    Q_OBJECT

private slots:
    // |G| = 1 for a <= 1 at every wave number: -ln|G| is zero to rounding.
    void noDampingUpToTheCflLimit_data()
    {
        QTest::addColumn<double>("a");
        QTest::newRow("a = 0.25") << 0.25;
        QTest::newRow("a = 0.8") << 0.8;
        QTest::newRow("a = 1") << 1.0;
    }
    void noDampingUpToTheCflLimit()
    {
        QFETCH(double, a);
        for (int k = 0; k <= 64; ++k) {
            const double kappa = k / 128.0;
            const std::complex<double> omega = advection::numericalFrequency(Scheme::LeapFrog, kappa, a);
            QVERIFY2(std::abs(omega.imag()) < 1e-15, qPrintable(QStringLiteral("kappa %1: %2").arg(kappa).arg(omega.imag())));
        }
    }

    // Phase error arg G / (pi a) and damping -ln|G| as the dispersion and
    // dissipation charts draw them.
    void frequencyAtFourWaveNumbers_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("kappa");
        QTest::addColumn<double>("dispersion");
        QTest::addColumn<double>("dissipation");
        // G = 0.6 + 0.8 i: a 3-4-5 triangle, arg G = atan(4/3) = 0.9273.
        QTest::newRow("a = 0.8, kappa 0.25") << 0.8 << 0.25 << 0.9272952 / (pi * 0.8) << 0.0;
        // Two points per wavelength: sin(pi) = 0, G = 1, the mode stands still.
        QTest::newRow("a = 0.8, kappa 0.5") << 0.8 << 0.5 << 0.0 << 0.0;
        QTest::newRow("a = 0.5, kappa 0.5") << 0.5 << 0.5 << 0.0 << 0.0;
        // a = 1 is the exact shift, G = cos theta + i sin theta = e^{i theta}.
        QTest::newRow("a = 1, kappa 0.125") << 1.0 << 0.125 << 0.25 << 0.0;
        // a sin theta = 1.25 > 1: the roots are i (1.25 +- 0.75), the larger
        // G = 2i, so arg G = pi/2 and the mode grows by 2 a step.
        QTest::newRow("a = 1.25, kappa 0.25") << 1.25 << 0.25 << 0.4 << -std::log(2.0);
    }
    void frequencyAtFourWaveNumbers()
    {
        QFETCH(double, a);
        QFETCH(double, kappa);
        QFETCH(double, dispersion);
        QFETCH(double, dissipation);
        const std::complex<double> omega = advection::numericalFrequency(Scheme::LeapFrog, kappa, a);
        QVERIFY2(std::abs(omega.real() / (pi * a) - dispersion) < 1e-7,
                 qPrintable(QString::number(omega.real() / (pi * a), 'g', 10)));
        QVERIFY2(std::abs(omega.imag() - dissipation) < 1e-12, qPrintable(QString::number(omega.imag(), 'g', 10)));
    }

    // Above a = 1 the modes with a sin theta > 1 grow: the dissipation chart
    // shows the instability as it does for the other schemes.
    void unstableAboveTheCflLimit()
    {
        for (const double kappa : {0.2, 0.25, 0.3}) {
            const std::complex<double> omega = advection::numericalFrequency(Scheme::LeapFrog, kappa, 1.5);
            QVERIFY2(omega.imag() < -0.1, qPrintable(QString::number(omega.imag())));
        }
        const advection::RunResult run = advection::runScheme(Scheme::LeapFrog, Pulse::Gauss, 64, 20);
        QVERIFY(run.leftBandAt); // a = (5/20) / (10/64) = 1.6
    }

    // A whole run is the formula written out, number for number: 21 steps
    // (NT + 1) of 32 or 64 intervals, held ends and periodic.
    void runIsTheFormula_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<Boundary>("boundary");
        QTest::newRow("gauss, 32 intervals, held") << Pulse::Gauss << 32 << 20 << Boundary::Held;
        QTest::newRow("rectangle, 64 intervals, held") << Pulse::Rectangle << 64 << 80 << Boundary::Held;
        QTest::newRow("gauss, 32 intervals, periodic") << Pulse::Gauss << 32 << 20 << Boundary::Periodic;
        QTest::newRow("step, 64 intervals, periodic") << Pulse::Step << 64 << 80 << Boundary::Periodic;
    }
    void runIsTheFormula()
    {
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(Boundary, boundary);
        const advection::StepFunction step = advection::stepOf(Scheme::LeapFrog, Limiter::Minmod, nullptr, boundary);
        const advection::RunResult run = advection::runScheme(step, pulse, intervals, timeSteps, {}, {}, boundary);
        QCOMPARE(run.steps, timeSteps + 1);
        QVERIFY(!run.leftBandAt);
        const double a = advection::makeGrid(intervals, timeSteps).getAlpha();
        std::vector<double> initial =
            advection::samplePulse(pulse, intervals + 1, advection::domainLength / intervals);
        if (boundary == Boundary::Periodic)
            initial.back() = initial.front();
        QCOMPARE(run.solution, directRun(initial, a, run.steps, boundary));
        // The same step function again: the second run starts afresh, with
        // Lax-Wendroff, not from the level the first one left.
        const advection::RunResult again = advection::runScheme(step, pulse, intervals, timeSteps, {}, {}, boundary);
        QCOMPARE(again.solution, run.solution);
    }

    // Leapfrog's first step is Lax-Wendroff's, then the two differ.
    void firstStepIsLaxWendroff()
    {
        const std::vector<double> initial = advection::samplePulse(Pulse::Rectangle, 17, 10.0 / 16);
        std::vector<double> level = initial;
        std::vector<double> next(level.size());
        std::vector<double> laxWendroff(level.size());
        const advection::StepFunction leapfrog = advection::leapfrogStep();
        leapfrog(0.8, level, next);
        advection::advanceOneStep(Scheme::LaxWendroff, 0.8, level, laxWendroff);
        QCOMPARE(next, laxWendroff);
        level = next;
        leapfrog(0.8, level, next);
        advection::advanceOneStep(Scheme::LaxWendroff, 0.8, level, laxWendroff);
        QVERIFY(next != laxWendroff);
        // Handed a level it did not make, it starts again with Lax-Wendroff.
        leapfrog(0.8, initial, next);
        advection::advanceOneStep(Scheme::LaxWendroff, 0.8, initial, laxWendroff);
        QCOMPARE(next, laxWendroff);
    }

    // The order as the window's order chart measures it (128 intervals, 80
    // steps, a = 0.8, the two finest grids). On the super-Gauss pulse, zero
    // to double precision at both ends and so smooth also across the seam,
    // it is second order with either boundary: 2.04. The Gauss pulse is
    // not: its held inflow value exp(-6.25) meets a slope of 0.0096 at x = 0
    // (a kink that goes in with the flow), and periodic its ends leave a
    // jump of exp(-6.25) at the seam. Lax-Wendroff's damping smooths such an
    // error away (1.91 and 1.69); leapfrog damps nothing, so the short waves
    // they make stay in the solution, running at the wrong speed, and the
    // order falls to 1.08 with held ends and 1.26 periodic.
    void secondOrder_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<Boundary>("boundary");
        QTest::addColumn<double>("order");
        QTest::newRow("super-Gauss, held") << Pulse::SuperGauss << Boundary::Held << 2.04;
        QTest::newRow("super-Gauss, periodic") << Pulse::SuperGauss << Boundary::Periodic << 2.04;
        QTest::newRow("Gauss, held") << Pulse::Gauss << Boundary::Held << 1.08;
        QTest::newRow("Gauss, periodic") << Pulse::Gauss << Boundary::Periodic << 1.26;
    }
    void secondOrder()
    {
        QFETCH(Pulse, pulse);
        QFETCH(Boundary, boundary);
        QFETCH(double, order);
        const advection::OrderStudy study = advection::studyOrder(
            advection::studyStepOf(Scheme::LeapFrog, Limiter::Minmod, boundary), pulse, 128, 80, {}, boundary);
        QCOMPARE(study.verdict, advection::OrderVerdict::Measured);
        QVERIFY(study.observedOrder);
        qInfo("order %.4f", *study.observedOrder);
        QVERIFY2(std::abs(*study.observedOrder - order) < 0.005, qPrintable(QString::number(*study.observedOrder)));
    }
};

QTEST_APPLESS_MAIN(TestLeapfrogCore)
#include "tst_leapfrog_core.moc"
