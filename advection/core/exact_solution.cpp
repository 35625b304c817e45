// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "input_check.h"
#include "scheme_run.h"

namespace advection {

double periodicPosition(double x)
{
    double r = std::fmod(x, domainLength);
    if (r < 0.0)
        r += domainLength;
    return r >= domainLength ? 0.0 : r; // -1e-17 + 10 rounds to 10
}

double exactSolution(const PulseShape &pulse, double x, double time, Boundary boundary)
{
    if (boundary == Boundary::Periodic)
        return pulseValue(pulse, periodicPosition(x - time));
    // The characteristic x - t = const through (x, t) starts on the initial
    // line for x >= t and on the inflow boundary x = 0 otherwise.
    return x >= time ? pulseValue(pulse, x - time) : pulseValue(pulse, 0.0);
}

std::vector<double> sampleExactSolution(const PulseShape &pulse, int points, double spatialStep, double time,
                                        Boundary boundary)
{
    if (!canSample(points, spatialStep, time))
        return {};
    std::vector<double> values(points);
    for (int i = 0; i < points; ++i)
        values[i] = exactSolution(pulse, static_cast<double>(i) * spatialStep, time, boundary);
    if (boundary == Boundary::Periodic && points > 1)
        values[points - 1] = values[0]; // x = 10 is x = 0, whatever NX * dx rounds to
    return values;
}

double l1Error(const PulseShape &pulse, const std::vector<double> &solution, double spatialStep, double time,
               Boundary boundary)
{
    // Zero points pass canSample whatever the size of the solution: only the
    // step and the time are checked here, the values are the caller's.
    if (!canSample(0, spatialStep, time))
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    int points = static_cast<int>(solution.size());
    if (boundary == Boundary::Periodic && points > 1)
        --points; // the last point repeats the first
    for (int i = 0; i < points; ++i)
        sum += std::abs(solution[i] - exactSolution(pulse, static_cast<double>(i) * spatialStep, time, boundary));
    return spatialStep * sum;
}

int exactCurveIntervals(const PulseShape &pulse)
{
    constexpr int fineIntervals = 320;
    constexpr double pointsPerWavelength = 16.0;
    constexpr double mostCurveIntervals = 4096.0;
    if (pulse.form != Pulse::WavePacket || !(pulse.packetWavelength > 0.0))
        return fineIntervals;
    const double wanted = std::ceil(domainLength / pulse.packetWavelength * pointsPerWavelength);
    return std::max(fineIntervals, static_cast<int>(std::min(wanted, mostCurveIntervals)));
}

} // namespace advection
