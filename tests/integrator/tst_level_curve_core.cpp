// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <limits>
#include <vector>

#include "level_curve.h"
#include "methods.h"
#include "stability.h"

using integrator::Complex;
using integrator::MethodType;
using integrator::StabilityFrame;

Q_DECLARE_METATYPE(MethodType)
Q_DECLARE_METATYPE(StabilityFrame)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double notStated = std::numeric_limits<double>::quiet_NaN();
const Complex noPoint(notStated, notStated);

// Today's frame, and the wider one that shows a disc right of the origin whole.
constexpr StabilityFrame narrowFrame{-3.0, 1.0, -3.0, 3.0};
constexpr StabilityFrame wideFrame{-3.0, 3.0, -3.0, 3.0};
// Shifted by half a cell (1/64), so that z = 0 is the centre of a cell.
constexpr StabilityFrame shiftedFrame{-1.515625, 1.484375, -1.515625, 1.484375};

double methodModulus(MethodType method, Complex z)
{
    return integrator::amplificationModulus(method, z);
}

// Backward Euler: y_{n+1} = y_n + z y_{n+1}, R = 1/(1 - z), stable outside
// the disc |z - 1| <= 1.
double backwardEulerModulus(Complex z)
{
    return 1.0 / std::abs(1.0 - z);
}

// Trapezoidal: R = (1 + z/2)/(1 - z/2), |R| = 1 on the imaginary axis, stable
// left of it.
double trapezoidalModulus(Complex z)
{
    return std::abs((1.0 + z / 2.0) / (1.0 - z / 2.0));
}

// Adams-Bashforth 2: y_{n+2} = y_{n+1} + z (3/2 y_{n+1} - 1/2 y_n), so
// ζ² - (1 + 3z/2) ζ + z/2 = 0. The larger root, formed without cancellation;
// the smaller is z/2 over it.
Complex adamsBashforthLargerRoot(Complex z)
{
    const Complex b = 1.0 + 1.5 * z;
    const Complex s = std::sqrt(b * b - 2.0 * z);
    const bool sAlongB = b.real() * s.real() + b.imag() * s.imag() >= 0.0;
    return 0.5 * (sAlongB ? b + s : b - s);
}

double adamsBashforthModulus(Complex z)
{
    return std::abs(adamsBashforthLargerRoot(z));
}

// Its boundary locus: z for which a root is ζ = e^{iθ}.
Complex adamsBashforthLocus(Complex zeta)
{
    return (zeta * zeta - zeta) / (1.5 * zeta - 0.5);
}

// A disc of radius 1 away from the real axis: nothing mirrors.
const Complex offCentre(-0.5, 0.75);

double offCentreModulus(Complex z)
{
    return std::abs(z - offCentre);
}

// The Cassini ovals |z² - 1| = 1/2: two pieces, around -1 and 1.
double ovalsModulus(Complex z)
{
    return 2.0 * std::abs(z * z - 1.0);
}

// |z² - i| = ρ: for ρ < 1 two lobes in the first and third quadrants, for ρ > 1
// one piece with a neck through z = 0. At ρ = 1 ± 0.0003 the neck (or the gap)
// is narrower than a cell: at the cell around 0 the two stable corners
// (±1/64)(1 + i) have |z² - i| = 1 - 1/2048, the two others 1 + 1/2048, and
// only the centre tells whether the lobes join.
constexpr double lobesApart = 0.9997;
constexpr double lobesJoined = 1.0003;

double lobesApartModulus(Complex z)
{
    return std::abs(z * z - Complex(0, 1)) / lobesApart;
}

double lobesJoinedModulus(Complex z)
{
    return std::abs(z * z - Complex(0, 1)) / lobesJoined;
}

std::vector<Complex> circleSamples(Complex centre, double from, double to)
{
    std::vector<Complex> points;
    for (int k = 0; k <= 400; ++k)
        points.push_back(centre + std::polar(1.0, from + (to - from) * k / 400));
    return points;
}

// The points a run of the shape's closed form passes through, for the check
// that the traced curves miss none of it.
std::vector<Complex> lemniscateSamples(double rho)
{
    std::vector<Complex> points;
    for (int k = 0; k < 400; ++k) {
        const Complex root = std::sqrt(Complex(0, 1) + std::polar(rho, 2 * pi * k / 400));
        points.push_back(root);
        points.push_back(-root);
    }
    return points;
}

