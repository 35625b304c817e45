// SPDX-License-Identifier: GPL-3.0-or-later
// Every method side by side on y' = λy: the errors, |R(z)| and the observed
// order of each, against numbers worked out by hand and against the order
// study and whole run they come from.
#include <QtTest>

#include <cmath>

#include "method_comparison.h"
#include "method_run.h"
#include "order_study.h"

using integrator::EquationType;
using integrator::MethodType;

class TestMethodComparison : public QObject
{
    Q_OBJECT

private slots:
    // Euler on y' = -y, T = 1, NT = 2: Δt = 0.5, R = 1 - 0.5, so y_n = 0.5^n.
    // At t = 1: |0.25 - e^{-1}| = 0.117879441171442; the other steps are
    // nearer (0.5 against e^{-0.5}: 0.1065; 0.125 against e^{-1.5}: 0.0981).
    void eulerOnDecay()
    {
        const integrator::MethodComparison comparison =
            integrator::compareMethods({MethodType::Euler}, EquationType::Decay, 1.0, 2);
        QCOMPARE(comparison.refused, integrator::Refused::Nothing);
        QCOMPARE(comparison.times, (std::vector<double>{0.0, 0.5, 1.0, 1.5}));
        QCOMPARE(comparison.outcomes.size(), std::size_t(1));
        const integrator::MethodOutcome &euler = comparison.outcomes[0];
        QCOMPARE(euler.values, (std::vector<integrator::Complex>{1.0, 0.5, 0.25, 0.125}));
        QCOMPARE(euler.errorAtT, std::exp(-1.0) - 0.25);
        QVERIFY(std::abs(euler.errorAtT - 0.117879441171442) < 1e-15);
        QCOMPARE(euler.largestError, euler.errorAtT);
        QCOMPARE(euler.amplification, 0.5);
    }

    // |R(z)| at z = iΔt: Euler sqrt(1 + Δt²), leapfrog 1 on the segment
    // |z| < 1, two-step sqrt(1 + Δt⁴/4), Runge-Kutta sqrt(1 - Δt⁶/72 + Δt⁸/576).
    void amplificationOnTheImaginaryAxis_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("expected");
        const double h = 0.5; // T = 10, NT = 20
        QTest::newRow("euler") << int(MethodType::Euler) << std::sqrt(1.0 + h * h);
        QTest::newRow("leapfrog") << int(MethodType::LeapFrog) << 1.0;
        QTest::newRow("two-step") << int(MethodType::TwoStep) << std::sqrt(1.0 + std::pow(h, 4) / 4.0);
        QTest::newRow("runge-kutta") << int(MethodType::RungeKutta)
                                     << std::sqrt(1.0 - std::pow(h, 6) / 72.0 + std::pow(h, 8) / 576.0);
    }
    void amplificationOnTheImaginaryAxis()
    {
        QFETCH(int, method);
        QFETCH(double, expected);
        const integrator::MethodComparison comparison = integrator::compareMethods(
            {static_cast<MethodType>(method)}, EquationType::Oscillate, 10.0, 20);
        QVERIFY(std::abs(comparison.outcomes[0].amplification - expected) < 1e-15);
    }

    // The errors and orders are those of the run and the order study: the
    // error at T is the study's end error at this NT to the last bit, the
    // largest error the running maximum of the run's distances.
    void numbersComeFromTheRunAndTheStudy_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<double>("integrationTime");
        QTest::addColumn<int>("steps");
        QTest::newRow("decay, T = 5, NT = 40") << int(EquationType::Decay) << 5.0 << 40;
        QTest::newRow("grow, T = 3, NT = 17") << int(EquationType::Grow) << 3.0 << 17;
        QTest::newRow("oscillate, T = 20, NT = 100") << int(EquationType::Oscillate) << 20.0 << 100;
    }
    void numbersComeFromTheRunAndTheStudy()
    {
        QFETCH(int, equation);
        QFETCH(double, integrationTime);
        QFETCH(int, steps);
        const auto type = static_cast<EquationType>(equation);
        const std::vector<MethodType> methods{MethodType::RungeKutta, MethodType::Euler, MethodType::LeapFrog,
                                              MethodType::TwoStep};
        const integrator::MethodComparison comparison =
            integrator::compareMethods(methods, type, integrationTime, steps);
        const integrator::MethodRun run = integrator::runMethods(type, integrationTime, steps);
        const integrator::OrderStudy study = integrator::studyOrder(type, integrationTime);
        QCOMPARE(comparison.times, run.times);
        QCOMPARE(comparison.times.size(), std::size_t(steps + 2));
        QCOMPARE(comparison.outcomes.size(), methods.size());
        for (std::size_t k = 0; k < methods.size(); ++k) {
            const integrator::MethodOutcome &outcome = comparison.outcomes[k];
            QCOMPARE(outcome.method, methods[k]);
            QCOMPARE(outcome.values, run.of(methods[k]));
            QCOMPARE(outcome.errorAtT, integrator::endError(study, methods[k], steps));
            double largest = 0.0;
            for (std::size_t n = 0; n < run.times.size(); ++n)
                largest = std::max(largest, std::abs(run.of(methods[k])[n]
                                                     - integrator::exactComplexSolution(type, run.times[n])));
            QCOMPARE(outcome.largestError, largest);
            QVERIFY(outcome.largestError >= outcome.errorAtT);
            const integrator::OrderReading reading = integrator::readOrder(study, methods[k], type, integrationTime);
            QCOMPARE(outcome.order.verdict, reading.verdict);
            QCOMPARE(outcome.order.order, reading.order);
        }
    }

    // Euler is first order: half the steps, about twice the error at T; the
    // observed order on y' = -y is 1 to within a few hundredths.
    void refinementShowsTheOrder()
    {
        const auto fine = integrator::compareMethods({MethodType::Euler}, EquationType::Decay, 5.0, 100);
        const auto coarse = integrator::compareMethods({MethodType::Euler}, EquationType::Decay, 5.0,
                                                       integrator::coarserSteps(100));
        QCOMPARE(coarse.steps, 50);
        const double ratio = coarse.outcomes[0].errorAtT / fine.outcomes[0].errorAtT;
        QVERIFY2(ratio > 1.9 && ratio < 2.1, qPrintable(QString::number(ratio)));
        QCOMPARE(fine.outcomes[0].order.verdict, integrator::OrderVerdict::Measured);
        QVERIFY(std::abs(fine.outcomes[0].order.order - 1.0) < 0.05);
        QCOMPARE(integrator::coarserSteps(17), 8);
        QCOMPARE(integrator::coarserSteps(2), 1);
    }

    void refusedGridGivesNoOutcome()
    {
        const auto comparison = integrator::compareMethods({MethodType::Euler}, EquationType::Decay, 0.0, 10);
        QCOMPARE(comparison.refused, integrator::Refused::IntegrationTime);
        QVERIFY(comparison.outcomes.empty());
    }
};

QTEST_APPLESS_MAIN(TestMethodComparison)
#include "tst_method_comparison.moc"
