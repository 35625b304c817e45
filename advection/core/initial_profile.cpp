// SPDX-License-Identifier: GPL-3.0-or-later
#include "initial_profile.h"

#include <cmath>

#include "input_check.h"

namespace advection {

double pulseValue(Pulse pulse, double x)
{
    // Centre and edges are absolute positions, not fractions of the domain.
    switch (pulse) {
    case Pulse::Gauss:
        return std::exp(-(x - 2.5) * (x - 2.5));
    case Pulse::SuperGauss:
        // At x = 0 the exponent is about -1526: the value underflows to 0.0.
        return std::exp(-std::pow(x - 2.5, 8.0));
    case Pulse::Rectangle:
        return (x > 1.25 && x < 3.75) ? 1.0 : 0.0;
    case Pulse::Step:
        return x < 2.5 ? 0.0 : 1.0;
    }
    return 0.0;
}

std::vector<double> samplePulse(Pulse pulse, int points, double spatialStep)
{
    if (!canSample(points, spatialStep))
        return {};
    std::vector<double> values(points);
    for (int i = 0; i < points; ++i)
        values[i] = pulseValue(pulse, static_cast<double>(i) * spatialStep);
    return values;
}

} // namespace advection
