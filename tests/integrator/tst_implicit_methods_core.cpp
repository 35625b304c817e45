// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "method_run.h"
#include "methods.h"
#include "order_study.h"
#include "stability.h"

using integrator::Complex;
using integrator::EquationType;
using integrator::MethodType;

Q_DECLARE_METATYPE(EquationType)
Q_DECLARE_METATYPE(MethodType)
Q_DECLARE_METATYPE(Complex)

namespace {

// Whether p lies inside the polygon by the odd-even rule: a ray from p to
// the right crosses its edges an odd number of times.
bool oddEvenInside(const std::vector<Complex> &polygon, Complex p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Complex a = polygon[i];
        const Complex b = polygon[j];
        if ((a.imag() > p.imag()) != (b.imag() > p.imag())
            && p.real() < a.real() + (p.imag() - a.imag()) * (b.real() - a.real()) / (b.imag() - a.imag()))
            inside = !inside;
    }
    return inside;
}

} // namespace

// Backward Euler and the trapezoidal rule: their factors, their edges on the
// map, the singular step, and their orders.
class TestImplicitMethodsCore : public QObject
{
    Q_OBJECT

private slots:
    // |R(z)| of all six at z = λΔt for λ = -50: Δt = 1/10 (z = -5) and
    // Δt = 1 (z = -50). By hand: 1 + z = -4; leapfrog 5 + √26 = 10.0990;
    // 1 - 5 + 12.5 = 8.5; 1 - 5 + 12.5 - 125/6 + 625/24 = 13.7083;
    // 1/6 = 0.1667; |(-1.5)/3.5| = 3/7 = 0.4286; 1/51 = 0.0196; 24/26 = 0.9231.
    void moduliAtStiffSteps_data()
    {
        QTest::addColumn<double>("z");
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QString>("shown");
        QTest::newRow("z = -5, Euler") << -5.0 << MethodType::Euler << "4.0000";
        QTest::newRow("z = -5, leapfrog") << -5.0 << MethodType::LeapFrog << "10.0990";
        QTest::newRow("z = -5, two-step") << -5.0 << MethodType::TwoStep << "8.5000";
        QTest::newRow("z = -5, Runge-Kutta") << -5.0 << MethodType::RungeKutta << "13.7083";
        QTest::newRow("z = -5, backward Euler") << -5.0 << MethodType::BackwardEuler << "0.1667";
        QTest::newRow("z = -5, trapezoidal") << -5.0 << MethodType::Trapezoidal << "0.4286";
        QTest::newRow("z = -50, backward Euler") << -50.0 << MethodType::BackwardEuler << "0.0196";
        QTest::newRow("z = -50, trapezoidal") << -50.0 << MethodType::Trapezoidal << "0.9231";
        // BDF2: 1/|2 - √(1 + 2z)|, at z = -5 1/|2 - 3i| = 1/√13, at z = -50 1/√103.
        QTest::newRow("z = -5, BDF2") << -5.0 << MethodType::Bdf2 << "0.2774";
        QTest::newRow("z = -50, BDF2") << -50.0 << MethodType::Bdf2 << "0.0985";
    }
    void moduliAtStiffSteps()
    {
        QFETCH(double, z);
        QFETCH(MethodType, method);
        QFETCH(QString, shown);
        QCOMPARE(QString::number(integrator::amplificationModulus(method, Complex(z, 0.0)), 'f', 4), shown);
    }

