// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "method_run.h"
#include "methods.h"
#include "model_problem.h"
#include "stability.h"
#include "time_grid.h"

using integrator::Complex;
using integrator::EquationType;
using integrator::MethodType;

Q_DECLARE_METATYPE(Complex)
Q_DECLARE_METATYPE(EquationType)
Q_DECLARE_METATYPE(MethodType)
Q_DECLARE_METATYPE(integrator::Growth)

namespace {

constexpr double pi = 3.14159265358979323846;

// z = λΔt for the equation and a step.
Complex stepFactor(EquationType type, double timeStep)
{
    return integrator::rightHandSide(type, Complex(1.0, 0.0)) * timeStep;
}

bool close(Complex a, Complex b, double tolerance = 1e-12)
{
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}

QString describe(Complex z)
{
    return QStringLiteral("%1 %2 %3i")
        .arg(z.real(), 0, 'g', 17)
        .arg(z.imag() < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(z.imag()), 0, 'g', 17);
}

// The places where the closed curve crosses the real axis (as Re z) or the
// imaginary axis (as Im z). A point on the axis counts as it stands; between
// two neighbours on either side, the crossing is found by cubic inverse
// interpolation through them and the points before and after (a straight
// line through two would miss by the chord's bulge, 1e-4 at 2√2 i).
QList<double> crossingsOfAxis(const std::vector<Complex> &points, bool realAxis)
{
    const auto across = [realAxis](Complex p) { return realAxis ? p.imag() : p.real(); };
    const auto along = [realAxis](Complex p) { return realAxis ? p.real() : p.imag(); };
    // The last point repeats the first, so the curve has points.size() - 1.
    const int count = static_cast<int>(points.size()) - 1;
    const auto at = [&](int k) { return points[static_cast<size_t>((k % count + count) % count)]; };
    QList<double> crossings;
    for (int k = 0; k < count; ++k) {
        if (across(at(k)) == 0.0) {
            crossings.append(along(at(k)));
        } else if (across(at(k)) * across(at(k + 1)) < 0.0) {
            // Lagrange: the value of along as a function of across, at across = 0.
            double value = 0.0;
            for (int i = k - 1; i <= k + 2; ++i) {
                double weight = 1.0;
                for (int j = k - 1; j <= k + 2; ++j)
                    if (j != i)
                        weight *= (0.0 - across(at(j))) / (across(at(i)) - across(at(j)));
                value += weight * along(at(i));
            }
            crossings.append(value);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

QString listed(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'g', 17));
    return texts.join(QStringLiteral(", "));
}

// The explicit one-step methods: R(z) a polynomial, the region one closed
// curve about z = -1, as the rows say which they are.
const QList<MethodType> closedCurveMethods = [] {
    QList<MethodType> methods;
    for (const integrator::MethodRow &row : integrator::methodTable)
        if (!row.implicit && row.levels == 1)
            methods << row.method;
    return methods;
}();

QString methodName(MethodType method)
{
    return QString::fromLatin1(integrator::methodRow(method).word);
}

} // namespace

class TestStabilityCore : public QObject
{
    Q_OBJECT

private slots:
    // The readout's numbers at the start-up grid T = 1, NT = 2 (Δt = 0.5),
    // shown with four decimals, and the exact values behind them.
    void amplificationAtStartUpStep_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("exact");
        const double sqrt5 = std::sqrt(5.0);
        // z = -1/2: Runge-Kutta 1 - 1/2 + 1/8 - 1/48 + 1/384 = 233/384; leapfrog's
        // roots -1/2 ± √5/2 are 0.618 and -1.618, the golden ratio.
        QTest::newRow("decay, Euler") << EquationType::Decay << MethodType::Euler << "0.5000" << 0.5;
        QTest::newRow("decay, leapfrog") << EquationType::Decay << MethodType::LeapFrog << "1.6180"
                                         << (1.0 + sqrt5) / 2.0;
        QTest::newRow("decay, two-step") << EquationType::Decay << MethodType::TwoStep << "0.6250"
                                         << 0.625;
        QTest::newRow("decay, Runge-Kutta") << EquationType::Decay << MethodType::RungeKutta
                                            << "0.6068" << 233.0 / 384.0;
        // z = i/2: |1 + i/2| = √5/2; |7/8 + i/2| = √65/8;
        // |337/384 + 23i/48| = √147425/384; leapfrog's roots ±√3/2 + i/2.
        QTest::newRow("oscillate, Euler") << EquationType::Oscillate << MethodType::Euler << "1.1180"
                                          << sqrt5 / 2.0;
        QTest::newRow("oscillate, leapfrog") << EquationType::Oscillate << MethodType::LeapFrog
                                             << "1.0000" << 1.0;
        QTest::newRow("oscillate, two-step") << EquationType::Oscillate << MethodType::TwoStep
                                             << "1.0078" << std::sqrt(65.0) / 8.0;
        QTest::newRow("oscillate, Runge-Kutta") << EquationType::Oscillate << MethodType::RungeKutta
                                                << "0.9999" << std::sqrt(147425.0) / 384.0;
        // z = 1/2: every method grows, like e^{1/2} = 1.6487.
        QTest::newRow("grow, Euler") << EquationType::Grow << MethodType::Euler << "1.5000" << 1.5;
        QTest::newRow("grow, leapfrog") << EquationType::Grow << MethodType::LeapFrog << "1.6180"
                                        << (1.0 + sqrt5) / 2.0;
        QTest::newRow("grow, two-step") << EquationType::Grow << MethodType::TwoStep << "1.6250"
                                        << 1.625;
        QTest::newRow("grow, Runge-Kutta") << EquationType::Grow << MethodType::RungeKutta
                                           << "1.6484" << 1.6484375;
    }
    void amplificationAtStartUpStep()
    {
        QFETCH(EquationType, type);
        QFETCH(MethodType, method);
        QFETCH(QString, shown);
        QFETCH(double, exact);
        const integrator::TimeGrid grid(1.0, 2);
        const double modulus = integrator::amplificationModulus(method, stepFactor(type, grid.getDt()));
        QCOMPARE(QString::number(modulus, 'f', 4), shown);
        QVERIFY2(std::abs(modulus - exact) <= 1e-14 * exact,
                 qPrintable(QString::number(modulus, 'g', 17)));
    }

