// SPDX-License-Identifier: GPL-3.0-or-later
// The high-resolution scheme (flux limiters, total variation) and the exact
// solution with its L1 error, without any window.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "exact_solution.h"
#include "flux_limiter.h"
#include "grid_parameters.h"
#include "initial_profile.h"
#include "limiter_cases.h"
#include "scheme_run.h"
#include "schemes.h"

using advection::Limiter;
using advection::Pulse;
using advection::Scheme;

Q_DECLARE_METATYPE(Limiter)
Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

using advection::domainLength;
constexpr double infinity = std::numeric_limits<double>::infinity();

using Step = advection::StepFunction;

// Every state a run reaches, one per step, and whether it left the band.
struct Run {
    std::vector<std::vector<double>> states;
    bool leftBand = false;
    double spatialStep = 0.0;
    std::vector<double> times; // t after each step, summed as the window sums it
};

// The run as the window makes it (the core's whole run: NT + 1 steps,
// stopping after the step whose values leave -10 ... 10), every state kept.
Run runLikeTheWindow(Pulse pulse, int intervals, int steps, const Step &step)
{
    Run run;
    run.spatialStep = advection::makeGrid(intervals, steps).getDx();
    const advection::RunResult result =
        advection::runScheme(step, pulse, intervals, steps, [&run](double t, const std::vector<double> &u) {
            run.states.push_back(u);
            run.times.push_back(t);
        });
    run.leftBand = result.leftBandAt.has_value();
    return run;
}

Step fluxLimited(Limiter limiter)
{
    return [limiter](double a, const std::vector<double> &current, std::vector<double> &next) {
        advection::advanceFluxLimitedStep(limiter, a, current, next);
    };
}

Step classic(Scheme scheme)
{
    return advection::stepOf(scheme);
}

