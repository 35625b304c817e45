// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace advection {

// Leapfrog: u_j^{n+1} = u_j^{n-1} - a (u_{j+1}^n - u_{j-1}^n), centred in
// time and in space; second order, stable for a <= 1 and then without any
// damping (|G| = 1 at every wave number), so a wave packet keeps its height
// and moves at the scheme's group speed alone.
//
// One step from the two levels `previous` (t - dt) and `current` (t) into
// `next` (all of one length, at least 2). The two boundary values are carried
// over from `current` unchanged, as in the one-level schemes (schemes.h).
void advanceLeapfrogStep(double courantNumber, const std::vector<double> &previous,
                         const std::vector<double> &current, std::vector<double> &next);

} // namespace advection
