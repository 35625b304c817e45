// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic domain in the numeric core: every scheme wraps its stencil
// across the seam x = 10 = 0, the last point repeats the first, the exact
// solution goes round, and the order study measures against it.
#include <QtTest>

#include <cmath>
#include <numeric>
#include <vector>

#include "exact_solution.h"
#include "order_study.h"
#include "scheme_table.h"
#include "scheme_run.h"
#include "schemes.h"

using advection::Boundary;
using advection::Limiter;
using advection::Pulse;
using advection::Scheme;

Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(Limiter)
Q_DECLARE_METATYPE(Boundary)

namespace {

advection::StepFunction periodicStepOf(Scheme scheme, Limiter limiter)
{
    return advection::stepOf(scheme, limiter, nullptr, Boundary::Periodic);
}

double distinctSum(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end() - 1, 0.0);
}

} // namespace

class TestPeriodicCore : public QObject
{
    Q_OBJECT

private slots:
    void everySchemeWithEveryPulse_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        // Every row of the catalogue; the flux-limited one with three limiters.
        struct Case {
            QByteArray name;
            Scheme scheme;
            Limiter limiter;
        };
        std::vector<Case> schemes;
        for (const advection::SchemeFacts &row : advection::schemeTable) {
            if (row.linear) {
                schemes.push_back({row.word, row.scheme, Limiter::Minmod});
                continue;
            }
            const std::pair<const char *, Limiter> limiters[] = {
                {"minmod", Limiter::Minmod}, {"superbee", Limiter::Superbee}, {"beam-warming", Limiter::BeamWarming}};
            for (const auto &[name, limiter] : limiters)
                schemes.push_back({QByteArray(row.word) + ", " + name, row.scheme, limiter});
        }
        const struct {
            const char *name;
            Pulse pulse;
        } pulses[] = {{"Gauss", Pulse::Gauss}, {"rectangle", Pulse::Rectangle}, {"step", Pulse::Step}};
        for (const auto &s : schemes)
            for (const auto &p : pulses)
                QTest::addRow("%s, %s", s.name.constData(), p.name) << s.scheme << s.limiter << p.pulse;
    }

    // At a = 1 every scheme here is the shift u_j <- u_{j-1}; on the periodic
    // domain that shift is the exact solution u0((x - t) mod 10) at every
    // step, the seam included (held ends lose the pulse at the outflow and
    // keep u0(0) at the inflow instead). 128 intervals, 64 steps: a = 1.
    void unitCourantNumberIsTheExactShiftAcrossTheSeam_data() { everySchemeWithEveryPulse_data(); }
    void unitCourantNumberIsTheExactShiftAcrossTheSeam()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        const advection::RunResult run =
            advection::runScheme(periodicStepOf(scheme, limiter), pulse, 128, 64, {}, {}, Boundary::Periodic);
        QCOMPARE(run.steps, 65);
        const std::vector<double> exact =
            advection::sampleExactSolution(pulse, 129, 10.0 / 128, run.finalTime, Boundary::Periodic);
        // Sampling the shifted pulse rounds x - t; a point sitting on the
        // rectangle's or step's jump can fall on the other side of it.
        int differing = 0;
        for (std::size_t i = 0; i < exact.size(); ++i)
            if (std::abs(run.solution[i] - exact[i]) > 1e-12)
                ++differing;
        QVERIFY2(differing <= 2, qPrintable(QString::number(differing)));
        // ... and the pulse has gone once round and on by 5 + dt: its 2.5
        // centre is past 7.5 now, as held ends could never show after x = 10.
        if (pulse == Pulse::Gauss)
            QVERIFY(advection::l1Error(pulse, run.solution, 10.0 / 128, run.finalTime, Boundary::Periodic)
                    < 1e-12);
    }

    // Across the seam every conservative scheme keeps sum_j u_j over the
    // distinct points: each flux leaves one cell and enters the next, and the
    // flux through x = 10 enters at x = 0. A held end lets the pulse's mass
    // out; a wrap that dropped or doubled a neighbour would change the sum at
    // the first step the pulse (or the step's jump at the seam) reaches it.
    // The last point equals the first after every step. a = 0.8.
    void massIsKeptAndTheCurveCloses_data() { everySchemeWithEveryPulse_data(); }
    void massIsKeptAndTheCurveCloses()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        const std::vector<double> initial =
            advection::sampleExactSolution(pulse, 129, 10.0 / 128, 0.0, Boundary::Periodic);
        QCOMPARE(initial.back(), initial.front());
        const double mass = distinctSum(initial);
        int open = 0;
        double worstDrift = 0.0;
        const advection::RunResult run = advection::runScheme(
            periodicStepOf(scheme, limiter), pulse, 128, 80,
            [&](double, const std::vector<double> &level) {
                if (level.back() != level.front())
                    ++open;
                worstDrift = std::max(worstDrift, std::abs(distinctSum(level) - mass));
            },
            {}, Boundary::Periodic);
        QCOMPARE(run.steps, 81);
        QCOMPARE(open, 0);
        QVERIFY2(worstDrift < 1e-11 * std::max(1.0, mass), qPrintable(QString::number(worstDrift)));
    }

    // u0((x - t) mod 10): after one full turn the pulse is back; x = 10 has
    // the value of x = 0; a time that is not a whole turn moves the centre.
    void exactSolutionGoesRound()
    {
        for (double x : {0.0, 1.3, 2.5, 7.0, 9.9}) {
            QCOMPARE(advection::exactSolution(Pulse::Gauss, x, 10.0, Boundary::Periodic),
                     advection::pulseValue(Pulse::Gauss, x));
            QCOMPARE(advection::exactSolution(Pulse::Gauss, x + 7.5, 7.5, Boundary::Periodic),
                     advection::pulseValue(Pulse::Gauss, x));
        }
        // The centre 2.5 at t = 9 sits at 11.5 mod 10 = 1.5.
        QCOMPARE(advection::exactSolution(Pulse::Gauss, 1.5, 9.0, Boundary::Periodic), 1.0);
        // Held ends show u0(0) there instead.
        QCOMPARE(advection::exactSolution(Pulse::Gauss, 1.5, 9.0), advection::pulseValue(Pulse::Gauss, 0.0));
        const std::vector<double> exact = advection::sampleExactSolution(Pulse::Step, 65, 10.0 / 64, 3.0,
                                                                         Boundary::Periodic);
        QCOMPARE(exact.back(), exact.front());
    }

    // The last point repeats the first: the periodic L1 error counts it once.
    void l1ErrorSumsTheDistinctPoints()
    {
        const double dx = 10.0 / 16;
        std::vector<double> solution = advection::sampleExactSolution(Pulse::Gauss, 17, dx, 1.0, Boundary::Periodic);
        solution.back() += 0.5;
        QCOMPARE(advection::l1Error(Pulse::Gauss, solution, dx, 1.0, Boundary::Periodic), 0.0);
        solution.front() += 0.5;
        QCOMPARE(advection::l1Error(Pulse::Gauss, solution, dx, 1.0, Boundary::Periodic), 0.5 * dx);
    }

    // Lax-Wendroff's order from the two finest grids (512 and 1024
    // intervals) at a = 0.8. Held ends give the Gauss pulse 1.91. The periodic
    // Gauss pulse is u0(x mod 10): its values at the seam, exp(-56.25) on the
    // left and exp(-6.25) = 0.0019 on the right, leave a jump of 0.0019 that
    // goes round with the pulse, and Lax-Wendroff's L1 error at a jump falls
    // only as dx^(2/3); at dx = 10/1024 that part is as large as the smooth
    // dx^2 part, and the order drops to 1.69. The super-Gauss pulse is 0 to
    // double precision at either end, so its periodic extension is smooth:
    // there the two boundaries measure the same order, 1.99.
    void laxWendroffOrder_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<Boundary>("boundary");
        QTest::addColumn<double>("order");
        QTest::newRow("Gauss, held") << Pulse::Gauss << Boundary::Held << 1.91;
        QTest::newRow("Gauss, periodic") << Pulse::Gauss << Boundary::Periodic << 1.69;
        QTest::newRow("super-Gauss, held") << Pulse::SuperGauss << Boundary::Held << 1.99;
        QTest::newRow("super-Gauss, periodic") << Pulse::SuperGauss << Boundary::Periodic << 1.99;
    }
    void laxWendroffOrder()
    {
        QFETCH(Pulse, pulse);
        QFETCH(Boundary, boundary);
        QFETCH(double, order);
        const advection::OrderStudy study = advection::studyOrder(
            advection::studyStepOf(Scheme::LaxWendroff, Limiter::Minmod, boundary), pulse, 128, 80, {}, boundary);
        QCOMPARE(study.verdict, advection::OrderVerdict::Measured);
        QVERIFY(study.observedOrder);
        qInfo("order %.4f", *study.observedOrder);
        QVERIFY2(std::abs(*study.observedOrder - order) < 0.005, qPrintable(QString::number(*study.observedOrder)));
    }
};

QTEST_APPLESS_MAIN(TestPeriodicCore)
#include "tst_periodic_core.moc"
