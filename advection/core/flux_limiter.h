// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace advection {

// The limiter phi(theta) of the flux-limited Lax-Wendroff scheme, theta the
// ratio of the upstream jump to the local one. The first four lie in the
// second-order TVD region between minmod and superbee, so the total variation
// cannot grow for 0 < a <= 1; the last four are linear and kept for comparison.
enum class Limiter {
    Minmod = 0,      // max(0, min(1, theta))
    Superbee = 1,    // max(0, min(1, 2 theta), min(2, theta))
    MC = 2,          // monotonized central: max(0, min((1 + theta)/2, 2, 2 theta))
    VanLeer = 3,     // (theta + |theta|) / (1 + |theta|)
    BeamWarming = 4, // theta
    Fromm = 5,       // (1 + theta) / 2
    Upwind = 6,      // 0: the upwind scheme
    LaxWendroff = 7, // 1: the Lax-Wendroff scheme
};

// phi(theta) of the limiter. Van Leer tends to 2 for theta -> +infinity and is
// 2 there, not inf/inf.
double limiterValue(Limiter limiter, double theta);

// Whether phi(theta) lies in the total-variation-diminishing region
// (phi = 0 for theta <= 0, 0 <= phi <= min(2 theta, 2) above): the first four
// and upwind, which is TVD as well but only first order (Godunov: no linear
// scheme is both).
bool isTotalVariationDiminishing(Limiter limiter);

// One point of the Sweby diagram: a ratio theta met in a step and phi(theta).
struct SwebyPoint {
    double theta;
    double phi;
};

// One flux-limited Lax-Wendroff step for u_t + u_x = 0, a = dt/dx:
//   u_i - a (u_i - u_{i-1}) - a (1 - a)/2 [phi(theta_{i+1/2}) (u_{i+1} - u_i)
//                                          - phi(theta_{i-1/2}) (u_i - u_{i-1})],
//   theta_{i-1/2} = (u_{i-1} - u_{i-2}) / (u_i - u_{i-1}).
// Second order where the data are smooth, total variation diminishing for
// 0 < a <= 1 with the first four limiters.
// As in advanceOneStep, `next` has the length of `current`, the two boundary
// values are carried over and only the interior points move. At the first
// interior point u_{-1} = u_0. Where the jump that phi multiplies is zero the
// product phi(theta) (u_{i+1} - u_i) is taken as its limit: zero for the
// bounded limiters, the upstream jump for Beam-Warming and half of it for
// Fromm, so the linear members stay the linear schemes.
// `usedPairs`, when given, is refilled with (theta, phi(theta)) of every
// interface whose correction the step used, left to right, finite theta only.
void advanceFluxLimitedStep(Limiter limiter, double courantNumber,
                            const std::vector<double> &current, std::vector<double> &next,
                            std::vector<SwebyPoint> *usedPairs = nullptr);

// Total variation sum_i |u_{i+1} - u_i|; 0 for fewer than two values.
double totalVariation(const std::vector<double> &values);

} // namespace advection
