// SPDX-License-Identifier: GPL-3.0-or-later
// Leapfrog's speeds and dispersion curve against its own periodic runs.
//
// Every Fourier mode of a leapfrog run is a sum of two parts, one for each
// root of zeta^2 - 2 i s zeta - 1 = 0, s = a sin theta (mode exp(-i theta j)):
// the physical one, which goes on from zeta = 1 at theta = 0, and the
// computational one, -1 / zeta, whose sign flips every step. The run's start
// (a Lax-Wendroff step) puts some of the packet into the computational part,
// more the nearer theta is to pi and a to 1 (at a = 0.8, kappa0 = 0.45 most of
// it: that part moves at +0.98, the physical one at -0.98). Two levels n and
// n + 1 fix both parts, so the test parts them and follows the physical one:
// its roots are found here by following the root from zeta = 1 along the
// grid's wave numbers, each step to the root nearer the straight line through
// the last two (so at a = 1, where the roots cross at theta = pi/2, it goes on
// as e^{i theta}).
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

#include "dispersion_analysis.h"
#include "exact_solution.h"
#include "initial_profile.h"
#include "scheme_run.h"

using advection::Boundary;
using advection::Scheme;
using Complex = std::complex<double>;

namespace {

constexpr double pi = 3.141592653589793;

// The physical root for the wave numbers theta_k = 2 pi k / N of a periodic
// grid of N distinct points, k = 0 ... N - 1 (k > N/2 is theta_k - 2 pi,
// whose root is the conjugate of N - k's).
std::vector<Complex> physicalRoots(int distinct, double courantNumber)
{
    std::vector<Complex> half(distinct / 2 + 1);
    for (int k = 0; k <= distinct / 2; ++k) {
        const double s = courantNumber * std::sin(2.0 * pi * k / distinct);
        const Complex root = std::sqrt(Complex(1.0 - s * s, 0.0));
        const Complex plus = Complex(0.0, s) + root, minus = Complex(0.0, s) - root;
        const Complex guess = k == 0 ? Complex(1.0) : k == 1 ? half[0] : 2.0 * half[k - 1] - half[k - 2];
        half[k] = std::abs(plus - guess) <= std::abs(minus - guess) ? plus : minus;
    }
    std::vector<Complex> roots(distinct);
    for (int k = 0; k < distinct; ++k)
        roots[k] = k <= distinct / 2 ? half[k] : std::conj(half[distinct - k]);
    return roots;
}

// The physical root at any theta, followed from zeta = 1 in 1000 steps as
// above, and the group speed (1/a) d(arg zeta)/d theta it gives: the test's
// own, from which the tolerance below is taken.
Complex physicalRootAt(double theta, double courantNumber)
{
    constexpr int steps = 1000;
    Complex before(1.0), root(1.0);
    for (int m = 1; m <= steps; ++m) {
        const double s = courantNumber * std::sin(theta * m / steps);
        const Complex square = std::sqrt(Complex(1.0 - s * s, 0.0));
        const Complex plus = Complex(0.0, s) + square, minus = Complex(0.0, s) - square;
        const Complex guess = 2.0 * root - before;
        before = root;
        root = std::abs(plus - guess) <= std::abs(minus - guess) ? plus : minus;
    }
    return root;
}

double groupSpeedOfRoot(double theta, double courantNumber)
{
    constexpr double h = 1e-4;
    const Complex ahead = physicalRootAt(theta + h, courantNumber), behind = physicalRootAt(theta - h, courantNumber);
    return std::arg(ahead / behind) / (2.0 * h) / courantNumber;
}

// u_k = sum_j u_j e^{i theta_k j} over the distinct points: the amplitude of
// the mode exp(-i theta_k j).
std::vector<Complex> modes(const std::vector<double> &level, int distinct)
{
    std::vector<Complex> transform(distinct);
    for (int k = 0; k < distinct; ++k)
        for (int j = 0; j < distinct; ++j)
            transform[k] += level[j] * std::polar(1.0, 2.0 * pi * k * j / distinct);
    return transform;
}

// The physical part of level n from levels n and n + 1: with both parts,
// u^n = P + Q and u^{n+1} = zeta P - Q / zeta, so
// P = (u^{n+1} + u^n / zeta) / (zeta + 1 / zeta). A double root (a = 1,
// theta = pi/2) has no second part.
std::vector<Complex> physicalPart(const std::vector<double> &level, const std::vector<double> &next,
                                  const std::vector<Complex> &roots)
{
    const int distinct = static_cast<int>(roots.size());
    const std::vector<Complex> now = modes(level, distinct), after = modes(next, distinct);
    std::vector<Complex> part(distinct);
    for (int k = 0; k < distinct; ++k) {
        const Complex zeta = roots[k];
        const Complex apart = zeta + 1.0 / zeta;
        part[k] = std::abs(apart) < 1e-9 ? now[k] : (after[k] + now[k] / zeta) / apart;
    }
    return part;
}

// The energy centre of the part, taken round the periodic domain of length
// 10: the argument of sum_j |p_j|^2 e^{2 pi i x_j / 10}, which stays put
// when the packet crosses the seam (a plain mean would jump).
double circularCentre(const std::vector<Complex> &part)
{
    const int distinct = static_cast<int>(part.size());
    Complex moment;
    for (int j = 0; j < distinct; ++j) {
        Complex value;
        for (int k = 0; k < distinct; ++k)
            value += part[k] * std::polar(1.0, -2.0 * pi * k * j / distinct);
        moment += std::norm(value) * std::polar(1.0, 2.0 * pi * j / distinct);
    }
    return std::arg(moment) * 10.0 / (2.0 * pi);
}

// Every level of a periodic leapfrog run: the start, then one per step.
std::vector<std::vector<double>> levelsOf(const advection::GridParameters &grid, const std::vector<double> &start)
{
    std::vector<std::vector<double>> levels{start};
    const advection::RunResult run = advection::runScheme(
        advection::onBoundary(advection::leapfrogStep(), Boundary::Periodic,
                              advection::schemeFacts(Scheme::LeapFrog).reach), grid, start,
        [&levels](double, const std::vector<double> &level) { levels.push_back(level); });
    if (run.leftBandAt || run.refused != advection::Refused::Nothing)
        return {};
    return levels;
}

void courantTable()
{
    QTest::addColumn<double>("waveNumber");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("timeSteps");
    // a = intervals / (2 timeSteps): 0.5 (64 / 64), 0.8 (128 / 80), 1 (128 / 64).
    const struct
    {
        const char *name;
        int intervals;
        int timeSteps;
    } grids[] = {{"a = 0.5", 64, 64}, {"a = 0.8", 128, 80}, {"a = 1", 128, 64}};
    for (const auto &grid : grids)
        for (double kappa : {0.125, 0.25, 0.3, 0.45})
            QTest::addRow("%s, kappa0 = %g", grid.name, kappa) << kappa << grid.intervals << grid.timeSteps;
}

} // namespace

