// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core of the advection workbench, without any window.
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

#include "dispersion_analysis.h"
#include "grid_parameters.h"
#include "initial_profile.h"
#include "scheme_table.h"
#include "scheme_run.h"
#include "schemes.h"
#include "spectrum.h"

using advection::Pulse;
using advection::Scheme;

// addColumn and QFETCH pass each value through Qt's meta-type system, so the types used as columns
// are declared here, at namespace scope and before the first test that names them.
Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Written out to full double precision, because some checks below allow an error of only 1e-12.
constexpr double pi = 3.141592653589793;

// Samples the pulse over the whole length of 10, both ends included: 16 intervals give 17 points
// 0.625 apart, the last at x = 10. `intervals` must be positive, since it divides the length.
std::vector<double> sampled(Pulse pulse, int intervals)
{
    return advection::samplePulse(pulse, intervals + 1, 10.0 / intervals);
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
// which fills the table first; the test then runs once per row. Renaming one of a pair without the
// other cuts the test off from its rows.
class TestAdvectionCore : public QObject
{
    Q_OBJECT

private slots:
    void gridDerivesStepsAndCourantNumber_data()
    {
        // The grid spans a length of 10 and a time of 5, so dx = 10 / intervals, dt = 5 / steps
        // and alpha = dt / dx. The start-up row gives 10 / 16 = 0.625, 5 / 10 = 0.5 and 0.5 /
        // 0.625 = 0.8.
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("alpha");
        QTest::newRow("16 intervals, 10 steps (start-up)") << 16 << 10 << 0.625 << 0.5 << 0.8;
        QTest::newRow("32 intervals, 16 steps") << 32 << 16 << 0.3125 << 0.3125 << 1.0;
        QTest::newRow("64 intervals, 50 steps") << 64 << 50 << 0.15625 << 0.1 << 0.64;
        QTest::newRow("128 intervals, 10 steps") << 128 << 10 << 0.078125 << 0.5 << 6.4;
        QTest::newRow("128 intervals, 100 steps") << 128 << 100 << 0.078125 << 0.05 << 0.64;
        // The coarsest grid, with its two boundary points and nothing between them: alpha is 0.5 /
        // 10 = 0.05.
        QTest::newRow("1 interval, 10 steps") << 1 << 10 << 10.0 << 0.5 << 0.05;
    }
    void gridDerivesStepsAndCourantNumber()
    {
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(double, dx);
        QFETCH(double, dt);
        QFETCH(double, alpha);
        // The constructor takes the number of points, not intervals, hence the + 1. QCOMPARE lets
        // doubles differ by a relative rounding error, so quotients such as 0.1 / 0.15625 need not
        // match to the last bit.
        const advection::GridParameters grid(intervals + 1, steps, 10.0, 5.0);
        QCOMPARE(grid.getNX(), intervals + 1);
        QCOMPARE(grid.getDx(), dx);
        QCOMPARE(grid.getDt(), dt);
        QCOMPARE(grid.getAlpha(), alpha);
    }

    // Which grid points a pulse sets to 1, and where its edges fall.
    void pulseEdges_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        // Both columns are point indices and both are inclusive; every point outside them must be
        // 0.
        QTest::addColumn<int>("firstOne");
        QTest::addColumn<int>("lastOne");
        // x = 1.25 and 3.75 are grid points on the edges and stay 0 (strict <).
        QTest::newRow("rectangle, 16 intervals") << Pulse::Rectangle << 16 << 3 << 5;   // x = 1.875 ... 3.125
        // Here dx = 0.3125, so points 4 and 12 lie exactly on the edges 1.25 and 3.75 and are left
        // out. With a power of two as the number of intervals, dx and these positions are exact in
        // binary, so rounding cannot push a point over an edge.
        QTest::newRow("rectangle, 32 intervals") << Pulse::Rectangle << 32 << 5 << 11;  // x = 1.5625 ... 3.4375
        QTest::newRow("rectangle, 128 intervals") << Pulse::Rectangle << 128 << 17 << 47;
        // The step includes its edge, unlike the rectangle: point 4 lies at x = 4 * 0.625 = 2.5
        // and is already 1.
        QTest::newRow("step, 16 intervals") << Pulse::Step << 16 << 4 << 16;            // x = 2.5 ... 10
        QTest::newRow("step, 64 intervals") << Pulse::Step << 64 << 16 << 64;
    }
    void pulseEdges()
    {
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, firstOne);
        QFETCH(int, lastOne);
        const std::vector<double> values = sampled(pulse, intervals);
        QCOMPARE(int(values.size()), intervals + 1);
        // Checks the zeros as well as the ones, so a pulse that is too wide fails just as one that
        // is too narrow does. Against 0.0, QCOMPARE accepts no rounding error.
        for (int i = 0; i <= intervals; ++i)
            QCOMPARE(values[i], (i >= firstOne && i <= lastOne) ? 1.0 : 0.0);
    }

    void pulseValues_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("gauss at its centre") << Pulse::Gauss << 2.5 << 1.0;
        // The Gauss pulse is exp(-(x - 2.5)^2): 2.5 to the left of the centre gives exp(-6.25),
        // and 7.5 to the right gives exp(-56.25).
        QTest::newRow("gauss at the left end") << Pulse::Gauss << 0.0 << std::exp(-6.25);
        QTest::newRow("gauss at the right end") << Pulse::Gauss << 10.0 << std::exp(-56.25);
        QTest::newRow("super-gauss at its centre") << Pulse::SuperGauss << 2.5 << 1.0;
        QTest::newRow("super-gauss one unit off") << Pulse::SuperGauss << 3.5 << std::exp(-1.0);
        // Half a unit off, 0.5^8 = 1/256: the exponent 4 would give exp(-1/16) = 0.9394.
        QTest::newRow("super-gauss half a unit off") << Pulse::SuperGauss << 3.0 << std::exp(-1.0 / 256.0);
        // exp(-2.5^8) = exp(-1526) underflows.
        QTest::newRow("super-gauss at the left end") << Pulse::SuperGauss << 0.0 << 0.0;
        QTest::newRow("rectangle on its left edge") << Pulse::Rectangle << 1.25 << 0.0;
        QTest::newRow("rectangle on its right edge") << Pulse::Rectangle << 3.75 << 0.0;
        // This row and the next pin the jump from both sides: 0 just below 2.5, and 1 at 2.5
        // itself.
        QTest::newRow("step just left of 2.5") << Pulse::Step << 2.4999 << 0.0;
        QTest::newRow("step at 2.5") << Pulse::Step << 2.5 << 1.0;
        QTest::newRow("step at 10") << Pulse::Step << 10.0 << 1.0;
        // A value outside the four pulses must give 0. It is asked for at x = 2.5, where each of
        // the four is 1, so falling through to one of them would show.
        QTest::newRow("unknown form") << static_cast<Pulse>(7) << 2.5 << 0.0;
    }
    void pulseValues()
    {
        QFETCH(Pulse, pulse);
        QFETCH(double, x);
        QFETCH(double, expected);
        // The comparison is relative, so it still means something for exp(-56.25), about 4e-25,
        // where a fixed tolerance would accept 0 as well.
        QCOMPARE(advection::pulseValue(pulse, x), expected);
        if (pulse == Pulse::Gauss && x == 10.0)
            QVERIFY(advection::pulseValue(pulse, x) > 0.0); // tiny, but not zero
    }

    void oneStepOfEachScheme_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<std::vector<double>>("current");
        QTest::addColumn<std::vector<double>>("expected");
        // The squares 0, 1, 4, 9 have unequal slopes, so the three schemes give different results
        // at a = 0.5. At the point holding 4, upwind gives 4 - 0.5 * 3 = 2.5, lax-friedrichs 5 -
        // 0.25 * 8 = 3, and lax-wendroff 4 - 2 + 0.125 * 2 = 2.25.
        const std::vector<double> ramp{0.0, 1.0, 4.0, 9.0};
        // u_i - a (u_i - u_{i-1})
        QTest::newRow("upwind, a = 0.5") << Scheme::Upwind << 0.5 << ramp
                                         << std::vector<double>{0.0, 0.5, 2.5, 9.0};
        // (u_{i+1} + u_{i-1})/2 - a/2 (u_{i+1} - u_{i-1})
        QTest::newRow("lax-friedrichs, a = 0.5") << Scheme::Lax << 0.5 << ramp
                                                 << std::vector<double>{0.0, 1.0, 3.0, 9.0};
        // u_i - a/2 (u_{i+1} - u_{i-1}) + a^2/2 (u_{i+1} - 2u_i + u_{i-1})
        QTest::newRow("lax-wendroff, a = 0.5") << Scheme::LaxWendroff << 0.5 << ramp
                                               << std::vector<double>{0.0, 0.25, 2.25, 9.0};
        // a = 1: every scheme shifts by one point; the boundaries stay.
        QTest::newRow("upwind, a = 1") << Scheme::Upwind << 1.0 << ramp
                                       << std::vector<double>{0.0, 0.0, 1.0, 9.0};
        QTest::newRow("lax-friedrichs, a = 1") << Scheme::Lax << 1.0 << ramp
                                               << std::vector<double>{0.0, 0.0, 1.0, 9.0};
        QTest::newRow("lax-wendroff, a = 1") << Scheme::LaxWendroff << 1.0 << ramp
                                             << std::vector<double>{0.0, 0.0, 1.0, 9.0};
        // Two points are both boundary points: nothing moves.
        QTest::newRow("upwind, two points") << Scheme::Upwind << 0.5
                                            << std::vector<double>{0.25, 1.0}
                                            << std::vector<double>{0.25, 1.0};
        // The smallest grid with an inner point, which uses both boundary values: 1 - 0.25 * 4 +
        // 0.125 * 2 = 0.25.
        QTest::newRow("lax-wendroff, three points") << Scheme::LaxWendroff << 0.5
                                                    << std::vector<double>{0.0, 1.0, 4.0}
                                                    << std::vector<double>{0.0, 0.25, 4.0};
    }
    void oneStepOfEachScheme()
    {
        QFETCH(Scheme, scheme);
        QFETCH(double, alpha);
        QFETCH(std::vector<double>, current);
        QFETCH(std::vector<double>, expected);
        // The step writes into a vector the caller has already sized. The filling of -99 occurs in
        // no expected result, so a point the step leaves unwritten, a boundary point included,
        // shows up as a difference.
        std::vector<double> next(current.size(), -99.0);
        advection::advanceOneStep(scheme, alpha, current, next);
        // Vectors are compared with ==, without a tolerance. The rows allow this because their
        // Courant numbers and values are sums of powers of two, which doubles hold exactly.
        QCOMPARE(next, expected);
    }

    void spectrumOfRectangleOn16Intervals()
    {
        // Ones at x = 1.875, 2.5, 3.125: |X_j| = |1 + 2 cos(pi j / 8)|.
        const std::vector<double> amplitudes =
            advection::amplitudeSpectrum(sampled(Pulse::Rectangle, 16));
        // Of the 17 samples the last is left out, and the 16 transformed ones give 16 / 2 = 8
        // bins, from the constant one at j = 0 up to j = 7.
        QCOMPARE(int(amplitudes.size()), 8);
        for (int j = 0; j < 8; ++j)
            QVERIFY(std::abs(amplitudes[j] - std::abs(1.0 + 2.0 * std::cos(pi * j / 8.0))) < 1e-12);

        const std::vector<double> bars = advection::spectrumBarHeights(amplitudes);
        // Each bar is 1.5 times its amplitude over the largest non-constant one, here |X_1| =
        // 2.8478. The constant bar is 1.5 * 3 / 2.8478 = 1.5802 and may therefore stand above 1.5.
        // The tolerance of 5e-5 is half a unit in the last decimal given here.
        const double expected[] = {1.5802, 1.5, 1.2716, 0.9299, 0.5267, 0.1236, 0.2182, 0.4465};
        QCOMPARE(int(bars.size()), 8);
        for (int j = 0; j < 8; ++j)
            QVERIFY2(std::abs(bars[j] - expected[j]) < 5e-5, qPrintable(QString::number(j)));
    }

    // The strongest non-constant mode always reaches exactly 1.5.
    void largestNonConstantBarIsOneAndAHalf_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        const struct { const char *name; Pulse pulse; } pulses[] = {
            {"gauss", Pulse::Gauss}, {"super-gauss", Pulse::SuperGauss},
            {"rectangle", Pulse::Rectangle}, {"step", Pulse::Step}};
        // Starts at 4 intervals because that is the smallest power of two with a non-constant bin:
        // 4 / 2 = 2 bins, j = 0 and j = 1.
        for (const auto &p : pulses)
            for (int intervals : {4, 8, 16, 32, 64, 128})
                QTest::addRow("%s, %d intervals", p.name, intervals) << p.pulse << intervals;
    }
    void largestNonConstantBarIsOneAndAHalf()
    {
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        const std::vector<double> bars =
            advection::spectrumBarHeights(advection::amplitudeSpectrum(sampled(pulse, intervals)));
        QCOMPARE(int(bars.size()), intervals / 2);
        // The search skips bar 0, since the constant bar takes no part in the scaling and can be
        // the tallest of all.
        QCOMPARE(*std::max_element(bars.begin() + 1, bars.end()), 1.5);
    }

    void stepOn16IntervalsHasATallConstantBar()
    {
        // Twelve ones among the 16 transformed samples (x = 10 is left out).
        const std::vector<double> amplitudes =
            advection::amplitudeSpectrum(sampled(Pulse::Step, 16));
        // The constant bin is the plain sum of the transformed samples: points 4 to 15 are 1,
        // which makes 12.
        QVERIFY(std::abs(amplitudes[0] - 12.0) < 1e-12);
        const std::vector<double> bars = advection::spectrumBarHeights(amplitudes);
        QCOMPARE(bars[1], 1.5);
        // The first non-constant amplitude is sin(pi/4) / sin(pi/16) = 3.6245, so the constant bar
        // is 1.5 * 12 / 3.6245 = 4.966.
        QVERIFY(std::abs(bars[0] - 4.97) < 0.005);
    }

    // Without a non-constant bin there is no maximum to compare with: every bar is 0.
    void spectrumWithoutAMaximum_data()
    {
        QTest::addColumn<std::vector<double>>("samples");
        QTest::addColumn<int>("bars");
        // The number of bars is half the number of intervals, rounded down: 1 interval gives none,
        // and 2 intervals give the constant bar alone.
        QTest::newRow("2 points (1 interval)") << std::vector<double>{0.25, 1.0} << 0;
        QTest::newRow("3 points (2 intervals)") << std::vector<double>{0.0, 1.0, 0.0} << 1;
        // Here there are non-constant bins, but a constant has no part in them, so their maximum
        // offers nothing to scale by. The constant bar must be 0 too, although its own amplitude
        // is 8.
        QTest::newRow("a constant on 8 intervals") << std::vector<double>(9, 1.0) << 4;
        QTest::newRow("one point") << std::vector<double>{1.0} << 0;
        // With no samples there is no last one to leave out; in unsigned arithmetic, size() - 1
        // would wrap round to a huge number.
        QTest::newRow("no point") << std::vector<double>{} << 0;
    }
    void spectrumWithoutAMaximum()
    {
        QFETCH(std::vector<double>, samples);
        QFETCH(int, bars);
        const std::vector<double> heights =
            advection::spectrumBarHeights(advection::amplitudeSpectrum(samples));
        QCOMPARE(int(heights.size()), bars);
        for (double height : heights)
            QCOMPARE(height, 0.0);
    }

    // Hands amplitudes straight to the scaling to reach maxima that are zero, not a number or
    // infinite. In each case all bars must be 0, the constant one included, even though its
    // amplitude of 3 is an ordinary number.
    void barHeightsOfDegenerateAmplitudes()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The NaN stands before a finite amplitude on purpose: comparisons with NaN are false, so
        // what a plain search for the maximum returns depends on where the NaN stands.
        for (const std::vector<double> &amplitudes :
             {std::vector<double>{3.0, 0.0, 0.0}, std::vector<double>{3.0, nan, 1.0},
              std::vector<double>{3.0, inf, 1.0}}) {
            const std::vector<double> heights = advection::spectrumBarHeights(amplitudes);
            QCOMPARE(heights, std::vector<double>(3, 0.0));
        }
    }

    // Phase error arg G / (pi a) and damping -ln|G| at a = 0.8 (16 intervals, 10 steps).
    void frequencyAtCourantNumberFourFifths_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<double>("kappa");
        // Exact transport would give 2 * kappa in this column, so at kappa = 0.25 a value above
        // 0.5 runs ahead and one below it lags.
        QTest::addColumn<double>("dispersion");
        QTest::addColumn<double>("dissipation");
        // Upwind has G = 1 - a + a e^{i theta} with theta = 2 pi kappa. At kappa = 0.25 this is
        // 0.2 + 0.8i, so the phase is atan(4) / (0.8 pi) = 0.5275 and the damping -ln(sqrt(0.68))
        // = 0.1928.
        QTest::newRow("upwind, kappa 0.25") << Scheme::Upwind << 0.25 << 0.5275 << 0.1928;
        QTest::newRow("lax-friedrichs, kappa 0.25") << Scheme::Lax << 0.25 << 0.625 << 0.2231;
        QTest::newRow("lax-wendroff, kappa 0.25") << Scheme::LaxWendroff << 0.25 << 0.4568 << 0.1309;
        QTest::newRow("upwind, kappa 0.5") << Scheme::Upwind << 0.5 << 1.25 << 0.5108;
        QTest::newRow("lax-friedrichs, kappa 0.5") << Scheme::Lax << 0.5 << 1.25 << 0.0;
        // G is real and negative here, 1 - 2 * 0.64 = -0.28: the phase is pi, giving 1 / 0.8 =
        // 1.25, and the damping is -ln(0.28) = 1.2730.
        QTest::newRow("lax-wendroff, kappa 0.5") << Scheme::LaxWendroff << 0.5 << 1.25 << 1.2730;
        QTest::newRow("upwind, kappa 0") << Scheme::Upwind << 0.0 << 0.0 << 0.0;
        QTest::newRow("lax-friedrichs, kappa 0") << Scheme::Lax << 0.0 << 0.0 << 0.0;
        QTest::newRow("lax-wendroff, kappa 0") << Scheme::LaxWendroff << 0.0 << 0.0 << 0.0;
        // Nonlinear: no amplification factor, so neither part has a value.
        const double none = std::nan("");
        QTest::newRow("high resolution, kappa 0.25") << Scheme::HighResolution << 0.25 << none << none;
        QTest::newRow("high resolution, kappa 0") << Scheme::HighResolution << 0.0 << none << none;
    }
    void frequencyAtCourantNumberFourFifths()
    {
        QFETCH(Scheme, scheme);
        QFETCH(double, kappa);
        QFETCH(double, dispersion);
        QFETCH(double, dissipation);
        const double a = 0.8;
        // The real part carries the phase arg G, and the imaginary part the damping -ln|G|,
        // positive when the wave decays.
        const std::complex<double> omega = advection::numericalFrequency(scheme, kappa, a);
        // NaN needs a branch of its own, because a difference with NaN is never below a tolerance.
        // Both parts must be NaN, and the numeric checks are then skipped.
        if (std::isnan(dispersion)) {
            QVERIFY2(std::isnan(omega.real()), qPrintable(QString::number(omega.real(), 'g', 10)));
            QVERIFY2(std::isnan(omega.imag()), qPrintable(QString::number(omega.imag(), 'g', 10)));
            return;
        }
        QVERIFY2(std::abs(omega.real() / (pi * a) - dispersion) < 5e-5,
                 qPrintable(QString::number(omega.real() / (pi * a), 'g', 10)));
        QVERIFY2(std::abs(omega.imag() - dissipation) < 5e-5,
                 qPrintable(QString::number(omega.imag(), 'g', 10)));
        // At kappa = 0.5 the phase stays just below pi, never -pi.
        if (kappa == 0.5)
            QVERIFY(omega.real() > 0.0);
    }

    // a = 1 makes every scheme the exact shift: G = e^{i theta}.
    void unitCourantNumberIsExactTransport_data()
    {
        // Only schemes with an amplification factor belong here.
        // unitCourantNumberRunShiftsTheRectangle takes its rows from this function too, so a row
        // added here must also hold for that whole run.
        QTest::addColumn<Scheme>("scheme");
        QTest::newRow("upwind") << Scheme::Upwind;
        QTest::newRow("lax-friedrichs") << Scheme::Lax;
        QTest::newRow("lax-wendroff") << Scheme::LaxWendroff;
    }
    void unitCourantNumberIsExactTransport()
    {
        QFETCH(Scheme, scheme);
        // Covers kappa from 0 to 0.5 in steps of 1/32, which doubles hold exactly. The phase must
        // equal 2 pi kappa; at k = 16, where G = -1, it has to come out as +pi, since -pi would
        // miss by 2.
        for (int k = 0; k <= 16; ++k) {
            const double kappa = k / 32.0;
            const std::complex<double> omega = advection::numericalFrequency(scheme, kappa, 1.0);
            QVERIFY2(std::abs(omega.real() / pi - 2.0 * kappa) < 1e-12, qPrintable(QString::number(k)));
            QVERIFY2(std::abs(omega.imag()) < 1e-12, qPrintable(QString::number(k)));
        }
    }

    // The run goes on while t < 5 + dt/1000: NT steps of dt reach 5 only up
    // to rounding, and one more step is let through.
    void runIsOverPastFivePlusAThousandthStep_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("dt");
        QTest::addColumn<bool>("over");
        QTest::newRow("start") << 0.0 << 0.5 << false;
        QTest::newRow("exactly 5") << 5.0 << 0.5 << false;
        QTest::newRow("5 plus rounding") << 5.000000000000001 << 0.05 << false;
        // With dt = 0.5 the limit is 5 + 0.0005. The comparison is strict, so a time equal to the
        // limit already ends the run.
        QTest::newRow("5 + dt/1000 itself") << 5.0005 << 0.5 << true;
        QTest::newRow("5 + dt, after the last step") << 5.5 << 0.5 << true;
        // A NaN time must end the run. The condition for going on, t < limit, is false for NaN;
        // turned round into "over when t >= limit", it would let the run go on forever.
        QTest::newRow("not a number") << std::nan("") << 0.5 << true;
    }
    void runIsOverPastFivePlusAThousandthStep()
    {
        QFETCH(double, time);
        QFETCH(double, dt);
        QFETCH(bool, over);
        QCOMPARE(advection::runIsOver(time, dt), over);
    }

    void bandIsMinusTenToTen_data()
    {
        QTest::addColumn<std::vector<double>>("solution");
        QTest::addColumn<bool>("left");
        QTest::newRow("inside") << std::vector<double>{0.0, 1.0, -1.0} << false;
        // The band includes its edges, so 10 and -10 are still inside; the next row uses the
        // nearest double above 10.
        QTest::newRow("on both edges") << std::vector<double>{10.0, -10.0} << false;
        QTest::newRow("just above") << std::vector<double>{0.0, 10.000000000000002} << true;
        QTest::newRow("below, first point") << std::vector<double>{-10.5, 0.0, 0.0} << true;
        // With no values there is none outside the band, so the answer is false.
        QTest::newRow("no values") << std::vector<double>{} << false;
    }
    void bandIsMinusTenToTen()
    {
        QFETCH(std::vector<double>, solution);
        QFETCH(bool, left);
        QCOMPARE(advection::leftTheBand(solution), left);
    }

    // Whole runs: a complete run makes NT + 1 steps and ends near 5 + dt; an
    // unstable one stops at the step that leaves the band.
    void wholeRun_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("leavesBand");
        // Ten steps of 0.5 reach t = 5, still below the limit of 5.0005, so an eleventh step is
        // made and the run ends at 5.5.
        QTest::newRow("upwind, gauss, 16 intervals, 10 steps") << Scheme::Upwind << Pulse::Gauss << 16 << 10 << 11 << false;
        QTest::newRow("lax-friedrichs, step, 64 intervals, 100 steps") << Scheme::Lax << Pulse::Step << 64 << 100 << 101 << false;
        QTest::newRow("lax-wendroff, rectangle, 128 intervals, 100 steps") << Scheme::LaxWendroff << Pulse::Rectangle << 128 << 100 << 101 << false;
        // a = 6.4: the smooth pulse grows slowly at first (largest value 1.17,
        // 1.39, 1.70, 2.12), then the short waves take over: 14.6 at step 5.
        QTest::newRow("upwind, gauss, 128 intervals, 10 steps (a = 6.4)") << Scheme::Upwind << Pulse::Gauss << 128 << 10 << 5 << true;
        // (1 - a^2) = -39.96 at the rectangle's ones: out at the first step.
        QTest::newRow("lax-wendroff, rectangle, 128 intervals, 10 steps (a = 6.4)") << Scheme::LaxWendroff << Pulse::Rectangle << 128 << 10 << 1 << true;
        // Both points are boundary points and keep their values, yet the run still makes all of
        // its 11 steps.
        QTest::newRow("upwind, gauss, 1 interval (nothing moves)") << Scheme::Upwind << Pulse::Gauss << 1 << 10 << 11 << false;
    }
    void wholeRun()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(int, steps);
        QFETCH(bool, leavesBand);
        QList<double> times;
        std::vector<double> observed;
        const advection::RunResult run = advection::runScheme(
            scheme, pulse, intervals, timeSteps, [&](double time, const std::vector<double> &solution) {
                times.append(time);
                // Keeps a copy of the latest level only, so after the run it holds what the last
                // call was given.
                observed = solution;
            });
        QCOMPARE(run.steps, steps);
        // QCOMPARE returns from the test when it fails, so further down the optional is read only
        // when it holds a time.
        QCOMPARE(run.leftBandAt.has_value(), leavesBand);
        QCOMPARE(int(run.solution.size()), intervals + 1);
        // A run that leaves the band returns the very level that left it, not the last one inside.
        QCOMPARE(advection::leftTheBand(run.solution), leavesBand);
        // The observer saw every step, the last one with the final level.
        QCOMPARE(times.size(), steps);
        QCOMPARE(observed, run.solution);
        QCOMPARE(times.last(), run.finalTime);
        const double dt = 5.0 / timeSteps;
        // Holds for complete and stopped runs alike: the unstable upwind row stops after 5 steps
        // of 0.5, at t = 2.5.
        QVERIFY(std::abs(run.finalTime - steps * dt) < 1e-12);
        if (leavesBand)
            QCOMPARE(*run.leftBandAt, run.finalTime);
        else
            QVERIFY(std::abs(run.finalTime - (5.0 + dt)) < 1e-12);
        // The boundary values never change.
        const std::vector<double> start = sampled(pulse, intervals);
        QCOMPARE(run.solution.front(), start.front());
        QCOMPARE(run.solution.back(), start.back());
    }

    // a = 1 (32 intervals, 16 steps): every scheme is the exact shift by one
    // point, and 17 steps carry the rectangle's ones from points 5 ... 11 to
    // points 22 ... 28.
    void unitCourantNumberRunShiftsTheRectangle_data() { unitCourantNumberIsExactTransport_data(); }
    void unitCourantNumberRunShiftsTheRectangle()
    {
        QFETCH(Scheme, scheme);
        // Courant number 1 follows from dt = 5 / 16 and dx = 10 / 32, both 0.3125. The ones end at
        // point 28, short of the fixed boundary at point 32, so the boundary does not disturb the
        // shift.
        const advection::RunResult run = advection::runScheme(scheme, Pulse::Rectangle, 32, 16);
        QCOMPARE(run.steps, 17);
        for (int i = 0; i <= 32; ++i)
            QCOMPARE(run.solution[i], (i >= 22 && i <= 28) ? 1.0 : 0.0);
    }

    // Any step function runs: one that doubles every value leaves the band
    // with the step pulse (height 1) at the fourth step, 16 > 10 after 8.
    void runTakesAnyStepFunction()
    {
        int calls = 0;
        // Unlike the schemes above, this function also doubles the boundary points, so the last
        // point takes part in the growth. The QCOMPARE inside it returns only from the lambda: a
        // wrong Courant number is recorded as a failure, but the run itself goes on.
        const advection::StepFunction doubling = [&calls](double courantNumber, const std::vector<double> &current,
                                                          std::vector<double> &next) {
            ++calls;
            QCOMPARE(courantNumber, 0.8);
            for (std::size_t i = 0; i < current.size(); ++i)
                next[i] = 2.0 * current[i];
        };
        const advection::RunResult run = advection::runScheme(doubling, Pulse::Step, 16, 10);
        // The heights go 2, 4, 8, 16, and 8 is still inside the band, so the fourth call is the
        // last. Four steps of 0.5 put the exit at t = 2.
        QCOMPARE(calls, 4);
        QCOMPARE(run.steps, 4);
        QVERIFY(run.leftBandAt.has_value());
        QCOMPARE(*run.leftBandAt, 2.0);
        QCOMPARE(run.solution.back(), 16.0);
    }

    // Takes its schemes from the table, so a linear scheme added there is covered as well. Upwind
    // at kappa = 0.25 has G = -0.6 + 1.6i and |G| = 1.709, a damping of -0.536. The ends are left
    // out: G = 1 at kappa = 0, and lax-friedrichs has |G| = 1 at kappa = 0.5 whatever a is.
    void unstableCourantNumberAmplifies()
    {
        // a = 1.6 past a linear scheme's limit: |G| > 1 at the sampled wave
        // numbers, so the damping is negative.
        for (const advection::SchemeFacts &row : advection::schemeTable)
            if (row.linear && !advection::withinLimit(row.scheme, 1.6))
                for (double kappa : {0.125, 0.25, 0.375})
                    QVERIFY2(advection::numericalFrequency(row.scheme, kappa, 1.6).imag() < 0.0, row.word);
    }
};

// Creates no application object, as nothing here needs an event loop or a window. The .moc include
// after it is required because a class with Q_OBJECT is defined in this source file rather than in
// a header.
QTEST_APPLESS_MAIN(TestAdvectionCore)
#include "tst_advection_core.moc"
