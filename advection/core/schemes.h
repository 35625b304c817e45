// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "flux_limiter.h"

namespace advection {

// Explicit schemes for u_t + u_x = 0 with Courant number a = dt/dx: those
// that make a level from one level, and leapfrog, which makes it from two.
// Their orders, stencils and stability limits are their rows in
// scheme_table.h.
enum class Scheme {
    Upwind = 0,
    Lax = 1,            // Lax-Friedrichs
    LaxWendroff = 2,
    HighResolution = 3, // flux-limited Lax-Wendroff (flux_limiter.h)
    LeapFrog = 4,       // leapfrog (leapfrog.h); its run's step is leapfrogStep
    BeamWarming = 5,    // second-order upwind, two points back
};

// What happens at the ends of the domain 0 ... 10.
enum class Boundary {
    Held = 0,     // the end values stay as they are: inflow u0(0) at x = 0, the outflow point frozen
    Periodic = 1, // x = 10 is x = 0: the last grid point repeats the first, neighbours wrap across the seam
};

// Whether the scheme is linear, with one amplification factor G(theta) per
// Fourier mode (dispersion_analysis.h); the flux-limited one is not. Its row's.
bool isLinear(Scheme scheme);

// One time step of `scheme` from `current` into `next` (same length, at
// least 2). `limiter` is the flux-limited scheme's phi(theta); the linear
// schemes have none and leave it unread. `usedPairs`, when given, is refilled
// with the (theta, phi) pairs of a flux-limited step (advanceFluxLimitedStep)
// and left alone by a linear one.
// The two boundary values are carried over unchanged; every interior value is
// computed from the current level only, never from values already written.
void advanceOneStep(Scheme scheme, Limiter limiter, double courantNumber, const std::vector<double> &current,
                    std::vector<double> &next, std::vector<SwebyPoint> *usedPairs = nullptr);

// One step of a linear scheme. The flux-limited scheme has no step without
// its limiter: given here it changes nothing (`next` keeps its values), and
// the overload above is its step. Leapfrog has no step from one level: given
// here (or above) it changes nothing either; advanceLeapfrogStep is its step
// and leapfrogStep (scheme_run.h) a run's.
void advanceOneStep(Scheme scheme, double courantNumber,
                    const std::vector<double> &current, std::vector<double> &next);

} // namespace advection
