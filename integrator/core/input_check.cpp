// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_check.h"

#include <cmath>

namespace integrator {

// Tests T first, then NT, then Δt, so a bad T or NT is reported itself and not through the Δt
// derived from them.
Refused checkTimeGrid(const TimeGrid &grid)
{
    if (!std::isfinite(grid.getT()) || !(grid.getT() > 0.0))
        return Refused::IntegrationTime;
    if (grid.getNT() < 1 || grid.getNT() > mostRunSteps)
        return Refused::Steps;
    if (!std::isnormal(grid.getDt()) || !(grid.getDt() > 0.0))
        return Refused::TimeStep;
    return Refused::Nothing;
}

} // namespace integrator
