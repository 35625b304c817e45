// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "model_problem.h"

namespace integrator {

struct StabilityFrame;

// A real function of z = λΔt whose level 1 divides the plane: the modulus
// |R(z)| of a method's amplification factor (or the largest modulus of its
// roots), at most 1 where the method is stable. A value that is not a number
// counts as above 1. The squared modulus |R|² has the same level 1 and costs
// less (no square root): the curves agree to rounding.
using ModulusFunction = std::function<double(Complex)>;

// The curves where modulus(z) = 1 within the frame, traced without assuming
// anything of the region modulus(z) <= 1: it may be a disc, the outside of
// one, a half-plane, several pieces, or touch z = -1.
//
// Marching squares: the sign of modulus - 1 on a grid of squares of side 1/32
// over the frame says which cell edges the level crosses; each crossing is
// found by bisection along its edge down to neighbouring doubles, and the
// pieces are joined into polylines. Every point therefore has modulus <= 1
// while the next double outwards has modulus > 1: it is on the level to
// rounding. Points are inserted, each on the level again, until neighbours
// are at most 0.02 apart.
//
// Each polyline keeps the stable side (modulus <= 1) on its left. A closed
// one repeats its first point at the end, runs counter-clockwise around a
// stable region and clockwise around an unstable one (the outside of a disc),
// and starts at its rightmost point on the real axis (z = 0 for the regions of
// the explicit methods), or at its rightmost point if it has none there. An
// open one runs from the frame's edge to the frame's edge. The polylines come
// ordered by their first points, real part then imaginary part.
//
// When the frame is symmetric about the real axis and modulus(conj z) equals
// modulus(z) to the bit, as it does for a factor with real coefficients, the
// points are mirror images of one another to the bit.
//
// A piece of the region narrower than a cell can slip between grid points.
// A stable set without interior is no region to trace: on leapfrog's segment
// from -i to i the modulus is 1 only to rounding, and the nodes on it that
// round to 1 or below give tiny loops around themselves, not the segment.
std::vector<std::vector<Complex>> levelCurves(const ModulusFunction &modulus, const StabilityFrame &frame);

} // namespace integrator