bool allFinite(const std::vector<double> &values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

QString describe(const std::vector<double> &values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'g', 17);
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestHighResolutionCore : public QObject
{
    Q_OBJECT

private slots:
    void limiterValues_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("expected");
        // Minmod: max(0, min(1, theta)).
        QTest::newRow("minmod, theta = -1") << Limiter::Minmod << -1.0 << 0.0;
        QTest::newRow("minmod, theta = 0") << Limiter::Minmod << 0.0 << 0.0;
        QTest::newRow("minmod, theta = 0.5") << Limiter::Minmod << 0.5 << 0.5;
        QTest::newRow("minmod, theta = 3") << Limiter::Minmod << 3.0 << 1.0;
        QTest::newRow("minmod, theta = 1e6") << Limiter::Minmod << 1e6 << 1.0;
        // Superbee: max(0, min(1, 2 theta), min(2, theta)).
        QTest::newRow("superbee, theta = -1") << Limiter::Superbee << -1.0 << 0.0;
        QTest::newRow("superbee, theta = 0") << Limiter::Superbee << 0.0 << 0.0;
        QTest::newRow("superbee, theta = 0.25") << Limiter::Superbee << 0.25 << 0.5;
        QTest::newRow("superbee, theta = 0.75") << Limiter::Superbee << 0.75 << 1.0;
        QTest::newRow("superbee, theta = 1.5") << Limiter::Superbee << 1.5 << 1.5;
        QTest::newRow("superbee, theta = 1e6") << Limiter::Superbee << 1e6 << 2.0;
        // MC: max(0, min((1 + theta)/2, 2, 2 theta)).
        QTest::newRow("mc, theta = -1") << Limiter::MC << -1.0 << 0.0;
        QTest::newRow("mc, theta = 0") << Limiter::MC << 0.0 << 0.0;
        QTest::newRow("mc, theta = 0.25") << Limiter::MC << 0.25 << 0.5;
        QTest::newRow("mc, theta = 2") << Limiter::MC << 2.0 << 1.5;
        QTest::newRow("mc, theta = 1e6") << Limiter::MC << 1e6 << 2.0;
        // Van Leer: (theta + |theta|) / (1 + |theta|).
        QTest::newRow("van leer, theta = -1") << Limiter::VanLeer << -1.0 << 0.0;
        QTest::newRow("van leer, theta = -1e6") << Limiter::VanLeer << -1e6 << 0.0;
        QTest::newRow("van leer, theta = 0") << Limiter::VanLeer << 0.0 << 0.0;
        QTest::newRow("van leer, theta = 0.5") << Limiter::VanLeer << 0.5 << 2.0 / 3.0;
        QTest::newRow("van leer, theta = 1") << Limiter::VanLeer << 1.0 << 1.0;
        QTest::newRow("van leer, theta = 3") << Limiter::VanLeer << 3.0 << 1.5;
        QTest::newRow("van leer, theta = 1e6") << Limiter::VanLeer << 1e6 << 2.0 - 2.0 / 1000001.0;
        // The bounded limiters meet an infinite ratio when the local jump is
        // a denormal; each has a finite limit there (inf/inf for van Leer's formula).
        QTest::newRow("minmod, theta = +inf") << Limiter::Minmod << infinity << 1.0;
        QTest::newRow("superbee, theta = +inf") << Limiter::Superbee << infinity << 2.0;
        QTest::newRow("mc, theta = +inf") << Limiter::MC << infinity << 2.0;
        QTest::newRow("van leer, theta = +inf") << Limiter::VanLeer << infinity << 2.0;
        QTest::newRow("van leer, theta = -inf") << Limiter::VanLeer << -infinity << 0.0;
        // The linear members.
        QTest::newRow("beam-warming, theta = -1") << Limiter::BeamWarming << -1.0 << -1.0;
        QTest::newRow("beam-warming, theta = 0") << Limiter::BeamWarming << 0.0 << 0.0;
        QTest::newRow("beam-warming, theta = 3") << Limiter::BeamWarming << 3.0 << 3.0;
        QTest::newRow("fromm, theta = -1") << Limiter::Fromm << -1.0 << 0.0;
        QTest::newRow("fromm, theta = 0") << Limiter::Fromm << 0.0 << 0.5;
        QTest::newRow("fromm, theta = 3") << Limiter::Fromm << 3.0 << 2.0;
        QTest::newRow("upwind, theta = -1") << Limiter::Upwind << -1.0 << 0.0;
        QTest::newRow("upwind, theta = 3") << Limiter::Upwind << 3.0 << 0.0;
        QTest::newRow("lax-wendroff, theta = -1") << Limiter::LaxWendroff << -1.0 << 1.0;
        QTest::newRow("lax-wendroff, theta = 3") << Limiter::LaxWendroff << 3.0 << 1.0;
    }
    void limiterValues()
    {
        QFETCH(Limiter, limiter);
        QFETCH(double, theta);
        QFETCH(double, expected);
        const double phi = advection::limiterValue(limiter, theta);
        QVERIFY2(std::abs(phi - expected) <= 1e-15, qPrintable(QString::number(phi, 'g', 17)));
    }

    // The TVD region: phi = 0 for theta <= 0, 0 <= phi <= min(2 theta, 2) above.
    // The four TVD limiters and upwind stay inside it; the other linear members
    // leave it somewhere.
    void tvdLimitersStayInTheTvdRegion_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<bool>("tvd");
        QTest::newRow("minmod") << Limiter::Minmod << true;
        QTest::newRow("superbee") << Limiter::Superbee << true;
        QTest::newRow("mc") << Limiter::MC << true;
        QTest::newRow("van leer") << Limiter::VanLeer << true;
        QTest::newRow("beam-warming") << Limiter::BeamWarming << false; // phi < 0 for theta < 0
        QTest::newRow("fromm") << Limiter::Fromm << false;              // phi(0) = 1/2
        QTest::newRow("upwind") << Limiter::Upwind << true;             // first order
        QTest::newRow("lax-wendroff") << Limiter::LaxWendroff << false; // phi(0) = 1
    }
    void tvdLimitersStayInTheTvdRegion()
    {
        QFETCH(Limiter, limiter);
        QFETCH(bool, tvd);
        QCOMPARE(advection::isTotalVariationDiminishing(limiter), tvd);
        bool inside = true;
        for (int k = -400; k <= 1600; ++k) {
            const double theta = k / 100.0;
            const double phi = advection::limiterValue(limiter, theta);
            const bool here = theta <= 0.0 ? phi == 0.0
                                           : phi >= 0.0 && phi <= std::min(2.0 * theta, 2.0) + 1e-15;
            inside = inside && here;
        }
        QCOMPARE(inside, tvd);
    }

    void totalVariationOfHandPickedValues_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("expected");
        QTest::newRow("no value") << std::vector<double>{} << 0.0;
        QTest::newRow("one value") << std::vector<double>{3.0} << 0.0;
        QTest::newRow("ramp with a flat end") << std::vector<double>{0.0, 1.0, 3.0, 3.0} << 3.0;
        QTest::newRow("down and up") << std::vector<double>{2.0, 0.0, 1.0, 5.0, 5.5} << 7.5;
        // Up once and down once, whatever the grid.
        QTest::newRow("rectangle, 16 intervals")
            << advection::samplePulse(Pulse::Rectangle, 17, 0.625) << 2.0;
        QTest::newRow("gauss, 64 intervals")
            << advection::samplePulse(Pulse::Gauss, 65, 0.15625)
            << 2.0 - std::exp(-6.25) - std::exp(-56.25);
    }
    void totalVariationOfHandPickedValues()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(double, expected);
        QVERIFY(std::abs(advection::totalVariation(values) - expected) < 1e-14);
    }

    // One step at a = 0.5, so a(1 - a)/2 = 1/8, worked by hand.
    void oneFluxLimitedStep_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<std::vector<double>>("current");
        QTest::addColumn<std::vector<double>>("expected");
        QTest::addColumn<std::vector<double>>("thetas");
        QTest::addColumn<std::vector<double>>("phis");

        // Jumps -2, 1, 4, 0.5; theta at the interfaces 1/2 ... 7/2 is
        // 0 (u_{-1} = u_0), -2, 1/4, 8.
        const std::vector<double> wave{2.0, 0.0, 1.0, 5.0, 5.5};
        const std::vector<double> waveThetas{0.0, -2.0, 0.25, 8.0};
        QTest::newRow("minmod") << Limiter::Minmod << wave
                                << std::vector<double>{2.0, 1.0, 0.375, 3.0625, 5.5} << waveThetas
                                << std::vector<double>{0.0, 0.0, 0.25, 1.0};
        QTest::newRow("superbee") << Limiter::Superbee << wave
                                  << std::vector<double>{2.0, 1.0, 0.25, 3.125, 5.5} << waveThetas
                                  << std::vector<double>{0.0, 0.0, 0.5, 2.0};
        QTest::newRow("mc") << Limiter::MC << wave
                            << std::vector<double>{2.0, 1.0, 0.25, 3.125, 5.5} << waveThetas
                            << std::vector<double>{0.0, 0.0, 0.5, 2.0};
        // phi(1/4) = 0.4, phi(8) = 16/9.
        QTest::newRow("van leer") << Limiter::VanLeer << wave
                                  << std::vector<double>{2.0, 1.0, 0.3, 3.0 - 0.125 * (8.0 / 9.0 - 1.6), 5.5}
                                  << waveThetas << std::vector<double>{0.0, 0.0, 0.4, 16.0 / 9.0};
        // Without a zero jump this is Beam-Warming's
        // u_i - a (u_i - u_{i-1}) - a(1 - a)/2 (u_i - 2u_{i-1} + u_{i-2}).
        QTest::newRow("beam-warming") << Limiter::BeamWarming << wave
                                      << std::vector<double>{2.0, 1.25, 0.125, 2.625, 5.5} << waveThetas
                                      << std::vector<double>{0.0, -2.0, 0.25, 8.0};
        QTest::newRow("fromm") << Limiter::Fromm << wave
                               << std::vector<double>{2.0, 0.9375, 0.125, 3.03125, 5.5} << waveThetas
                               << std::vector<double>{0.5, -0.5, 0.625, 4.5};
        QTest::newRow("upwind (phi = 0)") << Limiter::Upwind << wave
                                          << std::vector<double>{2.0, 1.0, 0.5, 3.0, 5.5} << waveThetas
                                          << std::vector<double>{0.0, 0.0, 0.0, 0.0};
        QTest::newRow("lax-wendroff (phi = 1)")
            << Limiter::LaxWendroff << wave << std::vector<double>{2.0, 0.625, 0.125, 3.4375, 5.5}
            << waveThetas << std::vector<double>{1.0, 1.0, 1.0, 1.0};

        // Jumps 1, 2, 0: the last interface has no ratio and no correction,
        // so it adds no point to the diagram.
        const std::vector<double> flatEnd{0.0, 1.0, 3.0, 3.0};
        QTest::newRow("minmod, flat right end") << Limiter::Minmod << flatEnd
                                                << std::vector<double>{0.0, 0.375, 2.125, 3.0}
                                                << std::vector<double>{0.0, 0.5}
                                                << std::vector<double>{0.0, 0.5};
        // Beam-Warming and Fromm keep the term there: theta * 0 stands for the
        // upstream jump 2 (Beam-Warming, 1.875 at i = 2; dropping it would give
        // 2.125) and (0 + 2)/2 for Fromm (2.0625, not 2.1875).
        QTest::newRow("beam-warming, flat right end") << Limiter::BeamWarming << flatEnd
                                                      << std::vector<double>{0.0, 0.375, 1.875, 3.0}
                                                      << std::vector<double>{0.0, 0.5}
                                                      << std::vector<double>{0.0, 0.5};
        QTest::newRow("fromm, flat right end") << Limiter::Fromm << flatEnd
                                               << std::vector<double>{0.0, 0.375, 2.0625, 3.0}
                                               << std::vector<double>{0.0, 0.5}
                                               << std::vector<double>{0.5, 0.75};
        QTest::newRow("lax-wendroff, flat right end") << Limiter::LaxWendroff << flatEnd
                                                      << std::vector<double>{0.0, 0.375, 2.25, 3.0}
                                                      << std::vector<double>{0.0, 0.5}
                                                      << std::vector<double>{1.0, 1.0};

        // Constant data: every jump is zero, nothing moves, no 0/0.
        for (const auto &l : allLimiters)
            QTest::addRow("%s, constant", l.name) << l.limiter << std::vector<double>(9, 0.7)
                                                  << std::vector<double>(9, 0.7) << std::vector<double>{}
                                                  << std::vector<double>{};
        // Two points are both boundary points: nothing moves, nothing is used.
        QTest::newRow("superbee, two points") << Limiter::Superbee << std::vector<double>{0.25, 1.0}
                                              << std::vector<double>{0.25, 1.0} << std::vector<double>{}
                                              << std::vector<double>{};
        QTest::newRow("lax-wendroff, two points") << Limiter::LaxWendroff << std::vector<double>{0.25, 1.0}
                                                  << std::vector<double>{0.25, 1.0} << std::vector<double>{}
                                                  << std::vector<double>{};
    }
    void oneFluxLimitedStep()
    {
        QFETCH(Limiter, limiter);
        QFETCH(std::vector<double>, current);
        QFETCH(std::vector<double>, expected);
        QFETCH(std::vector<double>, thetas);
        QFETCH(std::vector<double>, phis);

        std::vector<double> next(current.size(), -99.0);
        // Left over from an earlier step: the step refills the list.
        std::vector<advection::SwebyPoint> pairs{{42.0, 42.0}};
        advection::advanceFluxLimitedStep(limiter, 0.5, current, next, &pairs);
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(std::abs(next[i] - expected[i]) <= 1e-15, qPrintable(describe(next)));

        QCOMPARE(int(pairs.size()), int(thetas.size()));
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            QCOMPARE(pairs[j].theta, thetas[j]);
            QVERIFY2(std::abs(pairs[j].phi - phis[j]) <= 1e-15, qPrintable(QString::number(j)));
        }

        // Without the list the step gives the same values.
        std::vector<double> plain(current.size(), -99.0);
        advection::advanceFluxLimitedStep(limiter, 0.5, current, plain);
        QCOMPARE(plain, next);
    }

    // phi = 0 and phi = 1 run the upwind and Lax-Wendroff schemes to the last
    // bit: every state of a whole run, and the step at which it stops.
    void linearMembersAreTheClassicSchemes_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        const struct {
            const char *name;
            Limiter limiter;
        } members[] = {{"upwind", Limiter::Upwind}, {"lax-wendroff", Limiter::LaxWendroff}};
        // a = 0.8, 0.64, 0.865, 0.64, 1, and 1.33 and 6.4 (the run leaves the band).
        const int grids[][2] = {{16, 10}, {64, 50}, {64, 37}, {128, 100}, {128, 64}, {32, 12}, {128, 10}};
        for (const auto &m : members)
            for (const auto &p : pulses)
                for (const auto &g : grids)
                    QTest::addRow("%s, %s, %d intervals, %d steps", m.name, p.name, g[0], g[1])
                        << m.limiter << p.pulse << g[0] << g[1];
    }
    void linearMembersAreTheClassicSchemes()
    {
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        const Scheme scheme = limiter == Limiter::Upwind ? Scheme::Upwind : Scheme::LaxWendroff;
        const Run limited = runLikeTheWindow(pulse, intervals, steps, fluxLimited(limiter));
        const Run reference = runLikeTheWindow(pulse, intervals, steps, classic(scheme));
        QCOMPARE(limited.states.size(), reference.states.size());
        QCOMPARE(limited.leftBand, reference.leftBand);
        if (!reference.leftBand)
            QCOMPARE(int(reference.states.size()), steps + 1);
        for (std::size_t k = 0; k < reference.states.size(); ++k)
            QVERIFY2(std::memcmp(limited.states[k].data(), reference.states[k].data(),
                                 reference.states[k].size() * sizeof(double))
                         == 0,
                     qPrintable(QStringLiteral("step %1").arg(k + 1)));
    }

    // Beam-Warming and Fromm are the linear schemes on whole runs, flat
    // stretches included (the pulses are flat outside their support):
    //   Beam-Warming u_i - a D_{i-1/2} - a(1 - a)/2 (D_{i-1/2} - D_{i-3/2}),
    //   Fromm        u_i - a D_{i-1/2} - a(1 - a)/4 (D_{i+1/2} - D_{i-3/2}),
    // D_{i-1/2} = u_i - u_{i-1}, D_{-1/2} = 0.
    void unboundedLinearMembersAreTheirSchemes_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        const struct {
            const char *name;
            Limiter limiter;
        } members[] = {{"beam-warming", Limiter::BeamWarming}, {"fromm", Limiter::Fromm}};
        // a = 0.8, 0.64, 1.
        const int grids[][2] = {{16, 10}, {64, 50}, {128, 64}};
        for (const auto &m : members)
            for (const auto &p : pulses)
                for (const auto &g : grids)
                    QTest::addRow("%s, %s, %d intervals, %d steps", m.name, p.name, g[0], g[1])
                        << m.limiter << p.pulse << g[0] << g[1];
    }
    void unboundedLinearMembersAreTheirSchemes()
    {
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        const Step linear = [limiter](double a, const std::vector<double> &u, std::vector<double> &next) {
            const std::size_t n = u.size();
            const auto jump = [&u](std::size_t i) { return i == 0 ? 0.0 : u[i] - u[i - 1]; }; // D_{i-1/2}
            next = u;
            for (std::size_t i = 1; i + 1 < n; ++i) {
                const double upstream = i >= 2 ? jump(i - 1) : 0.0;
                next[i] = limiter == Limiter::BeamWarming
                              ? u[i] - a * jump(i) - 0.5 * a * (1.0 - a) * (jump(i) - upstream)
                              : u[i] - a * jump(i) - 0.25 * a * (1.0 - a) * (jump(i + 1) - upstream);
            }
        };
        const Run limited = runLikeTheWindow(pulse, intervals, steps, fluxLimited(limiter));
        const Run reference = runLikeTheWindow(pulse, intervals, steps, linear);
        QCOMPARE(limited.states.size(), reference.states.size());
        for (std::size_t k = 0; k < reference.states.size(); ++k)
            for (std::size_t i = 0; i < reference.states[k].size(); ++i)
                QVERIFY2(std::abs(limited.states[k][i] - reference.states[k][i]) < 1e-12,
                         qPrintable(QStringLiteral("step %1, point %2").arg(k + 1).arg(i)));
    }

    // Harten: with phi in the TVD region and 0 < a <= 1 every new value
    // lies between u_{i-1} and u_i, so the total variation cannot grow and no
    // new maximum or minimum appears (up to round-off).
    void tvdLimitersKeepVariationAndExtrema_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        // a = 0.8, 1, 0.64, 0.865, 0.914, 0.64, 0.08.
        const int grids[][2] = {{16, 10}, {32, 16}, {64, 50}, {64, 37}, {128, 70}, {128, 100}, {16, 100}};
        // Upwind (phi = 0) is in the TVD region too.
        std::vector<LimiterCase> tvdLimiters(std::begin(boundedTvdLimiters), std::end(boundedTvdLimiters));
        tvdLimiters.push_back({"upwind", Limiter::Upwind});
        for (const auto &l : tvdLimiters)
            for (const auto &p : pulses)
                for (const auto &g : grids)
                    QTest::addRow("%s, %s, %d intervals, %d steps", l.name, p.name, g[0], g[1])
                        << l.limiter << p.pulse << g[0] << g[1];
    }
    void tvdLimitersKeepVariationAndExtrema()
    {
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        const Run run = runLikeTheWindow(pulse, intervals, steps, fluxLimited(limiter));
        QVERIFY(!run.leftBand);
        QCOMPARE(int(run.states.size()), steps + 1);

        std::vector<double> previous =
            advection::samplePulse(pulse, intervals + 1, domainLength / intervals);
        for (std::size_t k = 0; k < run.states.size(); ++k) {
            const std::vector<double> &u = run.states[k];
            const QString where = QStringLiteral("step %1").arg(k + 1);
            QVERIFY2(advection::totalVariation(u) <= advection::totalVariation(previous) + 1e-12,
                     qPrintable(where));
            QVERIFY2(*std::max_element(u.begin(), u.end())
                         <= *std::max_element(previous.begin(), previous.end()) + 1e-12,
                     qPrintable(where));
            QVERIFY2(*std::min_element(u.begin(), u.end())
                         >= *std::min_element(previous.begin(), previous.end()) - 1e-12,
                     qPrintable(where));
            previous = u;
        }
    }

    // The rectangle's total variation is 2; the second-order linear members
    // raise it with their wiggles (values measured, a < 1).
    void secondOrderLinearMembersRaiseVariation_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("largestVariation");
        QTest::newRow("lax-wendroff, 16 intervals, 10 steps") << Limiter::LaxWendroff << 16 << 10 << 2.380631;
        QTest::newRow("lax-wendroff, 32 intervals, 20 steps") << Limiter::LaxWendroff << 32 << 20 << 2.591584;
        QTest::newRow("lax-wendroff, 64 intervals, 50 steps") << Limiter::LaxWendroff << 64 << 50 << 2.991319;
        QTest::newRow("lax-wendroff, 128 intervals, 100 steps")
            << Limiter::LaxWendroff << 128 << 100 << 3.235392;
        QTest::newRow("beam-warming, 16 intervals, 10 steps") << Limiter::BeamWarming << 16 << 10 << 3.224551;
        QTest::newRow("beam-warming, 32 intervals, 20 steps") << Limiter::BeamWarming << 32 << 20 << 3.838008;
        QTest::newRow("beam-warming, 64 intervals, 50 steps") << Limiter::BeamWarming << 64 << 50 << 3.445553;
        QTest::newRow("beam-warming, 128 intervals, 100 steps")
            << Limiter::BeamWarming << 128 << 100 << 3.730048;
    }
    void secondOrderLinearMembersRaiseVariation()
    {
        QFETCH(Limiter, limiter);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(double, largestVariation);
        const Run run = runLikeTheWindow(Pulse::Rectangle, intervals, steps, fluxLimited(limiter));
        QVERIFY(!run.leftBand);
        double largest = 0.0;
        for (const std::vector<double> &u : run.states)
            largest = std::max(largest, advection::totalVariation(u));
        QVERIFY2(largest > 2.1, qPrintable(QString::number(largest, 'g', 10)));
        QVERIFY2(std::abs(largest - largestVariation) < 1e-6, qPrintable(QString::number(largest, 'g', 10)));
    }

    // Above a = 1 the runs grow; until one leaves the band (and in the step
    // that leaves it) every value and every point of the diagram is finite.
    void nothingInfiniteAboveUnitCourantNumber_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("mustLeaveBand");
        // a = 1.07, 1.33, 6.4; at 6.4 every run leaves the band within five steps.
        const int grids[][2] = {{64, 30}, {32, 12}, {128, 10}};
        for (const auto &l : allLimiters)
            for (const auto &p : pulses)
                for (const auto &g : grids)
                    QTest::addRow("%s, %s, %d intervals, %d steps", l.name, p.name, g[0], g[1])
                        << l.limiter << p.pulse << g[0] << g[1] << (g[1] == 10);
    }
    void nothingInfiniteAboveUnitCourantNumber()
    {
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(bool, mustLeaveBand);
        std::vector<advection::SwebyPoint> pairs;
        bool pairsFinite = true;
        const Step step = [&](double a, const std::vector<double> &current, std::vector<double> &next) {
            advection::advanceFluxLimitedStep(limiter, a, current, next, &pairs);
            for (const advection::SwebyPoint &p : pairs)
                pairsFinite = pairsFinite && std::isfinite(p.theta) && std::isfinite(p.phi);
        };
        const Run run = runLikeTheWindow(pulse, intervals, steps, step);
        QVERIFY(pairsFinite);
        for (std::size_t k = 0; k < run.states.size(); ++k)
            QVERIFY2(allFinite(run.states[k]), qPrintable(QStringLiteral("step %1").arg(k + 1)));
        if (mustLeaveBand)
            QVERIFY(run.leftBand);
    }

    void exactSolutionValues_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        QTest::newRow("gauss centre carried to 5 at t = 2.5") << Pulse::Gauss << 5.0 << 2.5 << 1.0;
        QTest::newRow("gauss at the right end at t = 5") << Pulse::Gauss << 10.0 << 5.0 << std::exp(-6.25);
        // Behind the inflow front x < t the held inflow value u0(0) = e^-6.25.
        QTest::newRow("gauss behind the front") << Pulse::Gauss << 1.0 << 2.0 << std::exp(-6.25);
        QTest::newRow("gauss on the front x = t") << Pulse::Gauss << 2.0 << 2.0 << std::exp(-6.25);
        QTest::newRow("super-gauss one unit off its carried centre") << Pulse::SuperGauss << 4.5 << 1.0
                                                                     << std::exp(-1.0);
        QTest::newRow("rectangle inside at t = 1") << Pulse::Rectangle << 4.0 << 1.0 << 1.0;
        QTest::newRow("rectangle on its carried right edge") << Pulse::Rectangle << 5.0 << 1.25 << 0.0;
        QTest::newRow("rectangle left of its carried left edge") << Pulse::Rectangle << 2.0 << 1.0 << 0.0;
        QTest::newRow("step on its carried jump") << Pulse::Step << 3.5 << 1.0 << 1.0;
        QTest::newRow("step just before its carried jump") << Pulse::Step << 3.0 << 1.0 << 0.0;
        QTest::newRow("step behind the front") << Pulse::Step << 0.5 << 1.0 << 0.0;
    }
    void exactSolutionValues()
    {
        QFETCH(Pulse, pulse);
        QFETCH(double, x);
        QFETCH(double, t);
        QFETCH(double, expected);
        QCOMPARE(advection::exactSolution(pulse, x, t), expected);
    }

    void exactSolutionAtTheStartIsThePulse_data()
    {
        QTest::addColumn<Pulse>("pulse");
        for (const auto &p : pulses)
            QTest::newRow(p.name) << p.pulse;
    }
    void exactSolutionAtTheStartIsThePulse()
    {
        QFETCH(Pulse, pulse);
        for (int intervals : {16, 128}) {
            const double dx = domainLength / intervals;
            const std::vector<double> start = advection::samplePulse(pulse, intervals + 1, dx);
            QCOMPARE(advection::sampleExactSolution(pulse, intervals + 1, dx, 0.0), start);
            QCOMPARE(advection::l1Error(pulse, start, dx, 0.0), 0.0);
        }
    }

    void l1ErrorOfHandPickedStates_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<std::vector<double>>("solution");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        // The exact step at t = dx has its jump at x = 3.125 (i = 5); the
        // starting step, still at i = 4, differs in one point by 1.
        QTest::newRow("step not moved, one dx late")
            << Pulse::Step << advection::samplePulse(Pulse::Step, 17, 0.625) << 0.625 << 0.625;
        // Zero everywhere against a carried rectangle of three ones.
        QTest::newRow("zero against the rectangle at t = 1.25")
            << Pulse::Rectangle << std::vector<double>(17, 0.0) << 1.25 << 3 * 0.625;
        QTest::newRow("exact step at t = 2.5")
            << Pulse::Step << advection::sampleExactSolution(Pulse::Step, 17, 0.625, 2.5) << 2.5 << 0.0;
    }
    void l1ErrorOfHandPickedStates()
    {
        QFETCH(Pulse, pulse);
        QFETCH(std::vector<double>, solution);
        QFETCH(double, t);
        QFETCH(double, expected);
        QCOMPARE(advection::l1Error(pulse, solution, 0.625, t), expected);
    }

    // At a = 1 upwind moves every value one point on, u_i <- u_{i-1}, the exact
    // transport; only the rounding of u_i - (u_i - u_{i-1}) is left. The one
    // point that differs is the outflow end x = 10: the scheme holds u0(10)
    // there while the exact solution is u0(10 - t), so once the Gauss pulse
    // arrives its dx |u0(10) - u0(10 - t)| is in the error (6e-4 at t = 5 on
    // 32 intervals). The rectangle and the step are 0 there and their error is
    // 0 exactly: values 0 and 1 subtract without rounding.
    void upwindAtUnitCourantNumberIsExact_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        for (const auto &p : pulses)
            for (const auto &g : {std::pair{32, 16}, std::pair{64, 32}, std::pair{128, 64}})
                QTest::addRow("%s, %d intervals, %d steps", p.name, g.first, g.second)
                    << p.pulse << g.first << g.second;
    }
    void upwindAtUnitCourantNumberIsExact()
    {
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        const Run run = runLikeTheWindow(pulse, intervals, steps, fluxLimited(Limiter::Upwind));
        QCOMPARE(int(run.states.size()), steps + 1);
        for (std::size_t k = 0; k < run.states.size(); ++k) {
            const double t = run.times[k];
            const double error = advection::l1Error(pulse, run.states[k], run.spatialStep, t);
            if (pulse == Pulse::Rectangle || pulse == Pulse::Step)
                QCOMPARE(error, 0.0);
            const double outflow =
                run.spatialStep * std::abs(run.states[k].back() - advection::exactSolution(pulse, 10.0, t));
            QVERIFY2(std::abs(error - outflow) < 1e-15,
                     qPrintable(QStringLiteral("step %1: %2 - %3").arg(k + 1).arg(error).arg(outflow)));
        }
    }

    // The scheme's step takes the limiter it is given: a step of the
    // high-resolution scheme with a limiter is the flux-limited step with
    // that limiter. One step at a = 0.5 from a smooth hill, whose ratios
    // theta run from -1 to 4 (at theta = 2 minmod's phi is 1, superbee's 2),
    // tells each limiter apart from minmod. Without a limiter the scheme has
    // no step: its run is refused.
    void schemeStepTakesItsLimiter_data()
    {
        QTest::addColumn<Limiter>("limiter");
        for (const LimiterCase &limiter : allLimiters)
            if (limiter.limiter != Limiter::Minmod)
                QTest::newRow(limiter.name) << limiter.limiter;
    }
    void schemeStepTakesItsLimiter()
    {
        QFETCH(Limiter, limiter);
        const std::vector<double> current{0.0, 0.2, 0.6, 1.0, 1.2, 1.0, 0.5, 0.1, 0.0};
        std::vector<double> expected(current.size());
        advection::advanceFluxLimitedStep(limiter, 0.5, current, expected);
        std::vector<double> minmod(current.size());
        advection::advanceFluxLimitedStep(Limiter::Minmod, 0.5, current, minmod);
        QVERIFY(expected != minmod);

        std::vector<double> next(current.size(), -99.0);
        advection::advanceOneStep(Scheme::HighResolution, limiter, 0.5, current, next);
        QCOMPARE(next, expected);
        std::vector<double> fromStepOf(current.size(), -99.0);
        advection::stepOf(Scheme::HighResolution, limiter)(0.5, current, fromStepOf);
        QCOMPARE(fromStepOf, expected);

        const advection::RunResult withLimiter =
            advection::runScheme(Scheme::HighResolution, limiter, Pulse::Rectangle, 16, 10);
        QCOMPARE(withLimiter.refused, advection::Refused::Nothing);
        QCOMPARE(withLimiter.steps, 11);
        const advection::RunResult without = advection::runScheme(Scheme::HighResolution, Pulse::Rectangle, 16, 10);
        QCOMPARE(without.refused, advection::Refused::StepFunction);
        QCOMPARE(without.steps, 0);
    }
};

QTEST_APPLESS_MAIN(TestHighResolutionCore)
#include "tst_high_resolution_core.moc"