class TestLeapfrogModes : public QObject
{
    Q_OBJECT

private slots:
    // The readout's group speed against the physical packet of a whole
    // periodic run: its energy centre, followed level by level round the
    // domain, has moved c t. At a = 1 the run is exact and all of it moves
    // at 1 (the principal root would say 0 at kappa0 = 0.25, -1 past it).
    // The centre moves at the mean group speed of the packet's energy, which
    // the Gauss envelope exp(-x^2) spreads over theta0 +- dx (its energy
    // spectrum has standard deviation 1 in k): the mean stays within half
    // the group speed's change across that band, so that is the tolerance
    // (0.18 at a = 0.5, kappa0 = 0.25, where c_g changes sign and the packet
    // spreads both ways; 0 at a = 1), with 1e-3 for the sampled centre.
    void groupSpeedIsThePacketsSpeed_data() { courantTable(); }
    void groupSpeedIsThePacketsSpeed()
    {
        QFETCH(double, waveNumber);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        const advection::GridParameters grid = advection::makeGrid(intervals, timeSteps);
        const double a = grid.getAlpha();
        const double dx = grid.getDx();
        const std::vector<double> start = advection::sampleExactSolution(advection::wavePacket(waveNumber, dx),
                                                                         intervals + 1, dx, 0.0, Boundary::Periodic);
        const std::vector<std::vector<double>> levels = levelsOf(grid, start);
        QVERIFY(levels.size() > 2);
        const std::vector<Complex> roots = physicalRoots(intervals, a);
        double moved = 0.0;
        double centre = circularCentre(physicalPart(levels[0], levels[1], roots));
        for (std::size_t n = 1; n + 1 < levels.size(); ++n) {
            const double next = circularCentre(physicalPart(levels[n], levels[n + 1], roots));
            moved += std::remainder(next - centre, 10.0);
            centre = next;
        }
        const double time = static_cast<double>(levels.size() - 2) * grid.getDt();
        const double measured = moved / time;

        const double speed = advection::groupSpeed(Scheme::LeapFrog, waveNumber, a);
        const double theta = 2.0 * pi * waveNumber;
        const double tolerance =
            0.5 * std::abs(groupSpeedOfRoot(theta + dx, a) - groupSpeedOfRoot(theta - dx, a)) + 1e-3;
        QVERIFY2(std::abs(measured - speed) <= tolerance,
                 qPrintable(QStringLiteral("run %1, readout %2, tolerance %3")
                                .arg(measured, 0, 'f', 4)
                                .arg(speed, 0, 'f', 4)
                                .arg(tolerance, 0, 'f', 4)));
        if (a == 1.0)
            QVERIFY(std::abs(speed - 1.0) < 1e-9);
    }