struct Shape
{
    const char *name;
    double (*modulus)(Complex);
    StabilityFrame frame;
    int curves;
    bool closed;           // every curve
    Complex first;         // the first curve's first point, noPoint if not stated
    Complex last;          // an open first curve's last point
    int turning;           // closed curves: 1 counter-clockwise, -1 clockwise
    double (*distance)(Complex); // from a point to the closed form
    double tolerance;
    std::vector<Complex> (*samples)();
    double coverage;       // every sample at most this far from the traced curves
    bool mirrored;         // modulus and frame symmetric about the real axis
};

// A chord of 0.02 strays from an arc of curvature κ by 0.02²κ/8 = 5e-5 κ:
// the smooth curves here bend with κ below 5 (the sharpest, the outer ends of
// the Cassini ovals at ±√1.5, where κ = 10/√6 = 4.1; Runge-Kutta's region
// about 1.5).
constexpr double chordBulge = 2.5e-4;

const Shape shapes[] = {
    {"Euler, the circle |z + 1| = 1", [](Complex z) { return methodModulus(MethodType::Euler, z); },
     narrowFrame, 1, true, Complex(0, 0), noPoint, 1,
     // Exactly: the bisection ends on neighbouring doubles.
     [](Complex z) { return std::abs(std::abs(z + 1.0) - 1.0); }, 1e-15,
     [] { return circleSamples(-1.0, 0, 2 * pi); }, chordBulge, true},
    {"two-step", [](Complex z) { return methodModulus(MethodType::TwoStep, z); }, narrowFrame, 1, true,
     Complex(0, 0), noPoint, 1,
     [](Complex z) { return std::abs(methodModulus(MethodType::TwoStep, z) - 1.0); }, 1e-15,
     [] { return integrator::stabilityBoundary(MethodType::TwoStep); }, chordBulge, true},
    {"Runge-Kutta", [](Complex z) { return methodModulus(MethodType::RungeKutta, z); }, narrowFrame, 1, true,
     Complex(0, 0), noPoint, 1,
     [](Complex z) { return std::abs(methodModulus(MethodType::RungeKutta, z) - 1.0); }, 1e-14,
     [] { return integrator::stabilityBoundary(MethodType::RungeKutta); }, chordBulge, true},
    // Stable outside: the circle runs clockwise, from its rightmost point on
    // the real axis, 2.
    {"outside of a disc, 1/|1 - z|", backwardEulerModulus, wideFrame, 1, true, Complex(2, 0), noPoint, -1,
     [](Complex z) { return std::abs(std::abs(z - 1.0) - 1.0); }, 1e-12,
     [] { return circleSamples(1.0, 0, 2 * pi); }, chordBulge, true},
    // Today's frame cuts the circle at Re z = 1: its left half, from 1 - i up
    // through 0 to 1 + i, the stable outside on the left.
    {"outside of a disc, clipped at Re z = 1", backwardEulerModulus, narrowFrame, 1, false, Complex(1, -1),
     Complex(1, 1), 0, [](Complex z) { return std::abs(std::abs(z - 1.0) - 1.0); }, 1e-12,
     [] { return circleSamples(1.0, pi / 2, 3 * pi / 2); }, chordBulge, true},
    // The imaginary axis from the frame's bottom to its top, stable left.
    {"half-plane, |(1 + z/2)/(1 - z/2)|", trapezoidalModulus, wideFrame, 1, false, Complex(0, -3),
     Complex(0, 3), 0, [](Complex z) { return std::abs(z.real()); }, 1e-12,
     [] {
         std::vector<Complex> points;
         for (int k = -300; k <= 300; ++k)
             points.emplace_back(0.0, k / 100.0);
         return points;
     },
     chordBulge, true},
    // The region reaches the real axis at -1 and 0; -1 is on its edge, so no
    // ray from there finds it.
    {"Adams-Bashforth 2, touching -1", adamsBashforthModulus, narrowFrame, 1, true, Complex(0, 0), noPoint, 1,
     [](Complex z) {
         const Complex root = adamsBashforthLargerRoot(z);
         return std::abs(adamsBashforthLocus(root / std::abs(root)) - z);
     },
     1e-9,
     [] {
         std::vector<Complex> points;
         for (int k = 0; k < 800; ++k)
             points.push_back(adamsBashforthLocus(std::polar(1.0, 2 * pi * k / 800)));
         return points;
     },
     chordBulge, true},
    // The first point of the first piece: the one around -1 starts at its
    // rightmost point on the real axis, -√(1/2).
    {"two pieces, |z² - 1| = 1/2", ovalsModulus, wideFrame, 2, true, Complex(-std::sqrt(0.5), 0), noPoint, 1,
     [](Complex z) { return std::abs(std::abs(z * z - 1.0) - 0.5); }, 1e-15,
     [] {
         std::vector<Complex> points;
         for (int k = 0; k < 400; ++k) {
             const Complex root = std::sqrt(1.0 + std::polar(0.5, 2 * pi * k / 400));
             points.push_back(root);
             points.push_back(-root);
         }
         return points;
     },
     chordBulge, true},
    {"disc off the real axis", offCentreModulus, narrowFrame, 1, true, Complex(-0.5 + std::sqrt(0.4375), 0),
     noPoint, 1, [](Complex z) { return std::abs(std::abs(z - offCentre) - 1.0); }, 1e-15,
     [] { return circleSamples(offCentre, 0, 2 * pi); }, chordBulge, false},
    // Near the gap or the neck the curve bends with a radius of about 0.017,
    // so a chord of 0.02 strays from it by up to 0.003.
    {"two lobes a hair apart", lobesApartModulus, shiftedFrame, 2, true, noPoint, noPoint, 1,
     [](Complex z) { return std::abs(std::abs(z * z - Complex(0, 1)) - lobesApart); }, 1e-15,
     [] { return lemniscateSamples(lobesApart); }, 0.005, false},
    {"two lobes joined by a neck", lobesJoinedModulus, shiftedFrame, 1, true, noPoint, noPoint, 1,
     [](Complex z) { return std::abs(std::abs(z * z - Complex(0, 1)) - lobesJoined); }, 1e-15,
     [] { return lemniscateSamples(lobesJoined); }, 0.005, false},
};

