// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes.h"

#include "scheme_table.h"

namespace advection {

bool isLinear(Scheme scheme)
{
    return schemeFacts(scheme).linear;
}

void advanceOneStep(Scheme scheme, Limiter limiter, double courantNumber, const std::vector<double> &current,
                    std::vector<double> &next, std::vector<SwebyPoint> *usedPairs)
{
    if (scheme == Scheme::HighResolution)
        advanceFluxLimitedStep(limiter, courantNumber, current, next, usedPairs);
    else
        advanceOneStep(scheme, courantNumber, current, next);
}

void advanceOneStep(Scheme scheme, double courantNumber,
                    const std::vector<double> &current, std::vector<double> &next)
{
    if (!isLinear(scheme) || scheme == Scheme::LeapFrog)
        return; // no step without its limiter (the overload above) or without the level before
    const int points = static_cast<int>(current.size());
    if (points < 2)
        return;
    const double a = courantNumber;

    next[0] = current[0];
    next[points - 1] = current[points - 1];
    if (points - 1 <= 1)
        return; // two points: both are boundary points, nothing moves

    for (int i = 1; i < points - 1; ++i) {
        const double left = current[i - 1];
        const double centre = current[i];
        const double right = current[i + 1];
        switch (scheme) {
        case Scheme::Upwind:
            // u_i - a (u_i - u_{i-1})
            next[i] = centre - a * (centre - left);
            break;
        case Scheme::Lax:
            // (u_{i+1} + u_{i-1}) / 2 - a/2 (u_{i+1} - u_{i-1})
            next[i] = 0.5 * (right + left) - (0.5 * a) * (right - left);
            break;
        case Scheme::LaxWendroff:
            // u_i - a/2 (u_{i+1} - u_{i-1}) + a^2/2 (u_{i+1} - 2u_i + u_{i-1}),
            // grouped as (1 - a^2) u_i - a/2 (u_{i+1} - u_{i-1}) + a^2/2 (u_{i+1} + u_{i-1}).
            next[i] = ((1.0 - a * a) * centre - (0.5 * a) * (right - left))
                      + (0.5 * a * a) * (right + left);
            break;
        case Scheme::BeamWarming:
            // u_i - a/2 (3u_i - 4u_{i-1} + u_{i-2}) + a^2/2 (u_i - 2u_{i-1} + u_{i-2}),
            // second order, stable for 0 <= a <= 2. Its stencil reaches two
            // points back; next to the held inflow end (i = 1) there is only
            // one, and the point takes the upwind step u_1 - a (u_1 - u_0)
            // instead: it reads u_0 and u_1 alone, so its own recurrence is
            // u_1 <- (1 - a) u_1 + a u_0, bounded for the same 0 <= a <= 2, and
            // exact wherever the inflow is constant (at a = 1 it is u_0).
            if (i == 1) {
                next[i] = centre - a * (centre - left);
            } else {
                const double farLeft = current[i - 2];
                next[i] = centre - (0.5 * a) * (3.0 * centre - 4.0 * left + farLeft)
                          + (0.5 * a * a) * (centre - 2.0 * left + farLeft);
            }
            break;
        case Scheme::HighResolution:
        case Scheme::LeapFrog:
            break; // returned above
        }
    }
}

} // namespace advection