    // One step from y = 1 is R(z), at steps from tiny to stiff, on the three
    // equations; at z = -5 the trapezoidal values alternate in sign and
    // backward Euler's do not.
    void factorIsOneStep_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("dt");
        QTest::newRow("decay, dt 0.01") << EquationType::Decay << 0.01;
        QTest::newRow("decay, dt 5") << EquationType::Decay << 5.0;
        QTest::newRow("grow, dt 0.5") << EquationType::Grow << 0.5;
        QTest::newRow("grow, dt 3") << EquationType::Grow << 3.0;
        QTest::newRow("oscillate, dt 1") << EquationType::Oscillate << 1.0;
    }
    void factorIsOneStep()
    {
        QFETCH(EquationType, type);
        QFETCH(double, dt);
        const Complex z = integrator::rightHandSide(type, Complex(1.0, 0.0)) * dt;
        const Complex one(1.0, 0.0);
        const Complex backward = integrator::backwardEulerStep(type, one, dt);
        const Complex trapezoidal = integrator::trapezoidalStep(type, one, dt);
        QVERIFY(std::abs(backward - integrator::backwardEulerAmplification(z)) <= 1e-14);
        QVERIFY(std::abs(trapezoidal - integrator::trapezoidalAmplification(z)) <= 1e-14);
        QCOMPARE(integrator::amplificationModulus(MethodType::BackwardEuler, z), std::abs(backward));
        QVERIFY(std::abs(integrator::amplificationModulus(MethodType::Trapezoidal, z) - std::abs(trapezoidal))
                <= 1e-15);
        if (type == EquationType::Decay && dt == 5.0) {
            QVERIFY(trapezoidal.real() < 0.0);
            QVERIFY(backward.real() > 0.0);
        }
    }

    // y' = y, T = 2, NT = 2: z = 1, where 1 - z = 0. Backward Euler's step has
    // no value (NaN, not a division by zero), its factor is infinite, and the
    // other methods run on with finite values.
    void singularStep()
    {
        const integrator::MethodRun run = integrator::runMethods(EquationType::Grow, 2.0, 2);
        QVERIFY(!run.times.empty());
        const std::vector<Complex> &backward = run.of(MethodType::BackwardEuler);
        QCOMPARE(backward.front(), Complex(1.0, 0.0));
        QVERIFY(!std::isfinite(backward[1].real()));
        for (const integrator::MethodRow &row : integrator::methodTable)
            if (row.method != MethodType::BackwardEuler)
                for (const Complex y : run.of(row.method))
                    QVERIFY2(std::isfinite(y.real()) && std::isfinite(y.imag()), row.word);
        QVERIFY(std::isinf(integrator::amplificationModulus(MethodType::BackwardEuler, Complex(1.0, 0.0))));
        QVERIFY(std::isinf(integrator::amplificationModulus(MethodType::Trapezoidal, Complex(2.0, 0.0))));
        QVERIFY(std::isnan(integrator::trapezoidalStep(EquationType::Grow, Complex(1.0, 0.0), 2.0).real()));
    }

    // Backward Euler's edge is the circle |z - 1| = 1, whole inside the frame;
    // trapezoidal's the imaginary axis from the frame's bottom to its top.
    void boundaries()
    {
        const std::vector<Complex> circle = integrator::stabilityBoundary(MethodType::BackwardEuler);
        QVERIFY(circle.size() > 300); // 2π over at most 0.02 apart
        for (const Complex z : circle)
            QVERIFY2(std::abs(std::abs(z - 1.0) - 1.0) <= 1e-9, qPrintable(QString::number(std::abs(z - 1.0))));
        QCOMPARE(circle.front(), circle.back());

        const std::vector<Complex> axis = integrator::stabilityBoundary(MethodType::Trapezoidal);
        QVERIFY(axis.size() >= 2);
        double lowest = 0.0;
        double highest = 0.0;
        for (const Complex z : axis) {
            QVERIFY2(std::abs(z.real()) <= 1e-9, qPrintable(QString::number(z.real())));
            lowest = std::min(lowest, z.imag());
            highest = std::max(highest, z.imag());
        }
        QCOMPARE(lowest, integrator::stabilityFrame.imagMin);
        QCOMPARE(highest, integrator::stabilityFrame.imagMax);
    }

    // The shaded polygon is the stable set: on a grid of the frame's points,
    // inside by the odd-even rule exactly where |R(z)| <= 1, away from the
    // edge (within 0.02 of |R| = 1 a polyline's chords may cut either way).
    // Every row whose stable set has an area (all but leapfrog's segment):
    // Euler's disc, backward Euler's outside of a circle, the trapezoidal
    // rule's left half …
    void stableRegionIsTheStableSet_data()
    {
        QTest::addColumn<MethodType>("method");
        for (const integrator::MethodRow &row : integrator::methodTable)
            if (!integrator::stableRegion(row.method).empty())
                QTest::newRow(row.word) << row.method;
    }
    void stableRegionIsTheStableSet()
    {
        QFETCH(MethodType, method);
        const std::vector<Complex> polygon = integrator::stableRegion(method);
        const integrator::StabilityFrame &frame = integrator::stabilityFrame;
        int inside = 0;
        for (double x = frame.realMin + 0.05; x < frame.realMax; x += 0.1)
            for (double y = frame.imagMin + 0.05; y < frame.imagMax; y += 0.1) {
                const double modulus = integrator::amplificationModulus(method, Complex(x, y));
                if (std::abs(modulus - 1.0) < 0.02)
                    continue;
                const bool in = oddEvenInside(polygon, Complex(x, y));
                QVERIFY2(in == (modulus <= 1.0), qPrintable(QStringLiteral("%1 + %2i").arg(x).arg(y)));
                inside += in;
            }
        QVERIFY(inside > 0);
    }

    // Leapfrog's stable set is the segment from -i to i: nothing to fill.
    void leapFrogHasNoArea() { QVERIFY(integrator::stableRegion(MethodType::LeapFrog).empty()); }

    // BDF2's readout against the roots of (3 - 2z)ζ² - 4ζ + 1 = 0 by the
    // quadratic formula, ζ = (4 ± √(16 - 4(3 - 2z)))/(2(3 - 2z)): at z = -5
    // (4 ± 6i)/26, both of modulus √52/26 = 0.27735; at z = i, on the
    // imaginary axis, the larger of modulus 0.93332 < 1 (A-stable); at
    // z = 1, inside the boundary locus, 1/(2 - √3) = 3.7321 > 1; at z = 5,
    // right of the locus, 1/(√11 - 2) = 0.7595: stable again.
    void bdf2RootsFromTheQuadratic_data()
    {
        QTest::addColumn<Complex>("z");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("grows");
        QTest::newRow("z = -5") << Complex(-5.0, 0.0) << "0.2774" << false;
        QTest::newRow("z = i") << Complex(0.0, 1.0) << "0.9333" << false;
        QTest::newRow("z = 1") << Complex(1.0, 0.0) << "3.7321" << true;
        QTest::newRow("z = 5") << Complex(5.0, 0.0) << "0.7595" << false;
    }
    void bdf2RootsFromTheQuadratic()
    {
        QFETCH(Complex, z);
        QFETCH(QString, shown);
        QFETCH(bool, grows);
        const Complex a = 3.0 - 2.0 * z;
        const Complex root = std::sqrt(16.0 - 4.0 * a);
        const double largest = std::max(std::abs((4.0 + root) / (2.0 * a)), std::abs((4.0 - root) / (2.0 * a)));
        const double modulus = integrator::amplificationModulus(MethodType::Bdf2, z);
        QVERIFY2(std::abs(modulus - largest) <= 1e-14 * largest, qPrintable(QString::number(modulus - largest)));
        QCOMPARE(QString::number(modulus, 'f', 4), shown);
        QCOMPARE(integrator::growthAt(MethodType::Bdf2, z) == integrator::Growth::Geometric, grows);
        const integrator::Bdf2Roots roots = integrator::bdf2Roots(z);
        QVERIFY(std::abs(std::abs(roots.principal) - largest) <= 1e-14 * largest);
        // The product of the roots is 1/(3 - 2z).
        QVERIFY(std::abs(roots.principal * roots.parasitic * a - 1.0) <= 1e-14);
    }

    // BDF2's edge is its boundary locus z(θ) = (3 - 4e^{-iθ} + e^{-2iθ})/2:
    // from 0 and back, through 4, symmetric about the real axis, no two
    // neighbours more than 0.02 apart, on every point a root of modulus 1;
    // the step is singular at z = 3/2, inside it.
    void bdf2BoundaryLocus()
    {
        const std::vector<Complex> locus = integrator::stabilityBoundary(MethodType::Bdf2);
        QVERIFY(locus.size() > 2);
        QCOMPARE(locus.front(), Complex(0.0, 0.0));
        QCOMPARE(locus.back(), Complex(0.0, 0.0));
        QVERIFY(std::find(locus.begin(), locus.end(), Complex(4.0, 0.0)) != locus.end());
        for (std::size_t i = 0; i < locus.size(); ++i) {
            QVERIFY(std::abs(integrator::amplificationModulus(MethodType::Bdf2, locus[i]) - 1.0) <= 1e-9);
            QCOMPARE(locus[i], std::conj(locus[locus.size() - 1 - i]));
            if (i > 0)
                QVERIFY(std::abs(locus[i] - locus[i - 1]) <= 0.02);
        }
        QVERIFY(std::isinf(integrator::amplificationModulus(MethodType::Bdf2, Complex(1.5, 0.0))));
        QVERIFY(std::isnan(integrator::bdf2Step(EquationType::Grow, {Complex(1.0, 0.0), Complex(1.0, 0.0)}, 1.5)
                               .next.real()));
    }

    // BDF2's start, y_1, is one trapezoidal step: at λ = -50, Δt = 1 it is
    // the trapezoidal rule's -24/26 = -0.9231, and BDF2's own steps damp from
    // there, (4·(-0.9231) - 1)/103 = -0.0456, while the trapezoidal values
    // keep ringing, 0.8521.
    void bdf2StartsWithATrapezoidalStep()
    {
        const integrator::MethodRun run =
            integrator::runMethods(integrator::ModelEquation::custom(Complex(-50.0, 0.0)), 20.0, 20);
        const std::vector<Complex> &bdf2 = run.of(MethodType::Bdf2);
        const std::vector<Complex> &trapezoidal = run.of(MethodType::Trapezoidal);
        QCOMPARE(bdf2[0], Complex(1.0, 0.0));
        QCOMPARE(bdf2[1], trapezoidal[1]);
        QCOMPARE(QString::number(bdf2[1].real(), 'f', 4), QStringLiteral("-0.9231"));
        QCOMPARE(QString::number(bdf2[2].real(), 'f', 4), QStringLiteral("-0.0456"));
        QCOMPARE(QString::number(trapezoidal[2].real(), 'f', 4), QStringLiteral("0.8521"));
    }

    // BDF2 keeps its order 2 from that start: on y' = -y over [0, 1] the end
    // errors at NT = 100 and 200 fall by 2^2.00 (1.9972; at the study's own
    // NT = 50 and 100 the ratio reads 1.99, the Δt³ terms not yet gone).
    void bdf2IsSecondOrder()
    {
        const auto endError = [](int steps) {
            const integrator::MethodRun run = integrator::runMethods(EquationType::Decay, 1.0, steps);
            const std::size_t end = static_cast<std::size_t>(steps);
            return std::abs(run.of(MethodType::Bdf2)[end] - std::exp(-run.times[end]));
        };
        QCOMPARE(QString::number(std::log2(endError(100) / endError(200)), 'f', 2), QStringLiteral("2.00"));
        const integrator::OrderStudy study = integrator::studyOrder(EquationType::Decay, 1.0, {});
        QCOMPARE(QString::number(integrator::observedOrder(study, MethodType::Bdf2), 'f', 2), QStringLiteral("1.99"));
    }

    // The order study over NT = 50 and 100 on y' = -y, T = 1.
    void observedOrders_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QString>("shown");
        QTest::newRow("backward Euler") << MethodType::BackwardEuler << "0.99";
        QTest::newRow("trapezoidal") << MethodType::Trapezoidal << "2.00";
    }
    void observedOrders()
    {
        QFETCH(MethodType, method);
        QFETCH(QString, shown);
        const integrator::OrderStudy study = integrator::studyOrder(EquationType::Decay, 1.0, {});
        QCOMPARE(QString::number(integrator::observedOrder(study, method), 'f', 2), shown);
    }
};

QTEST_APPLESS_MAIN(TestImplicitMethodsCore)
#include "tst_implicit_methods_core.moc"
