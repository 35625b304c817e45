// SPDX-License-Identifier: GPL-3.0-or-later
#include "flux_limiter.h"

#include <algorithm>
#include <cmath>

#include "schemes.h"

namespace advection {

double limiterValue(Limiter limiter, double theta)
{
    switch (limiter) {
    case Limiter::Minmod:
        return std::max(0.0, std::min(1.0, theta));
    case Limiter::Superbee:
        return std::max({0.0, std::min(1.0, 2.0 * theta), std::min(2.0, theta)});
    case Limiter::MC:
        return std::max(0.0, std::min({0.5 * (1.0 + theta), 2.0, 2.0 * theta}));
    case Limiter::VanLeer:
        // 2 theta / (1 + theta) for theta > 0, else 0. Above 1 it is written
        // 2 - 2/(1 + theta), which stays finite up to theta = +infinity.
        if (!(theta > 0.0))
            return 0.0;
        if (theta > 1.0)
            return 2.0 - 2.0 / (1.0 + theta);
        return (theta + theta) / (1.0 + theta);
    case Limiter::BeamWarming:
        return theta;
    case Limiter::Fromm:
        return 0.5 * (1.0 + theta);
    case Limiter::Upwind:
        return 0.0;
    case Limiter::LaxWendroff:
        return 1.0;
    }
    return 0.0;
}

bool isTotalVariationDiminishing(Limiter limiter)
{
    switch (limiter) {
    case Limiter::Minmod:
    case Limiter::Superbee:
    case Limiter::MC:
    case Limiter::VanLeer:
    case Limiter::Upwind:
        return true;
    case Limiter::BeamWarming:
    case Limiter::Fromm:
    case Limiter::LaxWendroff:
        return false;
    }
    return false;
}

namespace {

// phi(theta) times the jump it limits, theta = upstreamJump / jump.
// For the four bounded limiters phi(theta) * jump tends to 0 with the jump,
// so a zero jump gives a zero correction, with no 0/0 and no infinity * 0.
// Beam-Warming and Fromm are unbounded: their products are theta * jump =
// upstreamJump and (jump + upstreamJump)/2, which stay finite and keep the
// upstream jump where the local one vanishes; they are evaluated in that
// form, so the two are the linear schemes next to a flat stretch as well.
double limitedJump(Limiter limiter, double upstreamJump, double jump,
                   std::vector<SwebyPoint> *usedPairs)
{
    if (limiter == Limiter::BeamWarming || limiter == Limiter::Fromm) {
        if (usedPairs && jump != 0.0) {
            const double theta = upstreamJump / jump;
            if (std::isfinite(theta))
                usedPairs->push_back({theta, limiterValue(limiter, theta)});
        }
        return limiter == Limiter::BeamWarming ? upstreamJump : 0.5 * (jump + upstreamJump);
    }
    if (jump == 0.0)
        return 0.0;
    const double theta = upstreamJump / jump;
    const double phi = limiterValue(limiter, theta);
    if (usedPairs && std::isfinite(theta))
        usedPairs->push_back({theta, phi});
    return phi * jump;
}

// The (theta, phi) pairs of the interfaces 1/2 ... points - 3/2, in the order
// in which the general step meets them.
void collectSwebyPairs(Limiter limiter, const std::vector<double> &current,
                       std::vector<SwebyPoint> &usedPairs)
{
    const int points = static_cast<int>(current.size());
    double upstreamJump = 0.0; // u_0 - u_{-1}, with u_{-1} = u_0
    for (int i = 1; i < points; ++i) {
        const double jump = current[i] - current[i - 1];
        limitedJump(limiter, upstreamJump, jump, &usedPairs);
        upstreamJump = jump;
    }
}

} // namespace

void advanceFluxLimitedStep(Limiter limiter, double courantNumber,
                            const std::vector<double> &current, std::vector<double> &next,
                            std::vector<SwebyPoint> *usedPairs)
{
    if (usedPairs)
        usedPairs->clear();
    const int points = static_cast<int>(current.size());
    if (points < 2)
        return;

    // Numerics note: with phi = 1 the formula is the Lax-Wendroff scheme only
    // algebraically. The upwind value plus -a(1-a)/2 (u_{i+1} - 2u_i + u_{i-1})
    // rounds otherwise than the grouping of advanceOneStep; on the four pulses
    // the last bits part within the first steps (up to 7e-15 after a run).
    // (With phi = 0 both corrections are zero and the upwind value comes out
    // as it is.) So the two linear members are not evaluated here: they are
    // advanceOneStep's own schemes, and a run with either limiter is the run
    // of that scheme, bit for bit, whatever grouping that scheme uses.
    if (limiter == Limiter::Upwind || limiter == Limiter::LaxWendroff) {
        advanceOneStep(limiter == Limiter::Upwind ? Scheme::Upwind : Scheme::LaxWendroff,
                       courantNumber, current, next);
        if (usedPairs && points > 2)
            collectSwebyPairs(limiter, current, *usedPairs);
        return;
    }

    next[0] = current[0];
    next[points - 1] = current[points - 1];
    if (points - 1 <= 1)
        return; // two points: both are boundary points, nothing moves

    const double a = courantNumber;
    const double correctionWeight = 0.5 * a * (1.0 - a); // a (1 - a)/2
    // Walking left to right, each interface's limited jump is computed once
    // and serves the point on either side of it.
    double leftJump = current[1] - current[0];
    double leftCorrection = limitedJump(limiter, 0.0, leftJump, usedPairs); // u_{-1} = u_0
    for (int i = 1; i < points - 1; ++i) {
        const double rightJump = current[i + 1] - current[i];
        const double rightCorrection = limitedJump(limiter, leftJump, rightJump, usedPairs);
        next[i] = (current[i] - a * leftJump) - correctionWeight * (rightCorrection - leftCorrection);
        leftJump = rightJump;
        leftCorrection = rightCorrection;
    }
}

double totalVariation(const std::vector<double> &values)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < values.size(); ++i)
        sum += std::abs(values[i] - values[i - 1]);
    return sum;
}

} // namespace advection