void addShapeRows()
{
    QTest::addColumn<int>("shape");
    for (int k = 0; k < int(std::size(shapes)); ++k)
        QTest::newRow(shapes[k].name) << k;
}

QString describe(Complex z)
{
    return QStringLiteral("%1 %2 %3i")
        .arg(z.real(), 0, 'g', 17)
        .arg(z.imag() < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(z.imag()), 0, 'g', 17);
}

double distanceToPolyline(Complex p, const std::vector<Complex> &points)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Complex a = points[k];
        const Complex along = points[k + 1] - a;
        const double t = std::clamp(((p - a) * std::conj(along)).real() / std::norm(along), 0.0, 1.0);
        nearest = std::min(nearest, std::abs(a + t * along - p));
    }
    return nearest;
}

bool inFrame(Complex p, const StabilityFrame &frame)
{
    return p.real() >= frame.realMin && p.real() <= frame.realMax && p.imag() >= frame.imagMin
           && p.imag() <= frame.imagMax;
}

bool onFrameEdge(Complex p, const StabilityFrame &frame)
{
    return p.real() == frame.realMin || p.real() == frame.realMax || p.imag() == frame.imagMin
           || p.imag() == frame.imagMax;
}

// Twice the signed area enclosed: positive counter-clockwise.
double signedArea(const std::vector<Complex> &points)
{
    double twice = 0.0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        twice += points[k].real() * points[k + 1].imag() - points[k + 1].real() * points[k].imag();
    return twice;
}

} // namespace

class TestLevelCurveCore : public QObject
{
    Q_OBJECT

private slots:
    // Every point lies on the level and on the closed form, within the frame;
    // it has modulus at most 1 (the bisection keeps the stable end).
    void pointsLieOnTheClosedForm_data() { addShapeRows(); }
    void pointsLieOnTheClosedForm()
    {
        QFETCH(int, shape);
        const Shape &s = shapes[shape];
        const auto curves = integrator::levelCurves(s.modulus, s.frame);
        QVERIFY(!curves.empty());
        for (const auto &curve : curves) {
            for (const Complex p : curve) {
                QVERIFY2(s.distance(p) <= s.tolerance, qPrintable(describe(p)));
                QVERIFY2(s.modulus(p) <= 1.0 && s.modulus(p) >= 1.0 - 1e-12, qPrintable(describe(p)));
                QVERIFY2(inFrame(p, s.frame), qPrintable(describe(p)));
            }
        }
    }

