// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_grid.h"

namespace integrator {

// Any T and NT make a grid; the runs and the study refuse one that fails
// checkTimeGrid (input_check.h), such as NT = 0 with its infinite dt.
TimeGrid::TimeGrid(double T, int NT)
    : T(T), dt(T / static_cast<double>(NT)), NT(NT)
{
}

} // namespace integrator
