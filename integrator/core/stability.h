// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "methods.h"
#include "model_problem.h"

namespace integrator {

// Applied to y' = λy, each method multiplies y by a factor that depends on
// z = λΔt alone; the method is absolutely stable where that factor has
// modulus at most 1, and y grows where the exact solution may not.

// Euler: R(z) = 1 + z; stable in the disc |z + 1| <= 1.
Complex eulerAmplification(Complex z);

// Two-step (explicit midpoint): R(z) = 1 + z + z²/2, the Taylor polynomial
// of e^z to second order; the region reaches the real axis at -2 and touches
// the imaginary axis only at 0.
Complex twoStepAmplification(Complex z);

// Runge-Kutta: R(z) = 1 + z + z²/2 + z³/6 + z⁴/24; the region reaches the real
// axis at -2.7853 and the imaginary axis at ±2√2 i.
Complex rungeKuttaAmplification(Complex z);

// Backward Euler: R(z) = 1/(1 - z); stable outside the disc |z - 1| < 1, and
// singular at z = 1.
Complex backwardEulerAmplification(Complex z);

// Trapezoidal: R(z) = (1 + z/2)/(1 - z/2); |R| = 1 exactly on the imaginary
// axis, stable left of it, singular at z = 2.
Complex trapezoidalAmplification(Complex z);

// Leapfrog, y_{n+2} = y_n + 2z y_{n+1}, grows like ζⁿ for the two roots of
// ζ² - 2zζ - 1 = 0, ζ = z ± √(z² + 1). Their product is -1, so both have
// modulus 1 only on the segment from -i to i; everywhere else one of them
// grows. The principal root is ≈ 1 + z near z = 0 and follows e^z; the
// parasitic one is ≈ -1 + z and changes sign every step.
struct LeapFrogRoots
{
    Complex principal;
    Complex parasitic;
};
LeapFrogRoots leapFrogRoots(Complex z);

// BDF2, (3 - 2z) y_{n+2} = 4 y_{n+1} - y_n, grows like ζⁿ for the two roots
// of (3 - 2z)ζ² - 4ζ + 1 = 0, ζ = (2 ± s)/(3 - 2z) with s = √(1 + 2z), or
// since (2 + s)(2 - s) = 3 - 2z, ζ = 1/(2 - s) and 1/(2 + s). The principal
// root 1/(2 - s) ≈ 1 + z near z = 0 follows e^z; the other ≈ 1/3 there. Both
// have modulus at most 1 exactly outside the closed curve the boundary locus
// z(θ) = (3 - 4e^{-iθ} + e^{-2iθ})/2 draws in the right half-plane (from
// z(0) = 0 to z(π) = 4): the whole left half-plane is stable (A-stability).
// At z = -5, s = 3i and both roots have modulus 1/√13 = 0.2774; at z = 3/2
// the principal root is infinite (the step is singular).
struct Bdf2Roots
{
    Complex principal;
    Complex parasitic;
};
Bdf2Roots bdf2Roots(Complex z);

// The factor by which one step of the method multiplies |y| in the long run:
// |R(z)|, and for leapfrog and BDF2 the larger modulus of their two roots. Above 1 the
// method grows; infinite where an implicit method's step is singular. 0 for a
// method outside the enumeration.
double amplificationModulus(MethodType method, Complex z);

// What a long run of the method does to |y| at z = λΔt.
enum class Growth {
    Bounded,     // every factor of modulus at most 1: |y| stays bounded
    Linear,      // leapfrog at z = ±i: its two roots meet at ±i on the unit
                 // circle, and a double root ζ gives n ζⁿ, so |y| grows like n
    Geometric,   // a factor of modulus above 1: |y| grows like |ζ|ⁿ
};

// A modulus is above 1 when it exceeds 1 by more than this: the readouts
// show four decimals, and a factor that rounds to 1.0000 changes |y| by less
// than 0.6 % over the 101 steps of the longest run (1.00005^101 = 1.005).
constexpr double growthTolerance = 5e-5;

// Leapfrog's roots coincide where z² + 1 = 0; z = λΔt with Δt = T/NT meets
// ±i exactly (T = NT), so a much smaller distance than any other z the window
// makes (|z ∓ i| ≥ 0.047, at 20/21 and 20/19) tells the double root.
constexpr double doubleRootTolerance = 1e-9;

// The growth of the method at z: Geometric where amplificationModulus exceeds
// 1 + growthTolerance, Linear for leapfrog within doubleRootTolerance of ±i,
// Bounded elsewhere (leapfrog strictly inside the segment (-i, i)).
Growth growthAt(MethodType method, Complex z);

// Each of the three regions |R(z)| <= 1 is star-shaped about z = -1: every
// ray from there leaves the region exactly once, within a distance of 4.
constexpr double stabilityRegionCentre = -1.0;

// The edge of the method's stability region as points of the complex plane,
// in order, ready to be joined by straight lines. Euler, two-step and
// Runge-Kutta: the closed curve |R(z)| = 1, counter-clockwise from z = 0 and
// back to it (the last point repeats the first), every point on it to
// rounding, no two neighbours more than 0.02 apart and symmetric about the
// real axis. Leapfrog: the segment -i, i. BDF2: its boundary locus
// (bdf2Roots), in closed form, from z = 0 and back to it, reaching past the
// frame to z = 4. Empty for a method outside the enumeration.
//
// The three curves are found along rays from stabilityRegionCentre, which
// their regions are star-shaped about. A region that is not (the outside of
// the disc |z - 1| <= 1, stable for backward Euler; a region with -1 on its
// edge, as Adams-Bashforth 2's) is traced by levelCurves (level_curve.h),
// which assumes no shape. On these three its polylines lie within 1e-4 of
// the rays' ones but pass through other points, so the rays stay and the
// figures drawn from them keep every pixel.
std::vector<Complex> stabilityBoundary(MethodType method);

// The part of the complex plane a stability map shows, with every point of
// the explicit methods' regions and the whole circle |z - 1| = 1 inside:
// -3 <= Re z <= 3, -3 <= Im z <= 3. It contains z = 0, which every method's
// region touches.
struct StabilityFrame
{
    double realMin;
    double realMax;
    double imagMin;
    double imagMax;
};
constexpr StabilityFrame stabilityFrame{-3.0, 3.0, -3.0, 3.0};

// The method's stable set |R(z)| <= 1 within the frame, as one polygon
// whose inside by the odd-even rule is that set, ready to be filled: for
// Euler, two-step and Runge-Kutta their closed edge (the regions lie in the
// frame); for backward Euler the frame's rectangle with the disc
// |z - 1| < 1 cut out, joined to it along the real axis from Re z = 2 to the
// frame's right edge (a cut of no width, so the fill shows no seam), and
// so for BDF2 with the inside of its boundary locus cut out; for the
// trapezoidal rule the frame's left half, Re z <= 0. Empty for leapfrog,
// whose stable set, the segment from -i to i, has no area, and for a method
// outside the enumeration.
std::vector<Complex> stableRegion(MethodType method, const StabilityFrame &frame = stabilityFrame);

// Where z = λΔt is drawn: z itself when it lies in the frame (its edges
// included), otherwise the point where the ray from 0 towards z leaves the
// frame, so a growing Δt slides the marker outwards and stops it at the edge.
// The frame must contain 0 and z must be finite.
struct StabilityMarker
{
    Complex position;
    bool outside;
};
StabilityMarker placeStabilityMarker(Complex z, const StabilityFrame &frame = stabilityFrame);

} // namespace integrator
