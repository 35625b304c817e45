// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's view layer against numbers worked by hand: the solution charts'
// ranges, the error and order charts' decades, and the stability readouts'
// wording at points where the method's fate is known.
#include <QtTest>

#include <cmath>
#include <limits>

#include "amplification_view.h"
#include "error_range.h"
#include "exact_curve_view.h"
#include "order_study_view.h"
#include "time_grid.h"

using integrator::Complex;
using integrator::EquationType;
using integrator::MethodType;
using quenlithViews::ReadoutWording;

// QTest stores test data in QVariant, so a type used in addColumn and QFETCH must be declared as a
// metatype at namespace scope before its first use. EquationType is not declared here, which is
// why the range test passes it as an int and casts it back.
Q_DECLARE_METATYPE(Complex)
Q_DECLARE_METATYPE(MethodType)
Q_DECLARE_METATYPE(ReadoutWording)

class TestQuenlithViews : public QObject
{
    Q_OBJECT

private slots:
    void solutionRangeOfEachEquation_data()
    {
        // The lambda column is read for Custom rows only; the other rows carry 0.0 as a filler. In
        // the growth rows e^2 ≈ 7.39 lies under the cap of 50, while e^20 ≈ 4.9e8 lies far above
        // it.
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("decay: fixed") << int(EquationType::Decay) << 0.0 << 7.0 << -0.5 << 1.5;
        QTest::newRow("growth T = 2: e^2") << int(EquationType::Grow) << 0.0 << 2.0 << 0.0 << std::exp(2.0);
        QTest::newRow("growth T = 20: capped at 50") << int(EquationType::Grow) << 0.0 << 20.0 << 0.0 << 50.0;
        QTest::newRow("oscillation: fixed") << int(EquationType::Oscillate) << 0.0 << 3.0 << -2.0 << 2.0;
        // e^{t} from 1 to e: a tenth of the span e - 1 beyond either end.
        QTest::newRow("λ = 1, T = 1") << int(EquationType::Custom) << 1.0 << 1.0 << 1.0 - 0.1 * (std::exp(1.0) - 1.0)
                                      << std::exp(1.0) + 0.1 * (std::exp(1.0) - 1.0);
        // A span under 1 keeps the smallest margin, 0.1: e^{-t} from 1 to
        // e^{-1}, and a flat curve.
        QTest::newRow("λ = -1, T = 1") << int(EquationType::Custom) << -1.0 << 1.0 << std::exp(-1.0) - 0.1 << 1.1;
        QTest::newRow("λ = 0: flat") << int(EquationType::Custom) << 0.0 << 5.0 << 0.9 << 1.1;
    }
    void solutionRangeOfEachEquation()
    {
        QFETCH(int, type);
        QFETCH(double, lambda);
        QFETCH(double, time);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        // A custom equation needs its λ, so it comes from the factory function; the three fixed
        // equations are built from the enum value alone.
        const auto equation = type == int(EquationType::Custom)
                                  ? integrator::ModelEquation::custom(Complex(lambda, 0.0))
                                  : integrator::ModelEquation(static_cast<EquationType>(type));
        const quenlithViews::ExactCurveView view = quenlithViews::exactCurveView(equation, time);
        // QCOMPARE allows doubles a relative error of about 1e-12. That leaves no room around an
        // expected 0.0, so the growth rows need a lower end of exactly zero.
        QCOMPARE(view.lowest, lowest);
        QCOMPARE(view.highest, highest);
        // 200 equal intervals give 201 points, both ends included.
        QCOMPARE(view.x.size(), std::size_t(201));
    }

    // λ = -50, T = 1, NT = 10: z = -5, where the trapezoidal rule's
    // y_n = (-3/7)^n stays bounded and its first step -3/7 is the lowest
    // value held. The span 1 + 3/7 with a tenth beyond: -4/7 … 8/7.
    void solutionRangeHoldsTheBoundedMethods()
    {
        const auto equation = integrator::ModelEquation::custom(Complex(-50.0, 0.0));
        const integrator::TimeGrid grid(1.0, 10);
        const quenlithViews::ExactCurveView view = quenlithViews::exactCurveView(equation, grid);
        // The factor is (1 - 2.5)/(1 + 2.5) = -3/7 and a tenth of the span 10/7 is 1/7, giving
        // -4/7 and 8/7. Explicit Euler would multiply by 1 - 5 = -4 here, so a range that took in
        // its growing run would reach far lower.
        QCOMPARE(view.lowest, -4.0 / 7.0);
        QCOMPARE(view.highest, 8.0 / 7.0);
        // Without the run only the exact curve, from 1 down to e^{-50}.
        QVERIFY(quenlithViews::exactCurveView(equation, 1.0).lowest > -0.11);
    }

