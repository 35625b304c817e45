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
//   LeapFrog     G^2 - 2 i s G - 1 = 0 with s = a sin theta; its physical root
//                (the one that goes on from G = 1 at theta = 0) is
//                G = i s + sqrt(1 - s^2) for a < 1, of modulus 1; at a = 1 the
//                two roots cross at theta = pi/2 and it is G = e^{i theta}
//                (the principal root would jump to the computational mode
//                e^{i (pi - theta)} there); for |s| > 1 both roots are imaginary,
//                i (s +- sqrt(s^2 - 1)), and the one of larger modulus is taken,
//                so the damping turns negative where the scheme blows up.
// Re omega = arg G is the phase advance per step (exact transport: a theta),
// Im omega = -ln|G| the damping per step (negative where the scheme amplifies).
// The high-resolution scheme is nonlinear and has no G: NaN for both parts.
// NaN for both as well when the wave number or a is not finite.
std::complex<double> numericalFrequency(Scheme scheme, double waveNumber, double courantNumber);

// The speeds of a wave packet of wave number kappa (theta = 2 pi kappa per
// grid step) under the scheme, relative to the exact speed 1:
//   phase speed  arg G / (a theta)          the crests,
//   group speed  (1/a) d(arg G)/d theta     the envelope,
// both from Re omega = arg G above; exact transport gives 1 for both. For
// leapfrog at a < 1, arg G = arcsin(a sin theta), so the group speed is
// cos theta / sqrt(1 - a^2 sin^2 theta): zero at four points per wavelength
// (kappa = 0.25), -1 at two; at a = 1 both are 1 at every kappa. Above
// courantLimit (schemes.h) a run blows up and these speeds describe nothing
// it shows. The high-resolution scheme has no G: NaN, as
// for a wave number or a that is not finite, a <= 0, and a phase speed at
// kappa = 0.
double phaseSpeed(Scheme scheme, double waveNumber, double courantNumber);
double groupSpeed(Scheme scheme, double waveNumber, double courantNumber);

} // namespace advection
