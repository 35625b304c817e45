// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "initial_profile.h"
#include "schemes.h"

namespace advection {

// The exact solution of u_t + u_x = 0 on x >= 0 with u(x, 0) = u0(x) and the
// inflow value u0(0) held at x = 0, as the schemes hold their boundary point:
//   u(x, t) = u0(x - t) for x >= t,  u0(0) for x < t.
//
// On the periodic domain (x = 10 is x = 0) the pulse goes round and round:
//   u(x, t) = u0((x - t) mod 10),
// with u0 the pulse's values on 0 <= x < 10, so x = 10 has the value of x = 0.
// x taken round the periodic domain: x mod 10, into 0 <= x < 10.
double periodicPosition(double x);

double exactSolution(const PulseShape &pulse, double x, double time, Boundary boundary = Boundary::Held);

// The exact solution at x_i = i * spatialStep, i = 0 ... points - 1; nothing
// unless canSample(points, spatialStep, time) (input_check.h): at most
// mostIntervals + 1 points, a finite and positive step, a finite time t >= 0.
// At t = 0 on the periodic domain it is the pulse that a periodic run starts from.
std::vector<double> sampleExactSolution(const PulseShape &pulse, int points, double spatialStep, double time,
                                        Boundary boundary = Boundary::Held);

// The L1 error dx * sum_i |u_i - u(x_i, t)| over all grid points, x_i = i * dx;
// NaN for a step that is not finite and positive or a time that is not finite
// and at least 0 (an infinite t would compare every point with u0(0)).
// On the periodic domain the sum runs over the distinct points i = 0 ... NX - 1
// only: the last point repeats the first and would count it twice.
double l1Error(const PulseShape &pulse, const std::vector<double> &solution, double spatialStep, double time,
               Boundary boundary = Boundary::Held);

// The intervals over the domain on which the exact curve is drawn, finer
// than any grid a scheme runs on, so a jump of the rectangle or the step
// stays a jump: 320 (dx = 1/32). The wave packet gets at least 16 points per
// wavelength, ceil(10 / lambda * 16): at kappa0 = 0.45 on 128 intervals
// lambda = 0.17, which 320 intervals would draw with 5 points, a jagged line
// beside the smooth envelope. At most 4096, so the shortest wavelength a grid
// offers still costs a few thousand points.
int exactCurveIntervals(const PulseShape &pulse);

} // namespace advection
