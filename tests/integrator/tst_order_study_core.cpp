// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "method_run.h"
#include "order_study.h"

using integrator::EquationType;
using integrator::MethodType;

Q_DECLARE_METATYPE(EquationType)
Q_DECLARE_METATYPE(MethodType)
Q_DECLARE_METATYPE(integrator::OrderVerdict)

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestOrderStudyCore : public QObject
{
    Q_OBJECT

private slots:
    // One entry per NT from 2 to 100, Δt = T/NT as the window's time grid
    // divides it.
    void studyCoversEveryStepCount()
    {
        const integrator::OrderStudy study = integrator::studyOrder(EquationType::Decay, 7.0);
        QCOMPARE(study.steps.size(), size_t(99));
        QCOMPARE(study.steps.front(), 2);
        QCOMPARE(study.steps.back(), 100);
        for (size_t i = 0; i < study.steps.size(); ++i) {
            QCOMPARE(study.steps[i], int(i) + 2);
            QCOMPARE(study.timeSteps[i], 7.0 / study.steps[i]);
        }
        for (const std::vector<double> &errors : study.errors)
            QCOMPARE(errors.size(), size_t(99));
    }

    // Every error of the study is, bit for bit, the distance the animation's
    // own run has from e^{λt} at step NT: same start, same steps, same time.
    void errorsAreTheWholeRunsAtStepNT_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("T");
        QTest::newRow("decay, T 1") << EquationType::Decay << 1.0;
        QTest::newRow("decay, T 20 (leapfrog and Euler unstable)") << EquationType::Decay << 20.0;
        QTest::newRow("grow, T 3") << EquationType::Grow << 3.0;
        QTest::newRow("oscillate, T 13") << EquationType::Oscillate << 13.0;
    }
    void errorsAreTheWholeRunsAtStepNT()
    {
        QFETCH(EquationType, type);
        QFETCH(double, T);
        const integrator::OrderStudy study = integrator::studyOrder(type, T);
        for (int NT = 2; NT <= 100; ++NT) {
            const integrator::MethodRun run = integrator::runMethods(type, T, NT);
            const integrator::Complex exact = integrator::exactComplexSolution(type, run.times[NT]);
            for (int method = 0; method < integrator::methodCount; ++method) {
                const double expected = std::abs(run.values[method][NT] - exact);
                const double studied = integrator::endError(study, MethodType(method), NT);
                QVERIFY2(sameBits(studied, expected),
                         qPrintable(QStringLiteral("NT %1, method %2: %3 against %4")
                                        .arg(NT).arg(method).arg(studied, 0, 'g', 17).arg(expected, 0, 'g', 17)));
            }
        }
    }

    // Two steps of Δt = 1/2 on y' = -y: y_2 = R(-1/2)², against e^{-1}.
    void errorsAtTwoStepsByHand_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<double>("error");
        // 1/4 against 0.36788.
        QTest::newRow("Euler") << MethodType::Euler << std::exp(-1.0) - 0.25;
        // y_1 = 0.95^10 from the ten Euler sub-steps, y_2 = 1 - y_1.
        QTest::newRow("leapfrog") << MethodType::LeapFrog << std::abs(1.0 - std::pow(0.95, 10) - std::exp(-1.0));
        // R = 1 - 1/2 + 1/8 = 0.625.
        QTest::newRow("two-step") << MethodType::TwoStep << 0.625 * 0.625 - std::exp(-1.0);
        // R = 0.625 - 1/48 + 1/384 = 0.60677083…
        QTest::newRow("Runge-Kutta") << MethodType::RungeKutta
                                     << std::pow(0.625 - 1.0 / 48 + 1.0 / 384, 2) - std::exp(-1.0);
    }
    void errorsAtTwoStepsByHand()
    {
        QFETCH(MethodType, method);
        QFETCH(double, error);
        const integrator::OrderStudy study = integrator::studyOrder(EquationType::Decay, 1.0);
        QVERIFY(std::abs(integrator::endError(study, method, 2) - error) <= 1e-15);
    }

    // log₂(e(T/50) / e(T/100)) with two decimals, as the window shows it.
    // The textbook orders are 1, 2, 2, 4; the step from T/50 to T/100 is not
    // yet small enough for them to show exactly.
    void observedOrder_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("T");
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QString>("order");
        QTest::newRow("decay, T 1, Euler") << EquationType::Decay << 1.0 << MethodType::Euler << "1.01";
        QTest::newRow("decay, T 1, leapfrog") << EquationType::Decay << 1.0 << MethodType::LeapFrog << "2.02";
        QTest::newRow("decay, T 1, two-step") << EquationType::Decay << 1.0 << MethodType::TwoStep << "2.01";
        QTest::newRow("decay, T 1, Runge-Kutta") << EquationType::Decay << 1.0 << MethodType::RungeKutta << "4.01";
        QTest::newRow("oscillate, T 1, Euler") << EquationType::Oscillate << 1.0 << MethodType::Euler << "1.00";
        QTest::newRow("oscillate, T 1, leapfrog") << EquationType::Oscillate << 1.0 << MethodType::LeapFrog << "1.99";
        QTest::newRow("oscillate, T 1, two-step") << EquationType::Oscillate << 1.0 << MethodType::TwoStep << "2.00";
        QTest::newRow("oscillate, T 1, Runge-Kutta")
            << EquationType::Oscillate << 1.0 << MethodType::RungeKutta << "4.00";
        // The parasitic root -1.22 at Δt = 0.2 grows over 100 steps and
        // spoils leapfrog's slope on y' = -y.
        QTest::newRow("decay, T 20, leapfrog") << EquationType::Decay << 20.0 << MethodType::LeapFrog << "1.55";
    }
    void observedOrder()
    {
        QFETCH(EquationType, type);
        QFETCH(double, T);
        QFETCH(MethodType, method);
        QFETCH(QString, order);
        const integrator::OrderStudy study = integrator::studyOrder(type, T);
        QCOMPARE(QString::number(integrator::observedOrder(study, method), 'f', 2), order);
    }

    // An error of zero or one that is not finite has no logarithm: no order.
    void observedOrderNeedsTwoUsableErrors_data()
    {
        QTest::addColumn<double>("coarse");
        QTest::addColumn<double>("fine");
        QTest::addColumn<double>("order");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("both usable, a quarter") << 1e-3 << 2.5e-4 << 2.0;
        QTest::newRow("coarse zero") << 0.0 << 1e-4 << nan;
        QTest::newRow("fine zero") << 1e-3 << 0.0 << nan;
        QTest::newRow("coarse infinite") << infinity << 1e-4 << nan;
        QTest::newRow("fine not a number") << 1e-3 << nan << nan;
    }
    void observedOrderNeedsTwoUsableErrors()
    {
        QFETCH(double, coarse);
        QFETCH(double, fine);
        QFETCH(double, order);
        integrator::OrderStudy study = integrator::studyOrder(EquationType::Grow, 1.0);
        std::vector<double> &errors = study.errors[static_cast<int>(MethodType::TwoStep)];
        errors[50 - 2] = coarse;
        errors[100 - 2] = fine;
        const double observed = integrator::observedOrder(study, MethodType::TwoStep);
        if (std::isnan(order))
            QVERIFY2(std::isnan(observed), qPrintable(QString::number(observed)));
        else
            QCOMPARE(observed, order);
    }

    // The readouts the class found misleading, and sound ones beside them:
    // the order from T/50 → T/100, the one before from T/25 → T/50.
    void readingFarFromTheAsymptoticRange_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("T");
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("stillTooCoarse");
        // 24 % of e^{-20} at T/50: just inside the asymptotic range (1.54 before).
        QTest::newRow("decay, T 20, trapezoidal")
            << EquationType::Decay << 20.0 << MethodType::Trapezoidal << "1.88" << true;
        // Its start values' error still shows at T/25 (-0.43 before).
        QTest::newRow("decay, T 1, leapfrog") << EquationType::Decay << 1.0 << MethodType::LeapFrog << "2.02"
                                              << true;
        QTest::newRow("decay, T 1, Euler") << EquationType::Decay << 1.0 << MethodType::Euler << "1.01" << false;
        QTest::newRow("oscillate, T 10, Runge-Kutta")
            << EquationType::Oscillate << 10.0 << MethodType::RungeKutta << "4.00" << false;
        QTest::newRow("oscillate, T 10, leapfrog") << EquationType::Oscillate << 10.0 << MethodType::LeapFrog << "2.02"
                                                   << false;
    }
    void readingFarFromTheAsymptoticRange()
    {
        QFETCH(EquationType, type);
        QFETCH(double, T);
        QFETCH(MethodType, method);
        QFETCH(QString, order);
        QFETCH(bool, stillTooCoarse);
        const integrator::OrderStudy study = integrator::studyOrder(type, T);
        const integrator::OrderReading reading = integrator::readOrder(study, method, type, T);
        QCOMPARE(reading.verdict, integrator::OrderVerdict::Measured);
        QCOMPARE(QString::number(reading.order, 'f', 2), order);
        QCOMPARE(reading.order, integrator::observedOrder(study, method));
        QCOMPARE(reading.stillTooCoarse, stillTooCoarse);
    }

    // Whole studies whose ratio of errors is no order, and sound ones beside
    // them: the verdict, the errors at T/50 and T/100 and the one at T/100
    // against the solution's size |e^{λT}|, as the study makes them.
    void verdictAgainstTheSolutionsSize_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("T");
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<integrator::OrderVerdict>("verdict");
        QTest::addColumn<QString>("coarser");
        QTest::addColumn<QString>("finer");
        QTest::addColumn<QString>("relative");
        using V = integrator::OrderVerdict;
        const EquationType own = EquationType::Custom;
        // Euler's |R|^NT, |0.2 + 0.8i|^50 and |0.6 + 0.4i|^100, against
        // e^{-40} = 4.2e-18: the ratio read 33.26, the two halvings agreeing.
        QTest::newRow("λ = -2+2i, T 20, Euler: geometric decay")
            << own << -2.0 << 2.0 << 20.0 << MethodType::Euler << V::AsLargeAsSolution << "6.5e-05" << "6.3e-15"
            << "1.5e+03";
        // Two-step has damped y away: the error is e^{-40} itself (it read
        // "not converging").
        QTest::newRow("λ = -2+2i, T 20, two-step: damped away")
            << own << -2.0 << 2.0 << 20.0 << MethodType::TwoStep << V::AsLargeAsSolution << "4.2e-18" << "4.3e-18"
            << "1";
        // Runge-Kutta is 7 % off at T/100, but 130 % at T/50 (4.27 before).
        QTest::newRow("λ = -2+2i, T 20, Runge-Kutta: not yet")
            << own << -2.0 << 2.0 << 20.0 << MethodType::RungeKutta << V::NotYetAsymptotic << "5.4e-18" << "2.8e-19"
            << "0.066";
        // (1 - 5Δt)^NT is nothing against e^{-25}: 98 % (it read 0.03).
        QTest::newRow("λ = -5, T 5, Euler: damped away")
            << own << -5.0 << 0.0 << 5.0 << MethodType::Euler << V::AsLargeAsSolution << "1.4e-11" << "1.4e-11"
            << "0.98";
        // e^{-20} = 2.1e-9 and Euler's (1 - Δt)^NT is far smaller (0.14*).
        QTest::newRow("decay, T 20, Euler: damped away")
            << EquationType::Decay << 0.0 << 0.0 << 20.0 << MethodType::Euler << V::AsLargeAsSolution << "2.1e-09"
            << "1.9e-09" << "0.9";
        // |1 + 0.4i|^50 = 40.9 and |1 + 0.2i|^100 = 7.1 against 1 (2.71*).
        QTest::newRow("oscillate, T 20, Euler: spiralled out")
            << EquationType::Oscillate << 0.0 << 0.0 << 20.0 << MethodType::Euler << V::AsLargeAsSolution << "4.0e+01"
            << "6.1e+00" << "6.1";
        // 63 % and 39 % of the solution (0.68*).
        QTest::newRow("oscillate, T 10, backward Euler: not yet")
            << EquationType::Oscillate << 0.0 << 0.0 << 10.0 << MethodType::BackwardEuler << V::NotYetAsymptotic
            << "6.3e-01" << "3.9e-01" << "0.39";
        // 24 % and 12 % of e^{-5}: an order, 0.95.
        QTest::newRow("λ = -5, T 1, Euler: measured")
            << own << -5.0 << 0.0 << 1.0 << MethodType::Euler << V::Measured << "1.6e-03" << "8.2e-04" << "0.12";
        QTest::newRow("decay, T 1, Euler: measured")
            << EquationType::Decay << 0.0 << 0.0 << 1.0 << MethodType::Euler << V::Measured << "3.7e-03" << "1.8e-03"
            << "0.005";
        QTest::newRow("decay, T 1, Runge-Kutta: measured")
            << EquationType::Decay << 0.0 << 0.0 << 1.0 << MethodType::RungeKutta << V::Measured << "5.0e-10"
            << "3.1e-11" << "8.4e-11";
    }
    void verdictAgainstTheSolutionsSize()
    {
        QFETCH(EquationType, type);
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(double, T);
        QFETCH(MethodType, method);
        QFETCH(integrator::OrderVerdict, verdict);
        QFETCH(QString, coarser);
        QFETCH(QString, finer);
        QFETCH(QString, relative);
        const integrator::ModelEquation model =
            type == EquationType::Custom ? integrator::ModelEquation::custom({re, im}) : type;
        const integrator::OrderStudy study = integrator::studyOrder(model, T);
        const integrator::OrderReading reading = integrator::readOrder(study, method, model, T);
        QCOMPARE(reading.verdict, verdict);
        const double coarse = integrator::endError(study, method, 50);
        const double fine = integrator::endError(study, method, 100);
        QCOMPARE(QString::number(coarse, 'e', 1), coarser);
        QCOMPARE(QString::number(fine, 'e', 1), finer);
        QCOMPARE(QString::number(fine / std::abs(integrator::exactComplexSolution(model, T)), 'g', 2), relative);
        // Words only: no order, and no asterisk that would call it one.
        if (verdict != integrator::OrderVerdict::Measured) {
            QCOMPARE(reading.order, 0.0);
            QVERIFY(!reading.stillTooCoarse);
        }
    }

    // The verdict from two errors and the solution's size: rounding below
    // 1e-12 of the size, an error that is half the size or more at the finer
    // step, one that does not fall, one still a quarter of it at the coarser
    // step, or an order.
    void verdictOfTwoErrors_data()
    {
        QTest::addColumn<double>("coarse");
        QTest::addColumn<double>("fine");
        QTest::addColumn<double>("size");
        QTest::addColumn<integrator::OrderVerdict>("verdict");
        using V = integrator::OrderVerdict;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("a quarter: measured") << 1e-3 << 2.5e-4 << 1.0 << V::Measured;
        QTest::newRow("both at rounding") << 3e-16 << 5e-16 << 1.0 << V::ExactToRoundOff;
        QTest::newRow("finer at rounding") << 1e-6 << 1e-13 << 1.0 << V::ExactToRoundOff;
        QTest::newRow("exact: zero") << 0.0 << 0.0 << 1.0 << V::ExactToRoundOff;
        // The same errors against e^{-20}: truncation, not rounding.
        QTest::newRow("small, of a small solution") << 1e-13 << 2.5e-14 << 2.1e-9 << V::Measured;
        QTest::newRow("large, of e^20") << 1e-3 << 2.5e-4 << 4.9e8 << V::ExactToRoundOff;
        QTest::newRow("growing") << 1e-3 << 2e-3 << 1.0 << V::NotConverging;
        QTest::newRow("standing") << 1e-3 << 1e-3 << 1.0 << V::NotConverging;
        QTest::newRow("growing to half the solution") << 0.25 << 0.5 << 1.0 << V::AsLargeAsSolution;
        QTest::newRow("the solution's size: damped away") << 0.99 << 0.98 << 1.0 << V::AsLargeAsSolution;
        QTest::newRow("just under half at the finer step") << 0.9 << 0.49 << 1.0 << V::NotYetAsymptotic;
        QTest::newRow("a quarter at the coarser step") << 0.25 << 0.13 << 1.0 << V::NotYetAsymptotic;
        QTest::newRow("just under a quarter: measured") << 0.24 << 0.12 << 1.0 << V::Measured;
        // The same errors against e^{-40}: far larger than the solution.
        QTest::newRow("of a solution of 4.2e-18") << 6.5e-5 << 6.3e-15 << 4.2e-18 << V::AsLargeAsSolution;
        QTest::newRow("overflowed") << std::numeric_limits<double>::infinity() << 1.0 << 1.0 << V::NoOrder;
        QTest::newRow("not a number") << 1e-3 << nan << 1.0 << V::NoOrder;
    }
    void verdictOfTwoErrors()
    {
        QFETCH(double, coarse);
        QFETCH(double, fine);
        QFETCH(double, size);
        QFETCH(integrator::OrderVerdict, verdict);
        QCOMPARE(integrator::judgeOrder(coarse, fine, size), verdict);
    }

    // A study whose errors are rounding noise (as an exact method's would
    // be) reads "exact to round-off", not the 1.3 its ratio gives.
    void readingOfRoundingNoise()
    {
        integrator::OrderStudy study = integrator::studyOrder(EquationType::Oscillate, 1.0);
        std::vector<double> &errors = study.errors[static_cast<int>(MethodType::RungeKutta)];
        errors[25 - 2] = 4e-16;
        errors[50 - 2] = 5e-16;
        errors[100 - 2] = 2e-16;
        const integrator::OrderReading reading =
            integrator::readOrder(study, MethodType::RungeKutta, EquationType::Oscillate, 1.0);
        QCOMPARE(reading.verdict, integrator::OrderVerdict::ExactToRoundOff);
        QVERIFY(!reading.stillTooCoarse);
    }

    // The study asks its stop request before the run of every NT, 99 times
    // in all. A request that says true at question k ends the study there,
    // holding the runs of NT = 2 ... k, bit for bit those of the whole study;
    // without the run of NT = 100 there is no order to read.
    void stopsAtTheQuestionThatSaysSo_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("set before the study") << 1 << 0 << true;
        QTest::newRow("before the run of NT = 50") << 49 << 48 << true;
        QTest::newRow("before the last run, NT = 100") << 99 << 98 << true;
        QTest::newRow("set after the last question: complete") << 100 << 99 << false;
    }
    void stopsAtTheQuestionThatSaysSo()
    {
        QFETCH(int, stopAt);
        QFETCH(int, held);
        QFETCH(bool, stopped);
        int questions = 0;
        const integrator::OrderStudy study =
            integrator::studyOrder(EquationType::Oscillate, 1.0, [&] { return ++questions >= stopAt; });
        QCOMPARE(study.stopped, stopped);
        QCOMPARE(questions, std::min(stopAt, 99));
        QCOMPARE(int(study.steps.size()), held);
        const integrator::OrderStudy whole = integrator::studyOrder(EquationType::Oscillate, 1.0);
        QVERIFY(!whole.stopped);
        for (int method = 0; method < integrator::methodCount; ++method) {
            QCOMPARE(int(study.errors[method].size()), held);
            for (int k = 0; k < held; ++k)
                QVERIFY(sameBits(study.errors[method][k], whole.errors[method][k]));
            const auto type = static_cast<MethodType>(method);
            const integrator::OrderReading reading = integrator::readOrder(study, type, EquationType::Oscillate, 1.0);
            QCOMPARE(reading.verdict, stopped ? integrator::OrderVerdict::NoOrder
                                              : integrator::readOrder(whole, type, EquationType::Oscillate, 1.0).verdict);
        }
    }

    void endErrorOutsideTheStudyIsNaN_data()
    {
        QTest::addColumn<int>("NT");
        QTest::newRow("one step") << 1;
        QTest::newRow("101 steps") << 101;
    }
    void endErrorOutsideTheStudyIsNaN()
    {
        QFETCH(int, NT);
        const integrator::OrderStudy study = integrator::studyOrder(EquationType::Decay, 1.0);
        QVERIFY(std::isnan(integrator::endError(study, MethodType::Euler, NT)));
        QVERIFY(std::isnan(integrator::observedOrder(integrator::OrderStudy{}, MethodType::Euler)));
    }
};

QTEST_MAIN(TestOrderStudyCore)
#include "tst_order_study_core.moc"
