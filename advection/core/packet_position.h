// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "schemes.h"

namespace advection {

// Where a wave packet is. Every pulse starts centred at x = 2.5
// (initial_profile.h); a packet's envelope then moves at the scheme's group
// speed (dispersion_analysis.h), the exact one at 1.
constexpr double packetStart = 2.5;

// The energy-weighted centre sum_i x_i u_i^2 / sum_i u_i^2, x_i = i * dx,
// over the distinct points: every point with held ends, all but the last
// (which repeats the first) on the periodic domain. It is a plain mean in x,
// so a packet on the periodic domain must not straddle the seam. NaN for a
// level that is zero everywhere, has a value that is not finite, or a step
// that is not finite and positive.
double energyCentre(const std::vector<double> &solution, double spatialStep, Boundary boundary = Boundary::Held);

// Where the group speed puts the packet at time t: 2.5 + c t, taken mod 10
// (into 0 <= x < 10) on the periodic domain; NaN with held ends once it has
// left 0 ... 10, and NaN for a speed or time that is not finite.
double groupPosition(double groupSpeed, double time, Boundary boundary = Boundary::Held);

} // namespace advection
