// SPDX-License-Identifier: GPL-3.0-or-later
// The order study of the advection core: the grids it refines to, its errors
// as whole runs give them, and the observed orders a student should see.
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

#include "exact_solution.h"
#include "initial_profile.h"
#include "order_study.h"
#include "scheme_table.h"
#include "scheme_run.h"

using advection::Limiter;
using advection::Pulse;
using advection::Scheme;

Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(advection::OrderVerdict)
Q_DECLARE_METATYPE(advection::Boundary)

class TestOrderStudy : public QObject
{
    Q_OBJECT

private slots:
    void gridsDoubleUpTo1024AtOneCourantNumber_data()
    {
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<QList<int>>("studied");
        QTest::newRow("16 intervals, 10 steps") << 16 << 10 << QList<int>{16, 32, 64, 128, 256, 512, 1024};
        QTest::newRow("128 intervals, 100 steps") << 128 << 100 << QList<int>{128, 256, 512, 1024};
        QTest::newRow("1 interval, 10 steps")
            << 1 << 10 << QList<int>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
        QTest::newRow("1024 intervals: one grid") << 1024 << 10 << QList<int>{1024};
        QTest::newRow("2048 intervals: studied alone") << 2048 << 10 << QList<int>{2048};
    }
    void gridsDoubleUpTo1024AtOneCourantNumber()
    {
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(QList<int>, studied);
        const advection::OrderStudy study =
            advection::studyOrder(advection::stepOf(Scheme::Upwind), Pulse::Gauss, intervals, timeSteps);
        QCOMPARE(int(study.grids.size()), studied.size());
        const double courantNumber = advection::makeGrid(intervals, timeSteps).getAlpha();
        for (int k = 0; k < studied.size(); ++k) {
            const advection::GridError &grid = study.grids[k];
            QCOMPARE(grid.intervals, studied[k]);
            QCOMPARE(grid.timeSteps, timeSteps * studied[k] / intervals);
            QCOMPARE(grid.spatialStep, 10.0 / studied[k]);
            QCOMPARE(advection::makeGrid(grid.intervals, grid.timeSteps).getAlpha(), courantNumber);
        }
        // One grid gives no order.
        QCOMPARE(study.observedOrder.has_value(), studied.size() >= 2);
    }