    // Nothing of the closed form is missed: each of its points is within a
    // chord's bulge of a traced curve. For two-step and Runge-Kutta the
    // points are those the rays from z = -1 find.
    void curvesMissNothing_data() { addShapeRows(); }
    void curvesMissNothing()
    {
        QFETCH(int, shape);
        const Shape &s = shapes[shape];
        const auto curves = integrator::levelCurves(s.modulus, s.frame);
        double farthest = 0.0;
        for (const Complex p : s.samples()) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const auto &curve : curves)
                nearest = std::min(nearest, distanceToPolyline(p, curve));
            QVERIFY2(nearest <= s.coverage, qPrintable(describe(p) + QStringLiteral(": %1").arg(nearest)));
            farthest = std::max(farthest, nearest);
        }
        qInfo("farthest sample from the traced curves: %.3g", farthest);
    }

    // How many pieces, closed or open, where each starts and ends, which way
    // a closed one turns; neighbours distinct and at most 0.02 apart.
    void piecesAreOrderedPolylines_data() { addShapeRows(); }
    void piecesAreOrderedPolylines()
    {
        QFETCH(int, shape);
        const Shape &s = shapes[shape];
        const auto curves = integrator::levelCurves(s.modulus, s.frame);
        QCOMPARE(int(curves.size()), s.curves);
        for (const auto &curve : curves) {
            QVERIFY(curve.size() >= 50);
            if (s.closed) {
                QCOMPARE(curve.front(), curve.back());
                const double area = signedArea(curve);
                QVERIFY2(area * s.turning > 0.0, qPrintable(QString::number(area)));
            } else {
                QVERIFY(onFrameEdge(curve.front(), s.frame));
                QVERIFY(onFrameEdge(curve.back(), s.frame));
            }
            for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
                const double gap = std::abs(curve[k + 1] - curve[k]);
                QVERIFY2(gap > 0.0 && gap <= 0.02,
                         qPrintable(describe(curve[k]) + QStringLiteral(": %1").arg(gap)));
            }
        }
        const Complex first = curves.front().front();
        const Complex last = curves.front().back();
        if (!std::isnan(s.first.real()))
            QVERIFY2(std::abs(first - s.first) <= 1e-12, qPrintable(describe(first)));
        if (!std::isnan(s.last.real()))
            QVERIFY2(std::abs(last - s.last) <= 1e-12, qPrintable(describe(last)));
        for (std::size_t k = 1; k < curves.size(); ++k)
            QVERIFY(curves[k - 1].front().real() <= curves[k].front().real());
    }

    // The stable side is on the left: a step of 1e-4 from each point across
    // the direction of its neighbours' chord lands on the stable side to the
    // left and on the unstable one to the right.
    void stableSideIsOnTheLeft_data() { addShapeRows(); }
    void stableSideIsOnTheLeft()
    {
        QFETCH(int, shape);
        const Shape &s = shapes[shape];
        for (const auto &curve : integrator::levelCurves(s.modulus, s.frame)) {
            for (std::size_t k = 1; k + 1 < curve.size(); ++k) {
                const Complex chord = curve[k + 1] - curve[k - 1];
                const Complex left = Complex(-chord.imag(), chord.real()) / std::abs(chord);
                const Complex p = curve[k];
                QVERIFY2(s.modulus(p + 1e-4 * left) <= 1.0, qPrintable(describe(p)));
                QVERIFY2(s.modulus(p - 1e-4 * left) > 1.0, qPrintable(describe(p)));
            }
        }
    }

    // A modulus with real coefficients in a frame symmetric about the real
    // axis: the points are their own mirror image, bit for bit.
    void mirrorImageAboutTheRealAxis_data() { addShapeRows(); }
    void mirrorImageAboutTheRealAxis()
    {
        QFETCH(int, shape);
        const Shape &s = shapes[shape];
        if (!s.mirrored)
            QSKIP("neither the modulus nor the frame is symmetric");
        std::vector<Complex> points;
        std::vector<Complex> mirrored;
        for (const auto &curve : integrator::levelCurves(s.modulus, s.frame)) {
            // A closed curve's last point repeats its first.
            const std::size_t count = s.closed ? curve.size() - 1 : curve.size();
            for (std::size_t k = 0; k < count; ++k) {
                points.push_back(curve[k]);
                mirrored.push_back(std::conj(curve[k]));
            }
        }
        const auto lexicographic = [](Complex a, Complex b) {
            return a.real() < b.real() || (a.real() == b.real() && a.imag() < b.imag());
        };
        std::sort(points.begin(), points.end(), lexicographic);
        std::sort(mirrored.begin(), mirrored.end(), lexicographic);
        QVERIFY(points == mirrored);
    }

    // A frame whose height is an odd number of cells still has the real axis
    // as a grid line (one more row is added), so a curve symmetric about it
    // crosses the axis at points exactly on it: Euler's circle at 0 and -2
    // (and at 0 again where it closes), each Cassini oval at √(1/2) and √(3/2).
    void oddHeightFrameKeepsTheAxisOnTheGrid_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<StabilityFrame>("frame");
        QTest::addColumn<std::vector<double>>("crossings");
        const double inner = std::sqrt(0.5);
        const double outer = std::sqrt(1.5);
        // 5.96 · 32 = 190.72: 191 rows before the row added.
        QTest::newRow("Euler, 191 rows") << "Euler, the circle |z + 1| = 1" << StabilityFrame{-3.0, 1.0, -2.98, 2.98}
                                         << std::vector<double>{0.0, -2.0, 0.0};
        // 3.03125 · 32 = 97 rows exactly.
        QTest::newRow("Euler, 97 rows") << "Euler, the circle |z + 1| = 1" << StabilityFrame{-3.0, 1.0, -1.515625, 1.515625}
                                        << std::vector<double>{0.0, -2.0, 0.0};
        QTest::newRow("two pieces, 191 rows") << "two pieces, |z² - 1| = 1/2" << StabilityFrame{-3.0, 3.0, -2.98, 2.98}
                                              << std::vector<double>{-inner, -outer, -inner, outer, inner, outer};
    }
    void oddHeightFrameKeepsTheAxisOnTheGrid()
    {
        QFETCH(QString, shape);
        QFETCH(StabilityFrame, frame);
        QFETCH(std::vector<double>, crossings);
        const auto named = std::find_if(std::begin(shapes), std::end(shapes),
                                        [&shape](const Shape &s) { return shape == QString::fromUtf8(s.name); });
        QVERIFY(named != std::end(shapes));
        std::vector<double> onTheAxis;
        for (const auto &curve : integrator::levelCurves(named->modulus, frame))
            for (const Complex p : curve)
                if (p.imag() == 0.0)
                    onTheAxis.push_back(p.real());
        QCOMPARE(onTheAxis.size(), crossings.size());
        for (std::size_t k = 0; k < crossings.size(); ++k)
            QVERIFY2(std::abs(onTheAxis[k] - crossings[k]) <= 1e-15, qPrintable(QString::number(onTheAxis[k], 'g', 17)));
    }

    // No level 1 in the frame, no curve: a modulus below 1 everywhere, above
    // it, or not a number (which counts as above).
    void noCurveWhereTheLevelIsNotReached_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("stable everywhere") << 0.5;
        QTest::newRow("exactly 1 everywhere") << 1.0;
        QTest::newRow("unstable everywhere") << 2.0;
        QTest::newRow("not a number everywhere") << notStated;
    }
    void noCurveWhereTheLevelIsNotReached()
    {
        QFETCH(double, value);
        QVERIFY(integrator::levelCurves([value](Complex) { return value; }, wideFrame).empty());
    }

    // The points differ from the rays' only along the curve: both lie on it,
    // so their polylines are apart by no more than a chord's bulge.
    void agreesWithTheRaysFromMinusOne_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::newRow("Euler") << MethodType::Euler;
        QTest::newRow("two-step") << MethodType::TwoStep;
        QTest::newRow("Runge-Kutta") << MethodType::RungeKutta;
    }
    void agreesWithTheRaysFromMinusOne()
    {
        QFETCH(MethodType, method);
        const auto curves = integrator::levelCurves(
            [method](Complex z) { return integrator::amplificationModulus(method, z); },
            integrator::stabilityFrame);
        QCOMPARE(curves.size(), std::size_t(1));
        const std::vector<Complex> rays = integrator::stabilityBoundary(method);
        double apart = 0.0;
        for (const Complex p : curves.front())
            apart = std::max(apart, distanceToPolyline(p, rays));
        for (const Complex p : rays)
            apart = std::max(apart, distanceToPolyline(p, curves.front()));
        QVERIFY2(apart <= chordBulge, qPrintable(QString::number(apart)));
        qInfo("the two polylines are at most %.3g apart", apart);
    }
};

QTEST_APPLESS_MAIN(TestLevelCurveCore)
#include "tst_level_curve_core.moc"
