// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <cmath>
#include <complex>

#include "method_run.h"
#include "methods.h"
#include "model_problem.h"
#include "time_grid.h"

using integrator::Complex;
using integrator::EquationType;

// Checks the integrator's single steps, exact solutions, time grid and whole runs against values
// worked out by hand. Qt Test calls each function ending in _data first and then runs the test of
// the same name once per row, so data flows from the row through QFETCH into one library call and
// its comparison. The tests share only the constants and the tolerance helper below, not any
// changing state, so each can run alone. Right-hand side and step formulas are checked one call at
// a time, while the later tests take complete runs from runMethods and look at their length,
// values and order of accuracy. The metatype declarations let the equation, method and complex
// types travel as table columns, and they have to stand at global scope before their first use
// there.
Q_DECLARE_METATYPE(Complex)
Q_DECLARE_METATYPE(EquationType)
Q_DECLARE_METATYPE(integrator::MethodType)

namespace {

// Rounded to a double, so the cosine of pi/2 comes out near 6e-17 rather than 0; rows built on it
// need a tolerance.
constexpr double pi = 3.14159265358979323846;

// An equation type that the enumeration does not name.
const EquationType unnamedType = static_cast<EquationType>(4);

// b is the expected value and sets the scale, so the arguments are not interchangeable.
bool close(Complex a, Complex b, double tolerance = 1e-12)
{
    // Relative above modulus 1, absolute below it: with the default tolerance an expected 291
    // allows 2.91e-10, an expected 0 allows 1e-12. A NaN in a makes the comparison false, so it
    // fails the test.
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs table and test by name alone,
// so renaming a test means renaming its _data function too.
class TestIntegratorCore : public QObject
{
    Q_OBJECT

private slots:
    void timeStepIsTOverNT_data()
    {
        // Column names and types must match the QFETCH lines of the test exactly; a mismatch shows
        // only at run time.
        QTest::addColumn<double>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<double>("dt");
        QTest::newRow("start-up, T 1, NT 2") << 1.0 << 2 << 0.5;
        QTest::newRow("smallest step, T 1, NT 100") << 1.0 << 100 << 0.01;
        QTest::newRow("largest step, T 20, NT 2") << 20.0 << 2 << 10.0;
        // A third has no exact binary form; QCOMPARE on doubles allows a small relative
        // difference, so the last bit does not matter.
        QTest::newRow("T 1, NT 3") << 1.0 << 3 << 1.0 / 3.0;
    }
    void timeStepIsTOverNT()
    {
        QFETCH(double, T);
        QFETCH(int, NT);
        QFETCH(double, dt);
        const integrator::TimeGrid grid(T, NT);
        QCOMPARE(grid.getT(), T);
        QCOMPARE(grid.getNT(), NT);
        QCOMPARE(grid.getDt(), dt);
    }

    void rightHandSideIsLambdaTimesY_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<Complex>("y");
        QTest::addColumn<Complex>("expected");
        // λ is i here, so 1 turns to i and, in the next row, i turns to -1.
        QTest::newRow("oscillate, 1") << EquationType::Oscillate << Complex(1, 0) << Complex(0, 1);
        QTest::newRow("oscillate, i") << EquationType::Oscillate << Complex(0, 1) << Complex(-1, 0);
        // i(2 - 3i) = 2i - 3i² = 3 + 2i. With two different nonzero parts, a swapped part or a
        // wrong sign cannot go unnoticed.
        QTest::newRow("oscillate, 2 - 3i") << EquationType::Oscillate << Complex(2, -3) << Complex(3, 2);
        QTest::newRow("decay, 2 - 3i") << EquationType::Decay << Complex(2, -3) << Complex(-2, 3);
        QTest::newRow("grow, 2 - 3i") << EquationType::Grow << Complex(2, -3) << Complex(2, -3);
        // Values outside the enumeration, above it here and below it in the next row, must give 0,
        // as if λ were 0.
        QTest::newRow("type 4, 2 - 3i") << unnamedType << Complex(2, -3) << Complex(0, 0);
        QTest::newRow("type -1, 1") << static_cast<EquationType>(-1) << Complex(1, 0) << Complex(0, 0);
    }
    void rightHandSideIsLambdaTimesY()
    {
        QFETCH(EquationType, type);
        QFETCH(Complex, y);
        QFETCH(Complex, expected);
        const Complex f = integrator::rightHandSide(type, y);
        // Compared part by part because QCOMPARE on doubles is tolerant, while on a Complex it
        // would demand exact equality.
        QCOMPARE(f.real(), expected.real());
        QCOMPARE(f.imag(), expected.imag());
    }

    void exactSolutionIsRealPartOfExponential_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("real");
        QTest::addColumn<double>("imaginary");
        QTest::newRow("decay, t 0") << EquationType::Decay << 0.0 << 1.0 << 0.0;
        QTest::newRow("grow, t 0") << EquationType::Grow << 0.0 << 1.0 << 0.0;
        QTest::newRow("oscillate, t 0") << EquationType::Oscillate << 0.0 << 1.0 << 0.0;
        QTest::newRow("decay, t 1") << EquationType::Decay << 1.0 << 1.0 / M_E << 0.0;
        QTest::newRow("grow, t 1") << EquationType::Grow << 1.0 << M_E << 0.0;
        // e^30 is about 1.07e13, so the relative tolerance of 1e-15 allows about 0.01 here; an
        // absolute one would be finer than the spacing of doubles at that size.
        QTest::newRow("grow, t 30") << EquationType::Grow << 30.0 << 1.0686474581524463e13 << 0.0;
        QTest::newRow("oscillate, t pi") << EquationType::Oscillate << pi << -1.0 << 0.0;
        QTest::newRow("oscillate, t pi/2") << EquationType::Oscillate << pi / 2 << 0.0 << 1.0;
        // For an unnamed type the exact solution is 0, although the step functions leave y = 1
        // unchanged for it.
        QTest::newRow("type 4, t 1") << unnamedType << 1.0 << 0.0 << 0.0;
    }
    void exactSolutionIsRealPartOfExponential()
    {
        QFETCH(EquationType, type);
        QFETCH(double, t);
        QFETCH(double, real);
        QFETCH(double, imaginary);
        const double exact = integrator::exactSolution(type, t);
        const Complex complexExact = integrator::exactComplexSolution(type, t);
        // The bound stays at 1e-15 for values below 1, which lets the cosine at pi/2 pass as 0.
        // Seventeen digits in the message are enough to identify the double.
        QVERIFY2(std::abs(exact - real) <= 1e-15 * std::max(1.0, std::abs(real)),
                 qPrintable(QString::number(exact, 'g', 17)));
        QVERIFY(close(complexExact, Complex(real, imaginary), 1e-15));
        // The charts' two error curves must agree where the solution is real.
        QCOMPARE(complexExact.real(), exact);
    }

