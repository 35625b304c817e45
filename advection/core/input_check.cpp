// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_check.h"

#include <algorithm>
#include <cmath>

#include "order_study.h"
#include "scheme_run.h"

namespace advection {

namespace {

bool isFiniteAndPositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

Refused checkCounts(int intervals, int timeSteps)
{
    if (intervals < 1 || intervals > mostIntervals)
        return Refused::Intervals;
    if (timeSteps < 1 || timeSteps > mostTimeSteps)
        return Refused::TimeSteps;
    return Refused::Nothing;
}

Refused checkGrid(const GridParameters &grid)
{
    if (grid.getNX() < 2 || grid.getNX() > mostIntervals + 1)
        return Refused::Intervals;
    if (grid.getNT() < 1 || grid.getNT() > mostTimeSteps)
        return Refused::TimeSteps;
    if (!isFiniteAndPositive(grid.getDx()))
        return Refused::SpatialStep;
    if (!isFiniteAndPositive(grid.getDt()))
        return Refused::TimeStep;
    // A run ends by the time 5, not by the grid's T and NT: a grid of T = 1
    // and NT = mostTimeSteps would need five times as many steps. On the
    // grids of makeGrid the quotient is NT to rounding, and exactly 131072 at
    // the limit, where dt = 5/2^17 is a power of two times 5.
    if (!(integrationTime / grid.getDt() <= mostTimeSteps))
        return Refused::TimeSteps;
    return Refused::Nothing;
}

Refused checkInitialValues(const GridParameters &grid, const std::vector<double> &initial)
{
    if (initial.size() != static_cast<std::size_t>(grid.getNX()))
        return Refused::InitialValues;
    if (!std::all_of(initial.begin(), initial.end(), [](double u) { return std::isfinite(u); }))
        return Refused::InitialValues;
    return Refused::Nothing;
}

Refused checkStudyCounts(int intervals, int timeSteps)
{
    const Refused counts = checkCounts(intervals, timeSteps);
    if (counts != Refused::Nothing)
        return counts;
    // Every doubling of the grid doubles the steps, to keep a = dt/dx; the
    // finest grid of the study takes the most.
    long long finestSteps = timeSteps;
    for (long long n = intervals; 2 * n <= finestStudyIntervals; n *= 2)
        finestSteps *= 2;
    return finestSteps <= mostTimeSteps ? Refused::Nothing : Refused::TimeSteps;
}

bool canSample(int points, double spatialStep, double time)
{
    return points >= 0 && points <= mostIntervals + 1 && isFiniteAndPositive(spatialStep)
           && std::isfinite(time) && time >= 0.0;
}

} // namespace advection
