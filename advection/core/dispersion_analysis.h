// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>

#include "schemes.h"

namespace advection {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 2.0 * pi;

// The numerical frequency omega of a Fourier mode exp(-i theta j), theta = 2 pi kappa,
// defined by exp(i omega) = G, G the scheme's amplification factor per step.
// For this mode u_{j-1} = e^{i theta} u_j and u_{j+1} = e^{-i theta} u_j, so
// exact transport by a points per step multiplies it by e^{i a theta}:
//   Upwind       G = 1 - a (1 - e^{i theta})
//   Lax          G = cos theta + i a sin theta
//   LaxWendroff  G = 1 - a^2 (1 - cos theta) + i a sin theta
// Re omega = arg G is the phase advance per step (exact transport: a theta),
// Im omega = -ln|G| the damping per step (negative where the scheme amplifies).
// The high-resolution scheme is nonlinear and has no G: NaN for both parts.
// NaN for both as well when the wave number or a is not finite.
std::complex<double> numericalFrequency(Scheme scheme, double waveNumber, double courantNumber);

} // namespace advection
