// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_grid.h"

namespace integrator {

// No check of NT: the window's controls never go below 2 steps, so dt is finite.
TimeGrid::TimeGrid(double T, int NT)
    : T(T), dt(T / static_cast<double>(NT)), NT(NT)
{
}

} // namespace integrator
