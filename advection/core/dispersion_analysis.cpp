// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispersion_analysis.h"

#include <cmath>
#include <limits>

#include "scheme_table.h"

namespace advection {

namespace {

// dt / dx of a grid meant to move one point per step (128 intervals, 64
// steps) comes out as 1 give or take a few units in the last place.
constexpr double courantRoundOff = 1e-12;

} // namespace

std::complex<double> numericalFrequency(Scheme scheme, double waveNumber, double courantNumber)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(waveNumber) || !std::isfinite(courantNumber))
        return {none, none};
    const double theta = twoPi * waveNumber;
    const double a = courantNumber;

    std::complex<double> G(1.0, 0.0);
    switch (schemeFacts(scheme).amplification) {
    case Scheme::Upwind: {
        const std::complex<double> mode = std::exp(std::complex<double>(0.0, theta));
        G = std::complex<double>(1.0 - a * (1.0 - mode.real()), a * mode.imag());
        break;
    }
    case Scheme::Lax:
        G = std::complex<double>(std::cos(theta), a * std::sin(theta));
        break;
    case Scheme::LaxWendroff:
        G = std::complex<double>(1.0 - a * a * (1.0 - std::cos(theta)), a * std::sin(theta));
        break;
    case Scheme::LeapFrog: {
        // At a = 1 the two roots i s +- |cos theta| cross at theta = pi/2,
        // and the root that goes on from G = 1 is e^{i theta} (exact
        // transport, one point per step): the principal square root would
        // hand over to the computational mode there. Below 1 they never meet.
        if (std::abs(a - 1.0) <= courantRoundOff) {
            G = std::exp(std::complex<double>(0.0, theta));
            break;
        }
        const double s = a * std::sin(theta);
        if (std::abs(s) <= 1.0)
            G = std::complex<double>(std::sqrt(1.0 - s * s), s);
        else
            G = std::complex<double>(0.0, s + std::copysign(std::sqrt(s * s - 1.0), s));
        break;
    }
    case Scheme::BeamWarming: {
        // u_{j-1} = e^{i theta} u_j, u_{j-2} = e^{2 i theta} u_j:
        // G = 1 - a/2 (3 - 4 e^{i theta} + e^{2 i theta}) + a^2/2 (1 - 2 e^{i theta} + e^{2 i theta}).
        const std::complex<double> back = std::exp(std::complex<double>(0.0, theta));
        const std::complex<double> twoBack = back * back;
        G = 1.0 - (0.5 * a) * (3.0 - 4.0 * back + twoBack) + (0.5 * a * a) * (1.0 - 2.0 * back + twoBack);
        break;
    }
    case Scheme::HighResolution: {
        // The limiter makes the scheme nonlinear: a Fourier mode is no
        // eigenvector of the step and there is no amplification factor.
        return {none, none};
    }
    }
    // omega = -i ln G with the principal logarithm, so arg G lies in (-pi, pi];
    // at theta = pi the tiny positive a sin(pi) keeps it just below pi.
    const std::complex<double> z = std::log(G);
    return {z.imag(), -z.real()};
}

double phaseSpeed(Scheme scheme, double waveNumber, double courantNumber)
{
    const double theta = twoPi * waveNumber;
    if (!(courantNumber > 0.0) || !(theta != 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return numericalFrequency(scheme, waveNumber, courantNumber).real() / (courantNumber * theta);
}

double groupSpeed(Scheme scheme, double waveNumber, double courantNumber)
{
    if (!(courantNumber > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    // d(arg G)/d theta by the central difference over theta +- h: its error
    // h^2/6 times the third derivative is some 1e-11, its rounding
    // 1e-16 / h some 1e-11 too. A difference across arg G's cut at +-pi is
    // taken back into (-pi, pi].
    constexpr double h = 1e-5;
    const double dKappa = h / twoPi;
    const double ahead = numericalFrequency(scheme, waveNumber + dKappa, courantNumber).real();
    const double behind = numericalFrequency(scheme, waveNumber - dKappa, courantNumber).real();
    const double advance = std::remainder(ahead - behind, twoPi);
    return advance / (2.0 * h) / courantNumber;
}

} // namespace advection
