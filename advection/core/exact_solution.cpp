// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_solution.h"

#include <cmath>
#include <limits>

#include "input_check.h"

namespace advection {

double exactSolution(Pulse pulse, double x, double time)
{
    // The characteristic x - t = const through (x, t) starts on the initial
    // line for x >= t and on the inflow boundary x = 0 otherwise.
    return x >= time ? pulseValue(pulse, x - time) : pulseValue(pulse, 0.0);
}

std::vector<double> sampleExactSolution(Pulse pulse, int points, double spatialStep, double time)
{
    if (!canSample(points, spatialStep, time))
        return {};
    std::vector<double> values(points);
    for (int i = 0; i < points; ++i)
        values[i] = exactSolution(pulse, static_cast<double>(i) * spatialStep, time);
    return values;
}

double l1Error(Pulse pulse, const std::vector<double> &solution, double spatialStep, double time)
{
    // Zero points pass canSample whatever the size of the solution: only the
    // step and the time are checked here, the values are the caller's.
    if (!canSample(0, spatialStep, time))
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    const int points = static_cast<int>(solution.size());
    for (int i = 0; i < points; ++i)
        sum += std::abs(solution[i] - exactSolution(pulse, static_cast<double>(i) * spatialStep, time));
    return spatialStep * sum;
}

} // namespace advection
