// SPDX-License-Identifier: GPL-3.0-or-later
#include "packet_position.h"

#include <cmath>
#include <limits>

#include "exact_solution.h"
#include "scheme_run.h"

namespace advection {

namespace {

// Locates a wave packet in two independent ways, from the computed values and from a group speed;
// both answer with this NaN when there is no position, so callers must test for it with isnan, not
// ==.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

} // namespace

double energyCentre(const std::vector<double> &solution, double spatialStep, Boundary boundary)
{
    if (!(spatialStep > 0.0) || !std::isfinite(spatialStep))
        return none;
    std::size_t points = solution.size();
    if (boundary == Boundary::Periodic && points > 1)
        --points; // the last point repeats the first
    double moment = 0.0;
    double energy = 0.0;
    for (std::size_t i = 0; i < points; ++i) {
        const double weight = solution[i] * solution[i];
        moment += static_cast<double>(i) * spatialStep * weight;
        energy += weight;
    }
    // Keeps an all-zero level from dividing 0 by 0, and squares that overflow from giving a
    // meaningless ratio.
    if (!(energy > 0.0) || !std::isfinite(energy) || !std::isfinite(moment))
        return none;
    // Values 0, 1, 1 with dx = 0.5 give moment 1.5 and energy 2, so the centre is 0.75.
    return moment / energy;
}

double groupPosition(double groupSpeed, double time, Boundary boundary)
{
    const double x = packetStart + groupSpeed * time;
    if (!std::isfinite(x))
        return none;
    if (boundary == Boundary::Periodic)
        return periodicPosition(x);
    return x >= 0.0 && x <= domainLength ? x : none;
}

} // namespace advection
