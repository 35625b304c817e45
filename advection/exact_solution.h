// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "initial_profile.h"

namespace advection {

// The exact solution of u_t + u_x = 0 on x >= 0 with u(x, 0) = u0(x) and the
// inflow value u0(0) held at x = 0, as the schemes hold their boundary point:
//   u(x, t) = u0(x - t) for x >= t,  u0(0) for x < t.
double exactSolution(Pulse pulse, double x, double time);

// The exact solution at x_i = i * spatialStep, i = 0 ... points - 1.
std::vector<double> sampleExactSolution(Pulse pulse, int points, double spatialStep, double time);

// The L1 error dx * sum_i |u_i - u(x_i, t)| over all grid points, x_i = i * dx.
double l1Error(Pulse pulse, const std::vector<double> &solution, double spatialStep, double time);

} // namespace advection