    void errorRangeCoversWholeDecades_data()
    {
        QTest::addColumn<double>("lowestDrawn");
        QTest::addColumn<double>("highestDrawn");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // The ends move outward to powers of ten: 3e-5 down to 1e-5 and 2e-3 up to 1e-2.
        QTest::newRow("decades around") << 3e-5 << 2e-3 << 1e-5 << 1e-2;
        QTest::newRow("one power of ten: a decade") << 1e-3 << 1e-3 << 1e-3 << 1e-2;
        // Both values lie under the floor, so both ends land on 1e-16 and the smallest width of
        // one decade lifts the top to 1e-15.
        QTest::newRow("below rounding: held at 1e-16") << 1e-30 << 1e-20 << 1e-16 << 1e-15;
        QTest::newRow("past 1e16: held there") << 2e10 << 1e40 << 1e10 << 1e16;
    }
    void errorRangeCoversWholeDecades()
    {
        QFETCH(double, lowestDrawn);
        QFETCH(double, highestDrawn);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const quenlithViews::ErrorRange range = quenlithViews::errorRangeCovering(lowestDrawn, highestDrawn);
        // The comparison is relative, so even ends as small as 1e-16 and 1e-15 are told apart.
        QCOMPARE(range.lowest, lowest);
        QCOMPARE(range.highest, highest);
    }

    void orderAxesOfWholeDecades()
    {
        // 1e-9 … 1e-1, eight decades: a line every second, -10 … 0.
        quenlithViews::OrderAxes axes = quenlithViews::orderAxes(1.0, 1e-9, 1e-1);
        // The exponents -9 and -1 move outward to multiples of the line spacing 2, which gives -10
        // and 0.
        QCOMPARE(axes.lowDecade, -10);
        QCOMPARE(axes.highDecade, 0);
        QCOMPARE(axes.decadesPerLine, 2);
        // The step axis runs from T divided by the largest number of steps to T divided by the
        // smallest, here with T = 1, each end widened by a factor of 1.5.
        QCOMPARE(axes.shortestStep, 1.0 / integrator::mostStudySteps / 1.5);
        QCOMPARE(axes.longestStep, 1.0 / integrator::fewestStudySteps * 1.5);
        // Nothing drawn: 1e-1 … 1e1.
        axes = quenlithViews::orderAxes(1.0, std::numeric_limits<double>::infinity(), 0.0);
        // A lowest value of infinity with a highest of 0 is what a minimum and maximum search
        // holds before it meets a point; the axes must still get a finite range.
        QCOMPARE(axes.lowDecade, -1);
        QCOMPARE(axes.highDecade, 1);
        // 1e-10 … 1e305: 315 decades, a line every 53, stopped at 1e300.
        axes = quenlithViews::orderAxes(1.0, 1e-10, 1e305);
        QCOMPARE(axes.decadesPerLine, 53);
        // -10 moves outward to -53, a multiple of 53. The next multiple above 305 would be 318, so
        // the stop at 300 decides the top, which is then no multiple of the spacing.
        QCOMPARE(axes.lowDecade, -53);
        QCOMPARE(axes.highDecade, 300);
    }

    void readoutWordingAtKnownPoints_data()
    {
        // The explicit Euler factor is 1 + z. The leapfrog roots are z ± sqrt(z² + 1): for z = i/2
        // both have modulus sqrt(0.25 + 0.75) = 1, and for z = -0.1 they are about 0.905 and
        // -1.105, the second of which grows.
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<Complex>("z");
        QTest::addColumn<ReadoutWording>("wording");
        QTest::newRow("Euler z = -1: R = 0") << MethodType::Euler << Complex(-1, 0) << ReadoutWording::Factor;
        QTest::newRow("Euler z = -3: |R| = 2") << MethodType::Euler << Complex(-3, 0) << ReadoutWording::FactorGrows;
        QTest::newRow("leapfrog z = i/2: |ζ| = 1") << MethodType::LeapFrog << Complex(0, 0.5) << ReadoutWording::Root;
        // At z = i the square root vanishes and both roots equal i. Their modulus is 1, yet a
        // double root on the unit circle lets the solution grow linearly, so it has a wording
        // apart from Root.
        QTest::newRow("leapfrog z = i: double root")
                        << MethodType::LeapFrog << Complex(0, 1) << ReadoutWording::DoubleRoot;
        QTest::newRow("leapfrog z = -0.1: |ζ| > 1")
                        << MethodType::LeapFrog << Complex(-0.1, 0) << ReadoutWording::RootGrows;
        QTest::newRow("backward Euler z = 1: 1 - z = 0")
                        << MethodType::BackwardEuler << Complex(1, 0) << ReadoutWording::Singular;
        QTest::newRow("trapezoidal z = 2: 1 - z/2 = 0")
                        << MethodType::Trapezoidal << Complex(2, 0) << ReadoutWording::Singular;
        QTest::newRow("backward Euler z = -5: 1/6")
                        << MethodType::BackwardEuler << Complex(-5, 0) << ReadoutWording::Factor;
    }
    void readoutWordingAtKnownPoints()
    {
        QFETCH(MethodType, method);
        QFETCH(Complex, z);
        QFETCH(ReadoutWording, wording);
        // One call yields the wordings at z, indexed by the method's enum value, so the array
        // order must follow MethodType.
        QCOMPARE(quenlithViews::amplificationAt(z).wordings[static_cast<int>(method)], wording);
    }
};

// The tests call plain functions and create no widgets, so no application object is needed.
QTEST_APPLESS_MAIN(TestQuenlithViews)
#include "tst_quenlith_views.moc"
