// SPDX-License-Identifier: GPL-3.0-or-later
#include "stability.h"

#include "level_curve.h"

#include <algorithm>
#include <cmath>

namespace integrator {

Complex eulerAmplification(Complex z)
{
    return 1.0 + z;
}

Complex twoStepAmplification(Complex z)
{
    // Horner: 1 + z (1 + z/2).
    return 1.0 + z * (1.0 + 0.5 * z);
}

Complex rungeKuttaAmplification(Complex z)
{
    // Horner: 1 + z (1 + z/2 (1 + z/3 (1 + z/4))).
    return 1.0 + z * (1.0 + (z / 2.0) * (1.0 + (z / 3.0) * (1.0 + 0.25 * z)));
}

Complex backwardEulerAmplification(Complex z)
{
    return 1.0 / (1.0 - z);
}

Complex trapezoidalAmplification(Complex z)
{
    return (1.0 + 0.5 * z) / (1.0 - 0.5 * z);
}

LeapFrogRoots leapFrogRoots(Complex z)
{
    // ζ = z ± s with s = √(z² + 1). Of z + s and z - s the one where s points
    // the way z does is the larger and is formed without cancellation; the
    // other is -1 over it, since the roots' product is -1 (for z = -5 the
    // small root 0.099 would otherwise lose two digits).
    const Complex s = std::sqrt(z * z + 1.0);
    const bool sAlongZ = z.real() * s.real() + z.imag() * s.imag() >= 0.0;
    if (sAlongZ) {
        const Complex principal = z + s;
        return {principal, -1.0 / principal};
    }
    const Complex parasitic = z - s;
    return {-1.0 / parasitic, parasitic};
}

Bdf2Roots bdf2Roots(Complex z)
{
    // The principal square root has Re s >= 0, so 2 + s is formed without
    // cancellation; 2 - s vanishes only at z = 3/2, where 1/0 is the
    // singular step's infinity.
    const Complex s = std::sqrt(1.0 + 2.0 * z);
    return {1.0 / (2.0 - s), 1.0 / (2.0 + s)};
}

namespace {

// The method whose factor R(z) this one has, as its row says; a value
// outside the enumeration stays itself, and has no factor.
MethodType factorOf(MethodType method)
{
    const int index = static_cast<int>(method);
    return index >= 0 && index < methodCount ? methodRow(method).amplification : method;
}

} // namespace

double amplificationModulus(MethodType method, Complex z)
{
    switch (factorOf(method)) {
    case MethodType::Euler:
        return std::abs(eulerAmplification(z));
    case MethodType::LeapFrog: {
        const LeapFrogRoots roots = leapFrogRoots(z);
        return std::max(std::abs(roots.principal), std::abs(roots.parasitic));
    }
    case MethodType::TwoStep:
        return std::abs(twoStepAmplification(z));
    case MethodType::RungeKutta:
        return std::abs(rungeKuttaAmplification(z));
    // Moduli of quotients, formed so that the singular point gives an
    // infinity (1/0), never a NaN.
    case MethodType::BackwardEuler:
        return 1.0 / std::abs(1.0 - z);
    case MethodType::Trapezoidal:
        return std::abs(1.0 + 0.5 * z) / std::abs(1.0 - 0.5 * z);
    case MethodType::Bdf2: {
        // |1/(2 - s)| >= |1/(2 + s)| as Re s >= 0: the principal root is the larger.
        const Complex s = std::sqrt(1.0 + 2.0 * z);
        return 1.0 / std::abs(2.0 - s);
    }
    }
    return 0.0;
}

Growth growthAt(MethodType method, Complex z)
{
    if (factorOf(method) == MethodType::LeapFrog && std::abs(z * z + 1.0) <= doubleRootTolerance)
        return Growth::Linear;
    return amplificationModulus(method, z) > 1.0 + growthTolerance ? Growth::Geometric : Growth::Bounded;
}

namespace {

using AmplificationFactor = Complex (*)(Complex);

// |R| > 1 at this distance from the centre in every direction, for all three
// polynomials: Runge-Kutta's region reaches farthest, 3.03 from -1 (near
// -0.17 ± 2.92i).
constexpr double searchRadius = 4.0;

// Neighbours at most this far apart: about one pixel in a chart that shows
// the height -3 … 3 in 300 pixels.
constexpr double largestSpacing = 0.02;

// Rays over the upper half-plane before refinement, and how often a gap
// between two of them may be halved (π/32 / 2^12 is far below any need).
constexpr int startingIntervals = 32;
constexpr int deepestRefinement = 12;

constexpr double pi = 3.14159265358979323846;

// The point where the ray from the centre at this angle leaves the region:
// bisection between the centre (|R| < 1) and the search radius (|R| > 1).
// The region is star-shaped about the centre, so there is exactly one such
// point, and halving to the last bit puts it on |R| = 1 to rounding.
Complex boundaryOnRay(AmplificationFactor factor, double angle)
{
    // The two ends of the half-turn exactly on the real axis, so the curve
    // meets it in points that are real.
    Complex direction;
    if (angle <= 0.0)
        direction = Complex(1.0, 0.0);
    else if (angle >= pi)
        direction = Complex(-1.0, 0.0);
    else
        direction = Complex(std::cos(angle), std::sin(angle));

    const Complex centre(stabilityRegionCentre, 0.0);
    double inside = 0.0;
    double outside = searchRadius;
    for (;;) {
        const double middle = 0.5 * (inside + outside);
        if (middle <= inside || middle >= outside)
            break;
        if (std::norm(factor(centre + middle * direction)) <= 1.0)
            inside = middle;
        else
            outside = middle;
    }
    return centre + inside * direction;
}

// Appends the points after the one at angle a, up to and including the one
// at angle b, halving the angle until neighbours are close. The curves bend
// with curvature at most about 2, so a chord h = 0.02 leaves its arc by at
// most h²κ/8 = 1e-4, and turns by at most hκ ≈ 2° from the chord before it:
// no corner shows at any size a chart is drawn.
void refine(AmplificationFactor factor, double a, Complex pointA, double b, Complex pointB,
            int depth, std::vector<Complex> &points)
{
    if (std::abs(pointB - pointA) <= largestSpacing || depth >= deepestRefinement) {
        points.push_back(pointB);
        return;
    }
    const double middleAngle = 0.5 * (a + b);
    const Complex middle = boundaryOnRay(factor, middleAngle);
    refine(factor, a, pointA, middleAngle, middle, depth + 1, points);
    refine(factor, middleAngle, middle, b, pointB, depth + 1, points);
}

// The curve |R(z)| = 1 counter-clockwise from the ray towards z = 0. R has real
// coefficients, so the lower half is the mirror image of the upper one.
std::vector<Complex> closedBoundary(AmplificationFactor factor)
{
    std::vector<Complex> upper;
    double angle = 0.0;
    Complex point = boundaryOnRay(factor, angle);
    upper.push_back(point);
    for (int i = 1; i <= startingIntervals; ++i) {
        const double next = pi * i / startingIntervals;
        const Complex nextPoint = boundaryOnRay(factor, next);
        refine(factor, angle, point, next, nextPoint, 0, upper);
        angle = next;
        point = nextPoint;
    }

    // From the real axis on the left back through the lower half-plane to the
    // first point, which closes the curve.
    std::vector<Complex> points = upper;
    for (auto it = upper.rbegin() + 1; it != upper.rend(); ++it)
        points.push_back(std::conj(*it));
    return points;
}

// The implicit methods' regions are not star-shaped about -1 (backward
// Euler's is the outside of a disc), so the level-curve tracer finds their
// edges; each is one polyline in the frame.
std::vector<Complex> tracedBoundary(MethodType method)
{
    const auto modulus = [method](Complex z) { return amplificationModulus(method, z); };
    std::vector<std::vector<Complex>> curves = levelCurves(modulus, stabilityFrame);
    std::vector<Complex> points;
    for (std::vector<Complex> &curve : curves)
        points.insert(points.end(), curve.begin(), curve.end());
    return points;
}

// BDF2's boundary locus: the z at which a root is e^{iθ}, from
// (3 - 2z)e^{2iθ} - 4e^{iθ} + 1 = 0, z(θ) = (3 - 4e^{-iθ} + e^{-2iθ})/2,
// from z(0) = 0 over the upper half-plane to z(π) = 4 and back through the
// lower one. |z'(θ)| = |2e^{-iθ} - e^{-2iθ}| <= 3, so 1024 equal steps in θ
// put neighbours at most 3 · 2π/1024 = 0.018 apart; the lower half is the
// mirror image of the upper, and the curve closes on its first point.
std::vector<Complex> bdf2BoundaryLocus()
{
    constexpr int intervals = 1024;
    std::vector<Complex> upper;
    for (int k = 0; k <= intervals / 2; ++k) {
        const double theta = 2.0 * pi * k / intervals;
        const Complex back = std::polar(1.0, -theta);
        upper.push_back(0.5 * (3.0 - 4.0 * back + back * back));
    }
    upper.front() = Complex(0.0, 0.0);
    upper.back() = Complex(4.0, 0.0);
    std::vector<Complex> points = upper;
    for (auto it = upper.rbegin() + 1; it != upper.rend(); ++it)
        points.push_back(std::conj(*it));
    return points;
}

} // namespace

std::vector<Complex> stabilityBoundary(MethodType method)
{
    switch (factorOf(method)) {
    case MethodType::Euler:
        return closedBoundary(eulerAmplification);
    case MethodType::LeapFrog:
        return {Complex(0.0, -1.0), Complex(0.0, 1.0)};
    case MethodType::TwoStep:
        return closedBoundary(twoStepAmplification);
    case MethodType::RungeKutta:
        return closedBoundary(rungeKuttaAmplification);
    case MethodType::BackwardEuler:
    case MethodType::Trapezoidal:
        return tracedBoundary(method);
    case MethodType::Bdf2:
        return bdf2BoundaryLocus();
    }
    return {};
}

namespace {

// The frame's rectangle from its right edge on the real axis,
// counter-clockwise and back to that point, then around the disc's edge
// from its rightmost point and back: the disc is a hole under the odd-even
// rule.
std::vector<Complex> frameWithHole(const std::vector<Complex> &edge, const StabilityFrame &frame)
{
    std::vector<Complex> polygon{Complex(frame.realMax, 0.0), Complex(frame.realMax, frame.imagMax),
                                 Complex(frame.realMin, frame.imagMax), Complex(frame.realMin, frame.imagMin),
                                 Complex(frame.realMax, frame.imagMin), Complex(frame.realMax, 0.0)};
    if (edge.empty())
        return polygon;
    // A closed edge repeats its first point last; the hole starts at the
    // rightmost point, nearest the frame's edge, and returns to it.
    std::vector<Complex> ring(edge.begin(), edge.end());
    if (ring.size() > 1 && ring.front() == ring.back())
        ring.pop_back();
    const auto rightmost = std::max_element(ring.begin(), ring.end(),
                                            [](Complex a, Complex b) { return a.real() < b.real(); });
    std::rotate(ring.begin(), rightmost, ring.end());
    polygon.insert(polygon.end(), ring.begin(), ring.end());
    polygon.push_back(ring.front());
    polygon.push_back(Complex(frame.realMax, 0.0));
    return polygon;
}

} // namespace

std::vector<Complex> stableRegion(MethodType method, const StabilityFrame &frame)
{
    switch (factorOf(method)) {
    case MethodType::Euler:
    case MethodType::TwoStep:
    case MethodType::RungeKutta:
        return stabilityBoundary(method);
    case MethodType::LeapFrog:
        return {};
    case MethodType::BackwardEuler:
    case MethodType::Bdf2:
        return frameWithHole(stabilityBoundary(method), frame);
    case MethodType::Trapezoidal:
        return {Complex(0.0, frame.imagMin), Complex(0.0, frame.imagMax), Complex(frame.realMin, frame.imagMax),
                Complex(frame.realMin, frame.imagMin), Complex(0.0, frame.imagMin)};
    }
    return {};
}

StabilityMarker placeStabilityMarker(Complex z, const StabilityFrame &frame)
{
    // The largest s <= 1 with s·z still in the frame: each edge that z lies
    // beyond limits s to the edge over z's component across it.
    double scale = 1.0;
    bool outside = false;
    bool realEdge = false;
    double edge = 0.0;
    const auto limit = [&](double component, double edgeValue, bool isRealEdge) {
        const double s = edgeValue / component;
        if (!outside || s < scale) {
            outside = true;
            scale = s;
            edge = edgeValue;
            realEdge = isRealEdge;
        }
    };
    if (z.real() > frame.realMax)
        limit(z.real(), frame.realMax, true);
    if (z.real() < frame.realMin)
        limit(z.real(), frame.realMin, true);
    if (z.imag() > frame.imagMax)
        limit(z.imag(), frame.imagMax, false);
    if (z.imag() < frame.imagMin)
        limit(z.imag(), frame.imagMin, false);
    if (!outside)
        return {z, false};

    // The limiting component is the edge itself, not s·z rounded off it.
    if (realEdge)
        return {Complex(edge, std::clamp(scale * z.imag(), frame.imagMin, frame.imagMax)), true};
    return {Complex(std::clamp(scale * z.real(), frame.realMin, frame.realMax), edge), true};
}

} // namespace integrator