    // A λ of the student's own: y = e^{λt}, whose imaginary part turns the
    // same way as Im λ (e^{iπt/2} reaches i at t = 1, not -i).
    void customExactSolutionIsTheComplexExponential_data()
    {
        QTest::addColumn<Complex>("lambda");
        QTest::addColumn<double>("t");
        QTest::addColumn<Complex>("expected");
        QTest::newRow("i pi/2, t 1") << Complex(0, pi / 2) << 1.0 << Complex(0, 1);
        QTest::newRow("-i pi/2, t 1") << Complex(0, -pi / 2) << 1.0 << Complex(0, -1);
        // λt = -2 + iπ/2, so the result is e^{-2} turned by a quarter circle: no real part, e^{-2}
        // as imaginary part.
        QTest::newRow("-1 + i pi/4, t 2") << Complex(-1, pi / 4) << 2.0 << Complex(0, std::exp(-2.0));
        // This row and the next take the expected value from std::exp itself; the sign of the turn
        // is pinned independently by the quarter-turn rows above.
        QTest::newRow("-1 + 2i, t 0.75") << Complex(-1, 2) << 0.75 << std::exp(Complex(-1, 2) * 0.75);
        QTest::newRow("0.5 - 3i, t 2") << Complex(0.5, -3) << 2.0 << std::exp(Complex(0.5, -3) * 2.0);
        QTest::newRow("-2, t 1") << Complex(-2, 0) << 1.0 << Complex(std::exp(-2.0), 0);
    }
    void customExactSolutionIsTheComplexExponential()
    {
        QFETCH(Complex, lambda);
        QFETCH(double, t);
        QFETCH(Complex, expected);
        const auto equation = integrator::ModelEquation::custom(lambda);
        const Complex exact = integrator::exactComplexSolution(equation, t);
        QVERIFY2(close(exact, expected, 1e-15), qPrintable(QStringLiteral("%1 %2i").arg(exact.real()).arg(exact.imag())));
        // Repeats the check against std::exp, which ties the hand-written expectations to the
        // formula as well.
        QVERIFY(close(exact, std::exp(lambda * t), 1e-15));
        QCOMPARE(integrator::exactSolution(equation, t), exact.real());
    }

