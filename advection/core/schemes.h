// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace advection {

// Explicit two-level schemes for u_t + u_x = 0 with Courant number a = dt/dx.
enum class Scheme {
    Upwind = 0,      // first order, stable for 0 <= a <= 1
    Lax = 1,         // Lax-Friedrichs: first order, stable for a <= 1
    LaxWendroff = 2, // second order, stable for a <= 1
    HighResolution = 3, // flux-limited Lax-Wendroff (flux_limiter.h): TVD for a <= 1 with a TVD limiter
};

// One time step from `current` into `next` (same length, at least 2).
// The high-resolution scheme takes its limiter from advanceFluxLimitedStep;
// here it runs with the first of them, minmod.
// The two boundary values are carried over unchanged; every interior value is
// computed from the current level only, never from values already written.
void advanceOneStep(Scheme scheme, double courantNumber,
                    const std::vector<double> &current, std::vector<double> &next);

} // namespace advection