    // R(λΔt) is what one step of the method does to y = 1, and 1, ζ, ζ² is a
    // leapfrog run for either root ζ: the factors belong to the methods that
    // are run, not to a textbook of their own.
    void factorIsOneStepOfTheMethod_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("dt");
        const struct
        {
            const char *name;
            EquationType type;
        } equations[] = {{"decay", EquationType::Decay},
                         {"grow", EquationType::Grow},
                         {"oscillate", EquationType::Oscillate}};
        for (const auto &equation : equations)
            for (double dt : {0.01, 0.5, 1.0, 2.9, 10.0})
                QTest::addRow("%s, dt %g", equation.name, dt) << equation.type << dt;
    }
    void factorIsOneStepOfTheMethod()
    {
        QFETCH(EquationType, type);
        QFETCH(double, dt);
        const Complex z = stepFactor(type, dt);
        const Complex one(1.0, 0.0);
        QVERIFY(close(integrator::eulerAmplification(z), integrator::eulerStep(type, one, dt)));
        QVERIFY(close(integrator::twoStepAmplification(z), integrator::twoStepStep(type, one, dt)));
        QVERIFY(close(integrator::rungeKuttaAmplification(z),
                      integrator::rungeKuttaStep(type, one, dt)));
        QCOMPARE(integrator::amplificationModulus(MethodType::Euler, z),
                 std::abs(integrator::eulerAmplification(z)));
        QCOMPARE(integrator::amplificationModulus(MethodType::TwoStep, z),
                 std::abs(integrator::twoStepAmplification(z)));
        QCOMPARE(integrator::amplificationModulus(MethodType::RungeKutta, z),
                 std::abs(integrator::rungeKuttaAmplification(z)));

        const integrator::LeapFrogRoots roots = integrator::leapFrogRoots(z);
        for (const Complex root : {roots.principal, roots.parasitic}) {
            const integrator::LeapFrogState after =
                integrator::leapFrogStep(type, integrator::LeapFrogState{one, root}, dt);
            QVERIFY2(close(after.next, root * root), qPrintable(describe(root)));
        }
    }

    // ζ = z ± √(z² + 1): both roots, their product -1, and the larger modulus
    // as leapfrog's amplification.
    void leapFrogRoots_data()
    {
        QTest::addColumn<Complex>("z");
        QTest::addColumn<Complex>("rootA");
        QTest::addColumn<Complex>("rootB");
        const double sqrt5 = std::sqrt(5.0);
        const double sqrt3 = std::sqrt(3.0);
        QTest::newRow("decay, dt 0.5") << Complex(-0.5, 0) << Complex((sqrt5 - 1) / 2, 0)
                                       << Complex(-(sqrt5 + 1) / 2, 0);
        QTest::newRow("grow, dt 0.5") << Complex(0.5, 0) << Complex((sqrt5 + 1) / 2, 0)
                                      << Complex(-(sqrt5 - 1) / 2, 0);
        QTest::newRow("oscillate, dt 0.5") << Complex(0, 0.5) << Complex(sqrt3 / 2, 0.5)
                                           << Complex(-sqrt3 / 2, 0.5);
        // The end of the segment: ζ² - 2iζ - 1 = (ζ - i)², a double root.
        QTest::newRow("oscillate, dt 1") << Complex(0, 1) << Complex(0, 1) << Complex(0, 1);
        QTest::newRow("oscillate, dt 2") << Complex(0, 2) << Complex(0, 2 + sqrt3)
                                         << Complex(0, 2 - sqrt3);
        QTest::newRow("oscillate backwards, dt 2") << Complex(0, -2) << Complex(0, -2 - sqrt3)
                                                   << Complex(0, -2 + sqrt3);
        // -10 ± √101: the small root is 0.0499 and must keep its digits.
        QTest::newRow("decay, dt 10") << Complex(-10, 0) << Complex(-10 - std::sqrt(101.0), 0)
                                      << Complex(1.0 / (10 + std::sqrt(101.0)), 0);
        // z = 1 + i: z² + 1 = 1 + 2i.
        QTest::newRow("1 + i") << Complex(1, 1) << Complex(1, 1) + std::sqrt(Complex(1, 2))
                               << Complex(1, 1) - std::sqrt(Complex(1, 2));
    }
    void leapFrogRoots()
    {
        QFETCH(Complex, z);
        QFETCH(Complex, rootA);
        QFETCH(Complex, rootB);
        const integrator::LeapFrogRoots roots = integrator::leapFrogRoots(z);
        const bool inOrder = close(roots.principal, rootA, 1e-14) && close(roots.parasitic, rootB, 1e-14);
        const bool swapped = close(roots.principal, rootB, 1e-14) && close(roots.parasitic, rootA, 1e-14);
        QVERIFY2(inOrder || swapped, qPrintable(describe(roots.principal) + QStringLiteral(", ")
                                                + describe(roots.parasitic)));
        for (const Complex root : {roots.principal, roots.parasitic})
            QVERIFY(std::abs(root * root - 2.0 * z * root - 1.0) <= 1e-13 * std::norm(root));
        QVERIFY(close(roots.principal * roots.parasitic, Complex(-1, 0), 1e-15));
        QCOMPARE(integrator::amplificationModulus(MethodType::LeapFrog, z),
                 std::max(std::abs(roots.principal), std::abs(roots.parasitic)));
    }

    // The principal root is the one that follows e^z near z = 0 (they differ
    // by z³/6), the parasitic one starts at -1.
    void principalRootFollowsExponential_data()
    {
        QTest::addColumn<Complex>("z");
        QTest::newRow("decay, dt 0.01") << Complex(-0.01, 0);
        QTest::newRow("grow, dt 0.01") << Complex(0.01, 0);
        QTest::newRow("oscillate, dt 0.01") << Complex(0, 0.01);
        QTest::newRow("oscillate backwards, dt 0.01") << Complex(0, -0.01);
        QTest::newRow("decay, dt 0.1") << Complex(-0.1, 0);
        QTest::newRow("0.05 - 0.05i") << Complex(0.05, -0.05);
    }
    void principalRootFollowsExponential()
    {
        QFETCH(Complex, z);
        const integrator::LeapFrogRoots roots = integrator::leapFrogRoots(z);
        const double third = std::pow(std::abs(z), 3.0);
        QVERIFY2(std::abs(roots.principal - std::exp(z)) <= 0.2 * third + 1e-15,
                 qPrintable(describe(roots.principal)));
        QVERIFY2(std::abs(roots.parasitic - (z - 1.0)) <= std::norm(z),
                 qPrintable(describe(roots.parasitic)));
    }

    // Every point of a drawn curve lies on |R(z)| = 1, the curve closes, goes
    // once around z = -1 counter-clockwise, and is fine enough that no corner
    // shows: neighbours at most 0.02 apart (about a pixel at 300 pixels for
    // the frame's height of 6) and no turn sharper than 5° between segments.
    void boundaryIsSmoothClosedCurveOnUnitModulus_data()
    {
        QTest::addColumn<MethodType>("method");
        for (MethodType method : closedCurveMethods)
            QTest::newRow(qPrintable(methodName(method))) << method;
    }
    void boundaryIsSmoothClosedCurveOnUnitModulus()
    {
        QFETCH(MethodType, method);
        const std::vector<Complex> points = integrator::stabilityBoundary(method);
        QVERIFY(points.size() >= 100);
        QCOMPARE(points.front(), points.back());

        for (const Complex p : points)
            QVERIFY2(std::abs(integrator::amplificationModulus(method, p) - 1.0) <= 1e-9,
                     qPrintable(describe(p)));

        const Complex centre(integrator::stabilityRegionCentre, 0.0);
        double winding = 0.0;
        double largestGap = 0.0;
        double sharpestTurn = 0.0;
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            const Complex step = points[k + 1] - points[k];
            largestGap = std::max(largestGap, std::abs(step));
            const double swept = std::arg((points[k + 1] - centre) / (points[k] - centre));
            QVERIFY2(swept > 0.0, qPrintable(describe(points[k])));
            winding += swept;
            if (k + 2 < points.size()) {
                const Complex nextStep = points[k + 2] - points[k + 1];
                sharpestTurn = std::max(sharpestTurn, std::abs(std::arg(nextStep / step)));
            }
        }
        // The turn where the last segment meets the first closes the curve.
        const Complex last = points.back() - points[points.size() - 2];
        const Complex first = points[1] - points[0];
        sharpestTurn = std::max(sharpestTurn, std::abs(std::arg(first / last)));

        QVERIFY2(std::abs(winding - 2 * pi) <= 1e-12, qPrintable(QString::number(winding, 'g', 17)));
        QVERIFY2(largestGap <= 0.02, qPrintable(QString::number(largestGap)));
        QVERIFY2(sharpestTurn <= 5.0 * pi / 180.0,
                 qPrintable(QString::number(sharpestTurn * 180.0 / pi) + QStringLiteral("°")));
    }

    // The curves are found by searching each ray from z = -1 for the point
    // where |R| reaches 1, which finds the region's edge only if every such
    // ray leaves the region once and for all. Sampled along the ray through
    // each drawn point: |R| < 1 before it and > 1 after it, out to 6 from the
    // centre, beyond the search's reach of 4.
    void regionIsStarShapedAboutCentre_data()
    {
        boundaryIsSmoothClosedCurveOnUnitModulus_data();
    }
    void regionIsStarShapedAboutCentre()
    {
        QFETCH(MethodType, method);
        const Complex centre(integrator::stabilityRegionCentre, 0.0);
        QVERIFY(integrator::amplificationModulus(method, centre) < 1.0);
        for (const Complex p : integrator::stabilityBoundary(method)) {
            const double radius = std::abs(p - centre);
            const Complex direction = (p - centre) / radius;
            for (double r = 0.005; r <= 6.0; r += 0.005) {
                if (std::abs(r - radius) <= 1e-3 * radius)
                    continue;
                const double modulus = integrator::amplificationModulus(method, centre + r * direction);
                if ((r < radius) != (modulus < 1.0))
                    QFAIL(qPrintable(describe(p) + QStringLiteral(", r %1").arg(r)));
            }
        }
    }

    // Where the curves meet the axes, away from z = 0 which all of them
    // touch: Euler and two-step reach the real axis at -2 and the imaginary
    // axis nowhere else; Runge-Kutta reaches -2.7853 and crosses the
    // imaginary axis at ±2√2 (|R(iy)|² = 1 - y⁶/72 + y⁸/576 = 1 at y² = 8).
    void axisCrossings_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QList<double>>("onRealAxis");
        QTest::addColumn<QList<double>>("onImaginaryAxis");
        const double twoRootTwo = 2.0 * std::sqrt(2.0);
        QTest::newRow("Euler") << MethodType::Euler << QList<double>{-2.0} << QList<double>{};
        QTest::newRow("two-step") << MethodType::TwoStep << QList<double>{-2.0} << QList<double>{};
        QTest::newRow("Runge-Kutta") << MethodType::RungeKutta << QList<double>{-2.7853}
                                     << QList<double>{-twoRootTwo, twoRootTwo};
    }
    void axisCrossings()
    {
        QFETCH(MethodType, method);
        QFETCH(QList<double>, onRealAxis);
        QFETCH(QList<double>, onImaginaryAxis);
        const std::vector<Complex> points = integrator::stabilityBoundary(method);
        const auto awayFromOrigin = [](QList<double> crossings) {
            QList<double> away;
            for (double value : crossings)
                if (std::abs(value) > 0.1)
                    away.append(value);
            return away;
        };
        // z = 0 itself is on every curve, exactly where the curve starts.
        QVERIFY(std::abs(points.front()) <= 1e-15);

        // Four decimals, as the values are stated.
        const auto agree = [](const QList<double> &found, const QList<double> &expected) {
            if (found.size() != expected.size())
                return false;
            for (int k = 0; k < found.size(); ++k)
                if (std::abs(found[k] - expected[k]) > 5e-5)
                    return false;
            return true;
        };
        const QList<double> real = awayFromOrigin(crossingsOfAxis(points, true));
        const QList<double> imaginary = awayFromOrigin(crossingsOfAxis(points, false));
        QVERIFY2(agree(real, onRealAxis), qPrintable(listed(real)));
        QVERIFY2(agree(imaginary, onImaginaryAxis), qPrintable(listed(imaginary)));
    }

    // Leapfrog is stable only on the segment from -i to i: both roots have
    // modulus 1 there, and one grows a hair off it or beyond its ends.
    void leapFrogRegionIsTheSegment_data()
    {
        QTest::addColumn<Complex>("z");
        QTest::addColumn<bool>("onSegment");
        QTest::newRow("0") << Complex(0, 0) << true;
        QTest::newRow("oscillate, dt 0.5") << Complex(0, 0.5) << true;
        QTest::newRow("oscillate backwards, dt 0.9") << Complex(0, -0.9) << true;
        QTest::newRow("upper end, i") << Complex(0, 1) << true;
        QTest::newRow("lower end, -i") << Complex(0, -1) << true;
        QTest::newRow("beyond the upper end, 1.05i") << Complex(0, 1.05) << false;
        QTest::newRow("beyond the lower end, -1.05i") << Complex(0, -1.05) << false;
        QTest::newRow("left of 0.5i by 0.01") << Complex(-0.01, 0.5) << false;
        QTest::newRow("right of 0.5i by 0.01") << Complex(0.01, 0.5) << false;
        QTest::newRow("decay, dt 0.01") << Complex(-0.01, 0) << false;
    }
    void leapFrogRegionIsTheSegment()
    {
        QFETCH(Complex, z);
        QFETCH(bool, onSegment);
        const double modulus = integrator::amplificationModulus(MethodType::LeapFrog, z);
        if (onSegment)
            QVERIFY2(std::abs(modulus - 1.0) <= 1e-12, qPrintable(QString::number(modulus, 'g', 17)));
        else
            QVERIFY2(modulus > 1.0 + 1e-3, qPrintable(QString::number(modulus, 'g', 17)));

        const std::vector<Complex> segment = integrator::stabilityBoundary(MethodType::LeapFrog);
        QVERIFY(segment == (std::vector<Complex>{Complex(0, -1), Complex(0, 1)}));
    }

    // The whole of every region lies in the frame, and so does z = 0.
    void frameHoldsEveryRegion()
    {
        const integrator::StabilityFrame frame = integrator::stabilityFrame;
        QCOMPARE(frame.realMin, -3.0);
        QCOMPARE(frame.realMax, 3.0);
        QCOMPARE(frame.imagMin, -3.0);
        QCOMPARE(frame.imagMax, 3.0);
        for (MethodType method : closedCurveMethods)
            for (const Complex p : integrator::stabilityBoundary(method))
                QVERIFY2(p.real() > frame.realMin && p.real() < frame.realMax
                             && p.imag() > frame.imagMin && p.imag() < frame.imagMax,
                         qPrintable(methodName(method) + QStringLiteral(": ") + describe(p)));
    }

    // z = λΔt in the frame is drawn where it is; beyond it, where the ray from
    // 0 towards z leaves the frame, and the marker says it is outside.
    void markerPlacement_data()
    {
        QTest::addColumn<Complex>("z");
        QTest::addColumn<Complex>("position");
        QTest::addColumn<bool>("outside");
        QTest::newRow("decay, dt 0.5") << Complex(-0.5, 0) << Complex(-0.5, 0) << false;
        QTest::newRow("decay, dt 3: on the left edge") << Complex(-3, 0) << Complex(-3, 0) << false;
        QTest::newRow("decay, dt 10") << Complex(-10, 0) << Complex(-3, 0) << true;
        QTest::newRow("grow, dt 3: on the right edge") << Complex(3, 0) << Complex(3, 0) << false;
        QTest::newRow("grow, dt 3.05") << Complex(3.05, 0) << Complex(3, 0) << true;
        QTest::newRow("grow, dt 10") << Complex(10, 0) << Complex(3, 0) << true;
        QTest::newRow("oscillate, dt 2.5") << Complex(0, 2.5) << Complex(0, 2.5) << false;
        QTest::newRow("oscillate, dt 10") << Complex(0, 10) << Complex(0, 3) << true;
        QTest::newRow("oscillate backwards, dt 10") << Complex(0, -10) << Complex(0, -3) << true;
        // Beyond two edges at once: the nearer one along the ray stops it.
        QTest::newRow("10 + 10i, past the corner") << Complex(10, 10) << Complex(3, 3) << true;
        QTest::newRow("10 + 5i, the right edge first") << Complex(10, 5) << Complex(3, 1.5) << true;
        QTest::newRow("-10 - 20i, the bottom first") << Complex(-10, -20) << Complex(-1.5, -3) << true;
        QTest::newRow("-5 - 2i, the left edge only") << Complex(-5, -2) << Complex(-3, -1.2) << true;
    }
    void markerPlacement()
    {
        QFETCH(Complex, z);
        QFETCH(Complex, position);
        QFETCH(bool, outside);
        const integrator::StabilityFrame frame = integrator::stabilityFrame;
        const integrator::StabilityMarker marker = integrator::placeStabilityMarker(z);
        QCOMPARE(marker.outside, outside);
        QVERIFY2(close(marker.position, position, 1e-14), qPrintable(describe(marker.position)));

        const Complex p = marker.position;
        QVERIFY(p.real() >= frame.realMin && p.real() <= frame.realMax);
        QVERIFY(p.imag() >= frame.imagMin && p.imag() <= frame.imagMax);
        if (outside) {
            // Exactly on an edge, so a chart clipped to the frame still shows it,
            // and in z's own direction from 0.
            QVERIFY(p.real() == frame.realMin || p.real() == frame.realMax
                    || p.imag() == frame.imagMin || p.imag() == frame.imagMax);
            QVERIFY(std::abs(std::arg(p / z)) <= 1e-14);
        }
    }

    // A frame of another shape, as a chart of equal scale widens one range.
    void markerPlacementInWiderFrame()
    {
        const integrator::StabilityFrame wide{-5.0, 3.0, -3.0, 3.0};
        QCOMPARE(integrator::placeStabilityMarker(Complex(-4, 0), wide).outside, false);
        const integrator::StabilityMarker grow = integrator::placeStabilityMarker(Complex(10, 0), wide);
        QVERIFY(grow.outside);
        QCOMPARE(grow.position, Complex(3, 0));
    }

    // The verdict of every readout against what a long run at that z does:
    // 2000 steps of the core's whole run (Δt = T/2000), |y| taken at its
    // largest so far. Bounded stays below 2 (it starts at 1); linear doubles
    // from half-way to the end; geometric grows by far more, or overflows.
    void growthVerdictAgreesWithLongRun_data()
    {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("timeStep");
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<integrator::Growth>("growth");
        using G = integrator::Growth;
        const struct
        {
            const char *z;
            EquationType type;
            double timeStep;
            G euler, leapFrog, twoStep, rungeKutta;
        } cases[] = {
            // Leapfrog inside (-i, i); two-step's |R|² = 1 + y⁴/4 > 1 on the
            // axis (1.0078 at 0.5i); Runge-Kutta's reaches out to 2√2 i.
            {"z = 0.5i", EquationType::Oscillate, 0.5, G::Geometric, G::Bounded, G::Geometric, G::Bounded},
            // Both leapfrog roots at i: |ζ| = 1.0000, yet y grows like n.
            {"z = i", EquationType::Oscillate, 1.0, G::Geometric, G::Linear, G::Geometric, G::Bounded},
            {"z = 1.5i", EquationType::Oscillate, 1.5, G::Geometric, G::Geometric, G::Geometric, G::Bounded},
            // Leapfrog's parasitic root -1.618 on the decay.
            {"z = -0.5", EquationType::Decay, 0.5, G::Bounded, G::Geometric, G::Bounded, G::Bounded},
        };
        for (const auto &c : cases) {
            const G expected[] = {c.euler, c.leapFrog, c.twoStep, c.rungeKutta};
            const char *names[] = {"Euler", "leapfrog", "two-step", "Runge-Kutta"};
            for (int method = 0; method < 4; ++method)
                QTest::addRow("%s, %s", c.z, names[method])
                    << c.type << c.timeStep << static_cast<MethodType>(method) << expected[method];
        }
    }
    void growthVerdictAgreesWithLongRun()
    {
        QFETCH(EquationType, type);
        QFETCH(double, timeStep);
        QFETCH(MethodType, method);
        QFETCH(integrator::Growth, growth);
        const Complex z = stepFactor(type, timeStep);
        QCOMPARE(integrator::growthAt(method, z), growth);

        constexpr int steps = 2000;
        const integrator::MethodRun run = integrator::runMethods(type, timeStep * steps, steps);
        const std::vector<Complex> &values = run.of(method);
        double largest = 0.0;
        double largestAtHalf = 0.0;
        for (std::size_t n = 0; n < values.size(); ++n) {
            largest = std::max(largest, std::abs(values[n]));
            if (n == values.size() / 2)
                largestAtHalf = largest;
        }
        const double doubling = largest / largestAtHalf;
        const QString seen = QStringLiteral("max |y| %1, %2 at half-way").arg(largest).arg(largestAtHalf);
        switch (growth) {
        case integrator::Growth::Bounded:
            QVERIFY2(largest < 2.0, qPrintable(seen));
            break;
        case integrator::Growth::Linear:
            QVERIFY2(largest > 100.0 && doubling > 1.9 && doubling < 2.1, qPrintable(seen));
            break;
        case integrator::Growth::Geometric:
            QVERIFY2(!std::isfinite(largest) || doubling > 10.0, qPrintable(seen));
            break;
        }
    }

    // The two roots meet only at ±i; just inside the segment they are apart
    // and leapfrog stays bounded, just outside one of them grows.
    void leapFrogDoubleRootOnlyAtTheEnds_data()
    {
        QTest::addColumn<Complex>("z");
        QTest::addColumn<integrator::Growth>("growth");
        QTest::newRow("i") << Complex(0, 1) << integrator::Growth::Linear;
        QTest::newRow("-i") << Complex(0, -1) << integrator::Growth::Linear;
        QTest::newRow("0.95i (T = 19, NT = 20)") << Complex(0, 0.95) << integrator::Growth::Bounded;
        QTest::newRow("1.05i (T = 20, NT = 19)") << Complex(0, 20.0 / 19) << integrator::Growth::Geometric;
        QTest::newRow("0") << Complex(0, 0) << integrator::Growth::Bounded;
    }
    void leapFrogDoubleRootOnlyAtTheEnds()
    {
        QFETCH(Complex, z);
        QFETCH(integrator::Growth, growth);
        QCOMPARE(integrator::growthAt(MethodType::LeapFrog, z), growth);
    }

    // Nothing to show for a method the window does not have.
    void methodOutsideTheEnumeration()
    {
        const auto unnamed = static_cast<MethodType>(integrator::methodCount);
        QCOMPARE(integrator::amplificationModulus(unnamed, Complex(-0.5, 0)), 0.0);
        QVERIFY(integrator::stabilityBoundary(unnamed).empty());
    }
};

QTEST_APPLESS_MAIN(TestStabilityCore)
#include "tst_stability_core.moc"