    // One step from y = 1 multiplies by the method's amplification factor,
    // a polynomial in z = λΔt: Euler 1 + z, midpoint 1 + z + z²/2,
    // Runge-Kutta 1 + z + z²/2 + z³/6 + z⁴/24.
    void oneStepMultipliesByAmplificationFactor_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("dt");
        QTest::addColumn<Complex>("euler");
        QTest::addColumn<Complex>("twoStep");
        QTest::addColumn<Complex>("rungeKutta");
        // z = 0.5: 1 + 0.5 = 1.5, then + 0.125 = 1.625, then + 0.125/6 + 0.0625/24 = 1.6484375.
        QTest::newRow("grow, dt 0.5") << EquationType::Grow << 0.5 << Complex(1.5, 0)
                                      << Complex(1.625, 0) << Complex(1.6484375, 0);
        // z = -10: 1 - 10 = -9, then + 50 = 41, then - 1000/6 + 10000/24 = + 250 gives 291. Far
        // outside the range of useful steps, the high powers dominate and a wrong coefficient
        // stands out.
        QTest::newRow("decay, dt 10") << EquationType::Decay << 10.0 << Complex(-9, 0)
                                      << Complex(41, 0) << Complex(291, 0);
        // z = i/2: z² = -1/4, z³ = -i/8, z⁴ = 1/16.
        QTest::newRow("oscillate, dt 0.5") << EquationType::Oscillate << 0.5 << Complex(1, 0.5)
                                           << Complex(0.875, 0.5)
                                           << Complex(1 - 0.125 + 1.0 / 384, 0.5 - 1.0 / 48);
        // With a right-hand side of 0 every factor is 1, so y keeps its value.
        QTest::newRow("type 4, dt 0.5") << unnamedType << 0.5 << Complex(1, 0) << Complex(1, 0)
                                        << Complex(1, 0);
    }
    void oneStepMultipliesByAmplificationFactor()
    {
        QFETCH(EquationType, type);
        QFETCH(double, dt);
        QFETCH(Complex, euler);
        QFETCH(Complex, twoStep);
        QFETCH(Complex, rungeKutta);
        const Complex one(1, 0);
        QVERIFY(close(integrator::eulerStep(type, one, dt), euler));
        QVERIFY(close(integrator::twoStepStep(type, one, dt), twoStep));
        QVERIFY(close(integrator::rungeKuttaStep(type, one, dt), rungeKutta));
        // Linear in y: from 2 - 3i every result is (2 - 3i) times as large.
        const Complex y(2, -3);
        QVERIFY(close(integrator::eulerStep(type, y, dt), y * euler));
        QVERIFY(close(integrator::twoStepStep(type, y, dt), y * twoStep));
        QVERIFY(close(integrator::rungeKuttaStep(type, y, dt), y * rungeKutta));
    }

    void leapFrogStepShiftsLevels_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<Complex>("current");
        QTest::addColumn<Complex>("next");
        QTest::addColumn<double>("dt");
        QTest::addColumn<Complex>("after");
        // y_{n+2} = y_n + 2Δt λ y_{n+1}
        QTest::newRow("grow, 1 then 1.5, dt 0.5")
            << EquationType::Grow << Complex(1, 0) << Complex(1.5, 0) << 0.5 << Complex(2.5, 0);
        // 1 + 2·10·(-1)·0 = 1. This row and the next are the second and third steps of the run in
        // wholeRunWithLargeSteps.
        QTest::newRow("decay, 1 then 0, dt 10")
            << EquationType::Decay << Complex(1, 0) << Complex(0, 0) << 10.0 << Complex(1, 0);
        QTest::newRow("decay, 0 then 1, dt 10")
            << EquationType::Decay << Complex(0, 0) << Complex(1, 0) << 10.0 << Complex(-20, 0);
        // 1 + 0.2i(1 + 0.1i) = 1 + 0.2i - 0.02 = 0.98 + 0.2i.
        QTest::newRow("oscillate, 1 then 1 + i/10, dt 0.1")
            << EquationType::Oscillate << Complex(1, 0) << Complex(1, 0.1) << 0.1
            << Complex(0.98, 0.2);
        // With λ = 0 the new value is the older level, 1, and not the newer one, 2.
        QTest::newRow("type 4, 1 then 2, dt 1")
            << unnamedType << Complex(1, 0) << Complex(2, 0) << 1.0 << Complex(1, 0);
    }
    void leapFrogStepShiftsLevels()
    {
        QFETCH(EquationType, type);
        QFETCH(Complex, current);
        QFETCH(Complex, next);
        QFETCH(double, dt);
        QFETCH(Complex, after);
        const integrator::LeapFrogState state =
            integrator::leapFrogStep(type, integrator::LeapFrogState{current, next}, dt);
        // Exact equality is right here: the newer level is only moved into the older place, with
        // no arithmetic on it.
        QCOMPARE(state.current, next);
        QVERIFY(close(state.next, after));
    }

    // Ten Euler sub-steps of Δt/10: (1 + 0.1 λΔt)^10.
    void leapFrogStartValueIsTenEulerSubSteps_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("dt");
        QTest::addColumn<Complex>("expected");
        // The sub-step is 0.05, so each one multiplies by 1.05.
        QTest::newRow("grow, dt 0.5") << EquationType::Grow << 0.5 << Complex(std::pow(1.05, 10), 0);
        // h = 1: the first sub-step lands on 0 exactly and stays there.
        QTest::newRow("decay, dt 10") << EquationType::Decay << 10.0 << Complex(0, 0);
        QTest::newRow("decay, dt 0.01") << EquationType::Decay << 0.01 << Complex(std::pow(0.999, 10), 0);
        QTest::newRow("oscillate, dt 0.5") << EquationType::Oscillate << 0.5
                                           << std::pow(Complex(1, 0.05), 10);
        QTest::newRow("type 4, dt 0.5") << unnamedType << 0.5 << Complex(1, 0);
    }
    void leapFrogStartValueIsTenEulerSubSteps()
    {
        QFETCH(EquationType, type);
        QFETCH(double, dt);
        QFETCH(Complex, expected);
        // Tighter than the default tolerance, yet wide enough for the rounding of ten
        // multiplications.
        QVERIFY(close(integrator::leapFrogStartValue(type, dt), expected, 1e-14));
    }

    // The run goes on while T + Δt/1000 > t, so the step from t ≈ T is made.
    void runIsOverPastTPlusAThousandthStep_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("dt");
        QTest::addColumn<bool>("over");
        QTest::newRow("start") << 0.0 << 1.0 << 0.5 << false;
        // Reaching T does not end the run, which is why a run holds one value beyond T.
        QTest::newRow("exactly T") << 1.0 << 1.0 << 0.5 << false;
        // Δt/1000 is 0.0005, so time and limit coincide; the comparison is strict, and equality
        // already counts as over.
        QTest::newRow("T + Δt/1000 itself") << 1.0005 << 1.0 << 0.5 << true;
        QTest::newRow("T + Δt, after the last step") << 1.5 << 1.0 << 0.5 << true;
        // Comparisons with NaN are false, so the condition for going on fails and a loop built on
        // it ends.
        QTest::newRow("not a number") << std::nan("") << 1.0 << 0.5 << true;
    }
    void runIsOverPastTPlusAThousandthStep()
    {
        QFETCH(double, time);
        QFETCH(double, T);
        QFETCH(double, dt);
        QFETCH(bool, over);
        QCOMPARE(integrator::runIsOver(time, T, dt), over);
    }

    // A whole run holds the start and NT + 1 steps, the last near T + Δt.
    void wholeRunMakesNTPlusOneSteps_data()
    {
        QTest::addColumn<double>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("start-up, T 1, NT 2") << 1.0 << 2;
        QTest::newRow("T 20, NT 2") << 20.0 << 2;
        QTest::newRow("T 7, NT 3 (Δt not a binary fraction)") << 7.0 << 3;
        QTest::newRow("T 13, NT 97") << 13.0 << 97;
        QTest::newRow("T 20, NT 100") << 20.0 << 100;
    }
    void wholeRunMakesNTPlusOneSteps()
    {
        QFETCH(double, T);
        QFETCH(int, NT);
        const integrator::MethodRun run = integrator::runMethods(EquationType::Oscillate, T, NT);
        // The start plus NT + 1 steps: NT = 2 gives 4 entries. A failed QCOMPARE leaves the test,
        // so a run that is too short never reaches the indexing by NT below.
        QCOMPARE(int(run.times.size()), NT + 2);
        for (const std::vector<Complex> &values : run.values)
            QCOMPARE(int(values.size()), NT + 2);
        QCOMPARE(run.times.front(), 0.0);
        // Index 0 is t = 0, so index NT is t = T up to rounding, and the last entry lies one step
        // further: 30 for T = 20, NT = 2.
        QVERIFY(std::abs(run.times[NT] - T) < 1e-12 * T);
        QVERIFY(std::abs(run.times.back() - (T + T / NT)) < 1e-12 * T);
        for (const std::vector<Complex> &values : run.values)
            QCOMPARE(values.front(), Complex(1, 0));
    }

    // y' = -y with T = 20, NT = 2 (Δt = 10): Euler multiplies by -9 per step;
    // the leapfrog start value is 0 (h = 1), then 1, -20.
    void wholeRunWithLargeSteps()
    {
        const integrator::MethodRun run = integrator::runMethods(EquationType::Decay, 20.0, 2);
        // The values are whole numbers that doubles hold exactly, so the vectors can be compared
        // with ==. The parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(run.of(integrator::MethodType::Euler),
                 (std::vector<Complex>{{1, 0}, {-9, 0}, {81, 0}, {-729, 0}}));
        QCOMPARE(run.of(integrator::MethodType::LeapFrog),
                 (std::vector<Complex>{{1, 0}, {0, 0}, {1, 0}, {-20, 0}}));
        // The factor is 1 - 10 + 50 = 41, and the entries are its powers: 41² = 1681, 41³ = 68921.
        QCOMPARE(run.of(integrator::MethodType::TwoStep),
                 (std::vector<Complex>{{1, 0}, {41, 0}, {1681, 0}, {68921, 0}}));
        QCOMPARE(run.times, (std::vector<double>{0.0, 10.0, 20.0, 30.0}));
    }

    // The error at t = T, |y_NT - e^{λT}|, falls like Δt^p: halving the step
    // divides it by about 2^p (Euler 1, leapfrog and midpoint 2, Runge-Kutta 4).
    void errorAtTFallsWithTheOrder_data()
    {
        QTest::addColumn<integrator::MethodType>("method");
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("ratio");
        QTest::newRow("euler, decay") << integrator::MethodType::Euler << EquationType::Decay << 2.0;
        // Leapfrog is measured on the oscillation because its stable set is the segment from -i to
        // i; on decay its second, spurious root would grow and blur the ratio.
        QTest::newRow("leapfrog, oscillate") << integrator::MethodType::LeapFrog << EquationType::Oscillate << 4.0;
        QTest::newRow("two-step, grow") << integrator::MethodType::TwoStep << EquationType::Grow << 4.0;
        QTest::newRow("runge-kutta, oscillate") << integrator::MethodType::RungeKutta << EquationType::Oscillate << 16.0;
    }
    void errorAtTFallsWithTheOrder()
    {
        QFETCH(integrator::MethodType, method);
        QFETCH(EquationType, type);
        QFETCH(double, ratio);
        // Reads index NT, not the last entry, which lies one step past T. The modulus of the
        // complex difference counts errors of phase as well as of size.
        const auto errorAtT = [&](int NT) {
            const integrator::MethodRun run = integrator::runMethods(type, 2.0, NT);
            return std::abs(run.of(method)[NT] - integrator::exactComplexSolution(type, run.times[NT]));
        };
        // With T = 2 the steps are 0.05 and 0.025. Runge-Kutta's errors there, about 1e-7 and
        // 6e-9, are small but still well above rounding.
        const double measured = errorAtT(40) / errorAtT(80);
        // Ten percent leaves room for higher-order terms but still separates the orders: 4 accepts
        // 3.6 to 4.4, 16 accepts 14.4 to 17.6.
        QVERIFY2(std::abs(measured / ratio - 1.0) < 0.1, qPrintable(QString::number(measured)));
    }

    // For y' = iy, |1 + iΔt| = √(1 + Δt²): Euler's modulus grows every step.
    void eulerSpiralsOutwardForOscillation_data()
    {
        QTest::addColumn<double>("dt");
        QTest::newRow("dt 0.01") << 0.01;
        QTest::newRow("dt 0.5") << 0.5;
        QTest::newRow("dt 10") << 10.0;
    }
    void eulerSpiralsOutwardForOscillation()
    {
        QFETCH(double, dt);
        Complex y(1, 0);
        for (int step = 1; step <= 5; ++step) {
            y = integrator::eulerStep(EquationType::Oscillate, y, dt);
            // √(1 + Δt²) to the power of the step count. At Δt = 10 five steps reach 101^2.5,
            // about 102500, hence the relative tolerance; at Δt = 0.01 they reach only 1.00025.
            const double expected = std::pow(1 + dt * dt, 0.5 * step);
            QVERIFY(std::abs(std::abs(y) - expected) <= 1e-12 * expected);
        }
    }
};

// Runs the tests without an application object, so tests added here cannot rely on an event loop.
// The moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestIntegratorCore)
#include "tst_integrator_core.moc"
