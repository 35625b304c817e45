// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the integrator core refuses: an integration time or step count that
// would make a run's step zero, negative, not finite or rounded off, and
// counts beyond the limit. A run that started anyway would append values
// until the memory runs out; the address space is capped, so it fails at once.
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

#include "address_space_ceiling.h"
#include "input_check.h"
#include "method_run.h"
#include "order_study.h"
#include "time_grid.h"

using integrator::EquationType;
using integrator::Refused;

Q_DECLARE_METATYPE(Refused)

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

void verifyNothingRan(const integrator::MethodRun &run)
{
    QVERIFY(run.times.empty());
    for (const auto &values : run.values)
        QVERIFY(values.empty());
}

} // namespace

class TestIntegratorInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The largest accepted run holds about 5 MB; a run with Δt = 0 grows
        // by 72 bytes a step without end.
        capAddressSpace(rlim_t(1) << 30);
    }

    void runIsRefused_data()
    {
        QTest::addColumn<double>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<Refused>("refused");
        QTest::newRow("T 0 (Δt 0: t never passes T)") << 0.0 << 10 << Refused::IntegrationTime;
        QTest::newRow("T -1 (t runs away from T)") << -1.0 << 10 << Refused::IntegrationTime;
        QTest::newRow("T NaN") << notANumber << 10 << Refused::IntegrationTime;
        QTest::newRow("T infinite") << infinity << 10 << Refused::IntegrationTime;
        QTest::newRow("T minus infinity") << -infinity << 10 << Refused::IntegrationTime;
        QTest::newRow("NT 0 (Δt infinite)") << 1.0 << 0 << Refused::Steps;
        QTest::newRow("NT -5 (Δt negative)") << 1.0 << -5 << Refused::Steps;
        QTest::newRow("NT 65537, one above the most") << 1.0 << 65537 << Refused::Steps;
        QTest::newRow("NT INT_MAX") << 1.0 << INT_MAX << Refused::Steps;
        QTest::newRow("NT INT_MIN") << 1.0 << INT_MIN << Refused::Steps;
        // The smallest double over 2 rounds to Δt = 0.
        QTest::newRow("T smallest double, NT 2") << std::numeric_limits<double>::denorm_min() << 2
                                                 << Refused::TimeStep;
        // 1e-307 / 100 is subnormal: rounded off by far more than the last bit.
        QTest::newRow("T 1e-307, NT 100") << 1e-307 << 100 << Refused::TimeStep;
    }
    void runIsRefused()
    {
        QFETCH(double, T);
        QFETCH(int, NT);
        QFETCH(Refused, refused);
        for (EquationType type : {EquationType::Decay, EquationType::Grow, EquationType::Oscillate}) {
            const integrator::MethodRun fromCounts = integrator::runMethods(type, T, NT);
            QCOMPARE(fromCounts.refused, refused);
            verifyNothingRan(fromCounts);
            const integrator::MethodRun fromGrid = integrator::runMethods(type, integrator::TimeGrid(T, NT));
            QCOMPARE(fromGrid.refused, refused);
            verifyNothingRan(fromGrid);
        }
    }

    // The limits themselves are runs of NT + 1 steps (NT + 2 values with the start).
    void runsAtTheLimitsGoToTheEnd_data()
    {
        QTest::addColumn<double>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("T 1, NT 1") << 1.0 << 1;
        QTest::newRow("T 1, NT 65536") << 1.0 << 65536;
        // T/NT is the smallest normal double, 2^-1022.
        QTest::newRow("T 2^-1021, NT 2") << std::ldexp(1.0, -1021) << 2;
    }
    void runsAtTheLimitsGoToTheEnd()
    {
        QFETCH(double, T);
        QFETCH(int, NT);
        const integrator::MethodRun run = integrator::runMethods(EquationType::Decay, T, NT);
        QCOMPARE(run.refused, Refused::Nothing);
        QCOMPARE(int(run.times.size()), NT + 2);
        for (const auto &values : run.values)
            QCOMPARE(int(values.size()), NT + 2);
    }

    // The study steps T/2 ... T/100: its finest step must be normal as well.
    void studyIsRefused_data()
    {
        QTest::addColumn<double>("T");
        QTest::addColumn<Refused>("refused");
        QTest::newRow("T 0") << 0.0 << Refused::IntegrationTime;
        QTest::newRow("T -1") << -1.0 << Refused::IntegrationTime;
        QTest::newRow("T NaN") << notANumber << Refused::IntegrationTime;
        QTest::newRow("T infinite") << infinity << Refused::IntegrationTime;
        QTest::newRow("T smallest double") << std::numeric_limits<double>::denorm_min() << Refused::TimeStep;
        // T/50 is normal, T/100 is not.
        QTest::newRow("T 2e-306") << 2e-306 << Refused::TimeStep;
    }
    void studyIsRefused()
    {
        QFETCH(double, T);
        QFETCH(Refused, refused);
        for (EquationType type : {EquationType::Decay, EquationType::Grow, EquationType::Oscillate}) {
            const integrator::OrderStudy study = integrator::studyOrder(type, T);
            QCOMPARE(study.refused, refused);
            QVERIFY(study.steps.empty());
            QVERIFY(study.timeSteps.empty());
            for (const auto &errors : study.errors)
                QVERIFY(errors.empty());
            QVERIFY(std::isnan(integrator::observedOrder(study, integrator::MethodType::RungeKutta)));
        }
    }
};

QTEST_APPLESS_MAIN(TestIntegratorInput)
#include "tst_integrator_input.moc"