    // Each error is the L1 error of the core's whole run on that grid, at the
    // time the run ended (NT + 1 steps, just past t = 5), bit for bit.
    void errorsAreThoseOfWholeRuns_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::newRow("upwind, gauss") << Scheme::Upwind << Pulse::Gauss;
        QTest::newRow("lax-wendroff, step") << Scheme::LaxWendroff << Pulse::Step;
        QTest::newRow("high resolution, rectangle") << Scheme::HighResolution << Pulse::Rectangle;
    }
    void errorsAreThoseOfWholeRuns()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        const advection::StepFunction step = advection::studyStepOf(scheme, Limiter::Superbee);
        const advection::OrderStudy study = advection::studyOrder(step, pulse, 32, 25);
        QCOMPARE(int(study.grids.size()), 6);
        for (const advection::GridError &grid : study.grids) {
            const advection::RunResult run = advection::runScheme(step, pulse, grid.intervals, grid.timeSteps);
            QCOMPARE(run.steps, grid.timeSteps + 1);
            QVERIFY(grid.error.has_value());
            QCOMPARE(*grid.error, advection::l1Error(pulse, run.solution, grid.spatialStep, run.finalTime));
        }
        const std::size_t n = study.grids.size();
        QCOMPARE(*study.observedOrder, std::log2(*study.grids[n - 2].error / *study.grids[n - 1].error));
    }

    // The high-resolution scheme of the study takes the limiter it is given.
    void highResolutionStepTakesItsLimiter()
    {
        const std::vector<double> current = advection::samplePulse(Pulse::Rectangle, 33, 10.0 / 32);
        std::vector<double> fromStudy(current.size());
        std::vector<double> direct(current.size());
        for (Limiter limiter : {Limiter::Minmod, Limiter::Superbee, Limiter::VanLeer}) {
            advection::studyStepOf(Scheme::HighResolution, limiter)(0.8, current, fromStudy);
            advection::advanceFluxLimitedStep(limiter, 0.8, current, direct);
            QCOMPARE(fromStudy, direct);
        }
    }

    // Observed orders from 512 and 1024 intervals at a = 0.8 (16 intervals,
    // 10 steps). Smooth data give the textbook orders; at a jump the error
    // falls like the width of the smeared layer: dx^(1/2) for the first-order
    // schemes, and about dx^0.6 (not the 2/3 of the limit theory) for
    // Lax-Wendroff at these grids.
    void observedOrders_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<double>("order");
        QTest::newRow("upwind, gauss") << Scheme::Upwind << Pulse::Gauss << 0.988;
        QTest::newRow("lax-friedrichs, gauss") << Scheme::Lax << Pulse::Gauss << 0.971;
        QTest::newRow("lax-wendroff, gauss") << Scheme::LaxWendroff << Pulse::Gauss << 1.909;
        QTest::newRow("upwind, rectangle") << Scheme::Upwind << Pulse::Rectangle << 0.503;
        QTest::newRow("lax-friedrichs, rectangle") << Scheme::Lax << Pulse::Rectangle << 0.502;
        QTest::newRow("lax-wendroff, rectangle") << Scheme::LaxWendroff << Pulse::Rectangle << 0.600;
        QTest::newRow("upwind, step") << Scheme::Upwind << Pulse::Step << 0.500;
        QTest::newRow("lax-friedrichs, step") << Scheme::Lax << Pulse::Step << 0.499;
        QTest::newRow("lax-wendroff, step") << Scheme::LaxWendroff << Pulse::Step << 0.607;
        QTest::newRow("minmod, gauss") << Scheme::HighResolution << Pulse::Gauss << 1.863;
        QTest::newRow("minmod, step") << Scheme::HighResolution << Pulse::Step << 0.653;
    }
    void observedOrders()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        QFETCH(double, order);
        const advection::OrderStudy study =
            advection::studyOrder(advection::studyStepOf(scheme, Limiter::Minmod), pulse, 16, 10);
        QVERIFY(!study.leftTheBand);
        QVERIFY(study.observedOrder.has_value());
        QVERIFY2(std::abs(*study.observedOrder - order) < 0.001, qPrintable(QString::number(*study.observedOrder)));
        // The error shrinks with every refinement.
        for (std::size_t k = 1; k < study.grids.size(); ++k)
            QVERIFY(*study.grids[k].error < *study.grids[k - 1].error);
    }

    // What the two finest grids say. At a = 1 (intervals = 2 x steps) every
    // scheme here shifts the grid values by one point, exact up to rounding:
    // on the super-Gauss pulse the errors are 1e-17 ... 1e-25, whose ratios
    // (8.40, -0.27) measure nothing; on the rectangle they are 0. The Gauss
    // pulse's inflow value is not 0, so even at a = 1 its boundary makes a
    // true first-order error. The last column: the order from the pair of
    // grids before the finest differs from it by more than 0.1.
    void verdicts_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<advection::OrderVerdict>("verdict");
        QTest::addColumn<bool>("stillTooCoarse");
        using V = advection::OrderVerdict;
        const char *names[] = {"upwind", "lax-friedrichs", "lax-wendroff", "minmod"};
        for (int scheme = 0; scheme < 4; ++scheme) {
            QTest::addRow("%s, super-Gauss, 64 intervals, 32 steps (a = 1)", names[scheme])
                << static_cast<Scheme>(scheme) << Pulse::SuperGauss << 64 << 32 << V::ExactToRoundOff << false;
            QTest::addRow("%s, rectangle, 128 intervals, 64 steps (a = 1)", names[scheme])
                << static_cast<Scheme>(scheme) << Pulse::Rectangle << 128 << 64 << V::ExactToRoundOff << false;
        }
        QTest::newRow("upwind, Gauss, 64 intervals, 32 steps (a = 1): the inflow end")
            << Scheme::Upwind << Pulse::Gauss << 64 << 32 << V::Measured << false;
        // 0.988 after 0.976.
        QTest::newRow("upwind, Gauss, 16 intervals, 10 steps")
            << Scheme::Upwind << Pulse::Gauss << 16 << 10 << V::Measured << false;
        // 1.991 after 1.867.
        QTest::newRow("lax-wendroff, super-Gauss, 16 intervals, 10 steps")
            << Scheme::LaxWendroff << Pulse::SuperGauss << 16 << 10 << V::Measured << true;
        // 0.663 after 0.502, from errors of 43 % and 27 % of the solution's
        // norm on 512 and 1024 intervals.
        QTest::newRow("lax-friedrichs, Gauss, 16 intervals, 64 steps")
            << Scheme::Lax << Pulse::Gauss << 16 << 64 << V::NotYetAsymptotic << false;
        QTest::newRow("upwind, Gauss, 128 intervals, 10 steps (a = 6.4)")
            << Scheme::Upwind << Pulse::Gauss << 128 << 10 << V::Unstable << false;
    }
    void verdicts()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(advection::OrderVerdict, verdict);
        QFETCH(bool, stillTooCoarse);
        const advection::OrderStudy study =
            advection::studyOrder(advection::studyStepOf(scheme, Limiter::Minmod), pulse, intervals, timeSteps);
        QCOMPARE(study.verdict, verdict);
        QCOMPARE(study.stillTooCoarse, stillTooCoarse);
        if (verdict == advection::OrderVerdict::ExactToRoundOff)
            for (const advection::GridError &grid : study.grids)
                QVERIFY2(*grid.error < 1e-15, qPrintable(QString::number(*grid.error)));
    }

    void verdictOfTwoErrors_data()
    {
        QTest::addColumn<double>("coarser");
        QTest::addColumn<double>("finer");
        QTest::addColumn<double>("size");
        QTest::addColumn<advection::OrderVerdict>("verdict");
        using V = advection::OrderVerdict;
        QTest::newRow("halved: measured") << 0.02 << 0.01 << 1.0 << V::Measured;
        QTest::newRow("halved from half the solution: not yet") << 0.5 << 0.25 << 1.0 << V::NotYetAsymptotic;
        QTest::newRow("just under a quarter: measured") << 0.24 << 0.12 << 1.0 << V::Measured;
        QTest::newRow("the packet's own norm: wiped out") << 1.128 << 1.126 << 1.136 << V::AsLargeAsSolution;
        QTest::newRow("rounding noise") << 4.68e-17 << 7.8e-17 << 1.0 << V::ExactToRoundOff;
        QTest::newRow("finer at rounding") << 1e-5 << 1e-11 << 1.0 << V::ExactToRoundOff;
        QTest::newRow("zero") << 0.0 << 0.0 << 1.0 << V::ExactToRoundOff;
        // Rounding is measured against the solution's L1 norm.
        QTest::newRow("1e-13 of a solution of 0.01") << 1e-13 << 5e-14 << 1e-2 << V::ExactToRoundOff;
        QTest::newRow("1e-13 of a solution of 1e-4") << 1e-13 << 5e-14 << 1e-4 << V::Measured;
        QTest::newRow("growing") << 0.0025 << 0.005 << 1.0 << V::NotConverging;
        QTest::newRow("growing to half the solution") << 0.25 << 0.5 << 1.0 << V::AsLargeAsSolution;
        QTest::newRow("standing") << 0.25 << 0.25 << 1.0 << V::NotConverging;
    }
    void verdictOfTwoErrors()
    {
        QFETCH(double, coarser);
        QFETCH(double, finer);
        QFETCH(double, size);
        QFETCH(advection::OrderVerdict, verdict);
        QCOMPARE(advection::judgeOrder(coarser, finer, size), verdict);
    }

    // Whole studies whose ratio is no order, and sound ones beside them: the
    // verdict, the errors on the two finest grids and the exact solution's L1
    // norm they are judged against, as the study makes them. A wave packet of
    // 4.5 points per wavelength (wave number 0.45) is damped to nothing by
    // upwind and Lax-Friedrichs: the error is the packet's own norm.
    void verdictAgainstTheSolutionsSize_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<advection::Boundary>("boundary");
        QTest::addColumn<advection::OrderVerdict>("verdict");
        QTest::addColumn<QString>("coarser");
        QTest::addColumn<QString>("finer");
        QTest::addColumn<QString>("size");
        using V = advection::OrderVerdict;
        const advection::Boundary held = advection::Boundary::Held;
        const advection::Boundary periodic = advection::Boundary::Periodic;
        // It read 0.01 and 0.00.
        QTest::newRow("upwind, packet 0.45, 128 intervals, 80 steps, held: wiped out")
            << Scheme::Upwind << Pulse::WavePacket << 0.45 << 128 << 80 << held << V::AsLargeAsSolution << "1.128e+00"
            << "1.126e+00" << "1.136";
        QTest::newRow("lax-friedrichs, packet 0.45, 128 intervals, 80 steps, held: wiped out")
            << Scheme::Lax << Pulse::WavePacket << 0.45 << 128 << 80 << held << V::AsLargeAsSolution << "1.128e+00"
            << "1.128e+00" << "1.136";
        QTest::newRow("lax-friedrichs, packet 0.25, 128 intervals, 80 steps, periodic: wiped out")
            << Scheme::Lax << Pulse::WavePacket << 0.25 << 128 << 80 << periodic << V::AsLargeAsSolution << "1.128e+00"
            << "1.116e+00" << "1.128";
        // 82 % and 23 % of the norm: the ratio reads 1.80, not yet 2.
        QTest::newRow("lax-wendroff, packet 0.25, 128 intervals, 80 steps, periodic: not yet")
            << Scheme::LaxWendroff << Pulse::WavePacket << 0.25 << 128 << 80 << periodic << V::NotYetAsymptotic
            << "9.199e-01" << "2.636e-01" << "1.128";
        // The orders the guide quotes: 1.91, 0.99 and 0.50.
        QTest::newRow("lax-wendroff, Gauss, 64 intervals, 40 steps, held: measured")
            << Scheme::LaxWendroff << Pulse::Gauss << 0.0 << 64 << 40 << held << V::Measured << "9.248e-04"
            << "2.463e-04" << "1.781";
        QTest::newRow("upwind, Gauss, 64 intervals, 40 steps, held: measured")
            << Scheme::Upwind << Pulse::Gauss << 0.0 << 64 << 40 << held << V::Measured << "3.289e-02" << "1.659e-02"
            << "1.781";
        QTest::newRow("upwind, rectangle, 64 intervals, 40 steps, held: measured")
            << Scheme::Upwind << Pulse::Rectangle << 0.0 << 64 << 40 << held << V::Measured << "2.239e-01"
            << "1.580e-01" << "2.500";
    }
    void verdictAgainstTheSolutionsSize()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Pulse, pulse);
        QFETCH(double, waveNumber);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(advection::Boundary, boundary);
        QFETCH(advection::OrderVerdict, verdict);
        QFETCH(QString, coarser);
        QFETCH(QString, finer);
        QFETCH(QString, size);
        // The packet keeps the wavelength of the grid it was chosen on.
        const advection::PulseShape shape = pulse == Pulse::WavePacket
                                                ? advection::wavePacket(waveNumber, advection::domainLength / intervals)
                                                : advection::PulseShape(pulse);
        const advection::OrderStudy study = advection::studyOrder(
            advection::studyStepOf(scheme, Limiter::Minmod, boundary), shape, intervals, timeSteps, {}, boundary);
        QCOMPARE(study.verdict, verdict);
        const std::size_t count = study.grids.size();
        QCOMPARE(QString::number(*study.grids[count - 2].error, 'e', 3), coarser);
        QCOMPARE(QString::number(*study.grids[count - 1].error, 'e', 3), finer);
        QCOMPARE(QString::number(study.solutionSize, 'f', 3), size);
        // Words only: no asterisk that would call the ratio an order.
        if (verdict != advection::OrderVerdict::Measured)
            QVERIFY(!study.stillTooCoarse);
    }

    // a = 6.4 (128 intervals, 10 steps): every grid leaves the band.
    void unstableRunsHaveNoError()
    {
        const advection::OrderStudy study =
            advection::studyOrder(advection::stepOf(Scheme::Upwind), Pulse::Gauss, 128, 10);
        QVERIFY(study.leftTheBand);
        QVERIFY(!study.observedOrder);
        QCOMPARE(study.verdict, advection::OrderVerdict::Unstable);
        QCOMPARE(int(study.grids.size()), 4);
        for (const advection::GridError &grid : study.grids)
            QVERIFY(!grid.error);
    }

    // The window runs studies on worker threads while the next may start:
    // the core shares nothing between studies. One per scheme, all at once
    // (ThreadSanitizer watches this in CI), give what one at a time gives.
    void studiesRunAtOnceAgree()
    {
        constexpr int count = advection::schemeCount;
        std::vector<advection::OrderStudy> together(count);
        std::vector<std::thread> threads;
        for (int k = 0; k < count; ++k)
            threads.emplace_back([&together, k] {
                together[k] = advection::studyOrder(
                    advection::studyStepOf(advection::schemeTable[k].scheme, Limiter::VanLeer), Pulse::SuperGauss,
                    64, 40);
            });
        for (std::thread &thread : threads)
            thread.join();
        for (int k = 0; k < count; ++k) {
            const advection::OrderStudy alone = advection::studyOrder(
                advection::studyStepOf(advection::schemeTable[k].scheme, Limiter::VanLeer), Pulse::SuperGauss, 64,
                40);
            QCOMPARE(together[k].grids.size(), alone.grids.size());
            for (std::size_t g = 0; g < alone.grids.size(); ++g)
                QCOMPARE(together[k].grids[g].error, alone.grids[g].error);
        }
    }

    // A study asks its stop request before every grid and every 256 steps of
    // a run. 16 intervals and 10 steps make seven grids whose runs take 11,
    // 21, 41, 81, 161, 321 and 641 steps (1277 in all); the last two runs are
    // asked again at their steps 256 and 512, so a complete study asks 10
    // times. A request that says true at question `stopAt` ends the study
    // there, with the grids complete by then and not one step more.
    void stopsAtTheQuestionThatSaysSo_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("grids");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("set before the study") << 1 << 0 << 0 << true;
        QTest::newRow("between the fourth and the fifth grid") << 5 << 4 << 11 + 21 + 41 + 81 << true;
        QTest::newRow("256 steps into the sixth grid") << 7 << 5 << 154 + 161 + 256 << true;
        QTest::newRow("512 steps into the last grid") << 10 << 6 << 154 + 161 + 321 + 512 << true;
        QTest::newRow("set after the last question: complete") << 11 << 7 << 1277 << false;
    }
    void stopsAtTheQuestionThatSaysSo()
    {
        QFETCH(int, stopAt);
        QFETCH(int, grids);
        QFETCH(int, steps);
        QFETCH(bool, stopped);
        int questions = 0;
        int made = 0;
        const advection::StepFunction upwind = advection::stepOf(Scheme::Upwind);
        const advection::StepFunction counted = [&](double a, const std::vector<double> &current,
                                                    std::vector<double> &next) {
            ++made;
            upwind(a, current, next);
        };
        const advection::OrderStudy study = advection::studyOrder(counted, Pulse::Gauss, 16, 10, [&] {
            return ++questions >= stopAt;
        });
        QCOMPARE(study.stopped, stopped);
        QCOMPARE(int(study.grids.size()), grids);
        QCOMPARE(made, steps);
        QCOMPARE(questions, std::min(stopAt, 10));

        // The grids it holds are those of the study without a stop request,
        // bit for bit; an order and a verdict only when it is complete.
        const advection::OrderStudy whole = advection::studyOrder(upwind, Pulse::Gauss, 16, 10);
        QVERIFY(!whole.stopped);
        for (int k = 0; k < grids; ++k)
            QCOMPARE(study.grids[k].error, whole.grids[k].error);
        QCOMPARE(study.observedOrder, stopped ? std::nullopt : whole.observedOrder);
        QCOMPARE(study.verdict, stopped ? advection::OrderVerdict::NoOrder : advection::OrderVerdict::Measured);
    }

    // The window sets the stop request from its own thread while the study
    // runs on a pooled one. Here the study's thread holds still at its 700th
    // step (the 64th of the last grid, which starts after 636) until this
    // thread has set the flag; its next question, at step 256 of that grid,
    // ends it: 636 + 256 = 892 steps, six complete grids.
    void stopSetFromAnotherThreadDuringARun()
    {
        // The study takes well under a millisecond: a fault that never
        // reaches step 700 fails here in seconds instead of waiting for ever.
        constexpr std::chrono::seconds patience(10);
        std::atomic<bool> stop{false};
        std::promise<void> reachedStep700;
        std::promise<void> stopSet;
        std::shared_future<void> stopSetSeen = stopSet.get_future().share();
        int made = 0; // written by the study's thread alone, read after join()
        const advection::StepFunction upwind = advection::stepOf(Scheme::Upwind);
        advection::OrderStudy study;
        std::thread worker([&] {
            const advection::StepFunction step = [&](double a, const std::vector<double> &current,
                                                     std::vector<double> &next) {
                if (++made == 700) {
                    reachedStep700.set_value();
                    stopSetSeen.wait_for(patience);
                }
                upwind(a, current, next);
            };
            study = advection::studyOrder(step, Pulse::Gauss, 16, 10,
                                          [&stop] { return stop.load(std::memory_order_relaxed); });
        });
        // Whether or not step 700 comes, the worker is released and joined
        // before any check can return.
        const std::future_status reached = reachedStep700.get_future().wait_for(patience);
        stop.store(true);
        stopSet.set_value();
        worker.join();
        QVERIFY2(reached == std::future_status::ready, qPrintable(QStringLiteral("no step 700: the study made %1").arg(made)));
        QVERIFY(study.stopped);
        QCOMPARE(int(study.grids.size()), 6);
        QCOMPARE(made, 892);
        QCOMPARE(study.verdict, advection::OrderVerdict::NoOrder);
    }

    void observedOrderOfTwoErrors_data()
    {
        QTest::addColumn<double>("coarser");
        QTest::addColumn<double>("finer");
        QTest::addColumn<double>("order"); // NaN: none
        QTest::newRow("quartered: second order") << 0.4 << 0.1 << 2.0;
        QTest::newRow("halved: first order") << 0.5 << 0.25 << 1.0;
        QTest::newRow("finer error zero") << 0.5 << 0.0 << qQNaN();
        QTest::newRow("coarser error zero") << 0.0 << 0.5 << qQNaN();
    }
    void observedOrderOfTwoErrors()
    {
        QFETCH(double, coarser);
        QFETCH(double, finer);
        QFETCH(double, order);
        const std::optional<double> observed = advection::observedOrder(coarser, finer);
        QCOMPARE(observed.has_value(), !std::isnan(order));
        if (observed)
            QCOMPARE(*observed, order);
    }

    // The outflow point x = 10 holds u0(10) while the exact solution there is
    // u0(10 - t): on the Gauss pulse at t = 5 and 32 intervals that alone is
    // dx |u0(10) - u0(5)| = 0.3125 * 1.93e-3 = 6.03e-4 of L1 error.
    void heldOutflowPointCountsInTheError()
    {
        const double dx = 10.0 / 32;
        std::vector<double> solution = advection::sampleExactSolution(Pulse::Gauss, 33, dx, 5.0);
        solution.back() = advection::pulseValue(Pulse::Gauss, 10.0);
        const double error = advection::l1Error(Pulse::Gauss, solution, dx, 5.0);
        QVERIFY(std::abs(error - 6.03e-4) < 0.01e-4);
    }
};

QTEST_APPLESS_MAIN(TestOrderStudy)
#include "tst_order_study.moc"