    // The dispersion curve against the run's own Fourier mode: a run from
    // the single mode cos(theta j), theta = 2 pi kappa on 40 intervals (every
    // kappa of the table is a bin there), its physical part after all its
    // steps turned by Re omega each step, the curve's value times pi a. At a = 1 the
    // run is exact and its mode turns by n theta (the principal root would
    // turn by n (pi - theta) past kappa = 0.25); its computational part is
    // then nothing.
    void curveIsTheRunsMode_data() { courantTable(); }
    void curveIsTheRunsMode()
    {
        QFETCH(double, waveNumber);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        constexpr int distinct = 40;
        const int k = static_cast<int>(std::lround(waveNumber * distinct));
        // The Courant number of the table's grid, on 40 intervals.
        const int steps = timeSteps * distinct / intervals;
        const advection::GridParameters grid(distinct + 1, steps, 10.0, 5.0);
        const double a = grid.getAlpha();
        std::vector<double> start(distinct + 1);
        for (int j = 0; j <= distinct; ++j)
            start[j] = std::cos(2.0 * pi * k * j / distinct);
        const std::vector<std::vector<double>> levels = levelsOf(grid, start);
        QVERIFY(levels.size() > 2);
        const std::vector<Complex> roots = physicalRoots(distinct, a);
        const std::size_t n = levels.size() - 2;
        const double curve = advection::numericalFrequency(Scheme::LeapFrog, waveNumber, a).real();
        // Step by step: over all n steps the two roots' turns can agree mod
        // 2 pi (at a = 1, kappa = 0.3: 20 (pi - theta) = 20 theta - 4 pi).
        Complex part = physicalPart(levels[0], levels[1], roots)[k];
        for (std::size_t m = 1; m <= n; ++m) {
            const Complex next = physicalPart(levels[m], levels[m + 1], roots)[k];
            const double turned = std::arg(next / part);
            QVERIFY2(std::abs(std::remainder(turned - curve, 2.0 * pi)) < 1e-9,
                     qPrintable(QStringLiteral("step %1: run %2, curve %3").arg(m).arg(turned).arg(curve)));
            part = next;
        }
        if (a == 1.0) {
            const Complex whole = modes(levels[n], distinct)[k] / modes(levels[0], distinct)[k];
            QVERIFY(std::abs(whole - std::polar(1.0, n * 2.0 * pi * waveNumber)) < 1e-9);
            QVERIFY(std::abs(curve - 2.0 * pi * waveNumber) < 1e-12);
        }
    }
};

QTEST_APPLESS_MAIN(TestLeapfrogModes)
#include "tst_leapfrog_modes.moc"
