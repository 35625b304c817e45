// SPDX-License-Identifier: GPL-3.0-or-later
#include "initial_profile.h"

#include <cmath>
#include <limits>

#include "input_check.h"

namespace advection {

namespace {

// Evaluates, compares and samples the starting pulses. pulseValue holds the formula of each form;
// samplePulse calls it once per grid point after canSample has accepted the arguments, and
// wavePacket turns a wave number into the wavelength that pulseValue reads.
constexpr double twoPi = 2.0 * 3.141592653589793;

} // namespace

bool PulseShape::operator==(const PulseShape &other) const
{
    if (form != other.form)
        return false;
    // Two rectangles with different stored wavelengths are equal, since pulseValue reads the
    // wavelength for the packet only. A packet with a NaN wavelength is unequal even to itself.
    return form != Pulse::WavePacket || packetWavelength == other.packetWavelength;
}

PulseShape wavePacket(double waveNumber, double spatialStep)
{
    // With dx = 0.078125, wave number 0.25 gives wavelength 0.3125. Wave number 0 gives an
    // infinite wavelength, which pulseValue answers with NaN.
    return {Pulse::WavePacket, spatialStep / waveNumber};
}

double pulseValue(const PulseShape &pulse, double x)
{
    // Centre and edges are absolute positions, not fractions of the domain.
    switch (pulse.form) {
    case Pulse::Gauss:
        return std::exp(-(x - 2.5) * (x - 2.5));
    case Pulse::SuperGauss:
        // At x = 0 the exponent is about -1526: the value underflows to 0.0.
        return std::exp(-std::pow(x - 2.5, 8.0));
    case Pulse::Rectangle:
        return (x > 1.25 && x < 3.75) ? 1.0 : 0.0;
    case Pulse::Step:
        return x < 2.5 ? 0.0 : 1.0;
    case Pulse::WavePacket: {
        const double wavelength = pulse.packetWavelength;
        if (!(wavelength > 0.0) || !std::isfinite(wavelength))
            return std::numeric_limits<double>::quiet_NaN();
        const double s = x - 2.5;
        return std::exp(-s * s) * std::cos(twoPi * s / wavelength);
    }
    }
    return 0.0;
}

std::vector<double> samplePulse(const PulseShape &pulse, int points, double spatialStep)
{
    if (!canSample(points, spatialStep))
        return {};
    std::vector<double> values(points);
    for (int i = 0; i < points; ++i)
        values[i] = pulseValue(pulse, static_cast<double>(i) * spatialStep);
    return values;
}

} // namespace advection
