// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace advection {

// The pulse that a run starts from; every form has height 1 and sits at
// x = 2.5, in the left half of the domain 0 ... 10.
enum class Pulse {
    Gauss = 0,      // exp(-(x - 2.5)^2)
    SuperGauss = 1, // exp(-(x - 2.5)^8): flat top, steep flanks
    Rectangle = 2,  // 1 on the open interval (1.25, 3.75)
    Step = 3,       // 0 left of 2.5, 1 from 2.5 to the right end
    // exp(-(x - 2.5)^2) cos(2 pi (x - 2.5) / wavelength): a carrier wave
    // under the Gauss envelope, its spectrum a narrow hump around one wave
    // number. Its crests move at the scheme's phase speed, its envelope at
    // the group speed (dispersion_analysis.h).
    WavePacket = 4,
};

// The wavelength in x of a wave packet that PulseShape(Pulse::WavePacket)
// gets when none is given.
constexpr double defaultPacketWavelength = 1.0;

// A pulse with the parameter its form needs: the wave packet's wavelength
// in x (the other forms leave it unread). Made from a bare Pulse as well,
// so a pulse stands wherever a shape is asked for.
struct PulseShape
{
    Pulse form = Pulse::Gauss;
    double packetWavelength = defaultPacketWavelength;

    PulseShape(Pulse pulseForm = Pulse::Gauss, double wavelength = defaultPacketWavelength)
        : form(pulseForm), packetWavelength(wavelength)
    {
    }
    // The same pulse: the same form and, for the packet, the same wavelength.
    bool operator==(const PulseShape &other) const;
    bool operator!=(const PulseShape &other) const { return !(*this == other); }
};

// The wave packet of wave number `waveNumber` on a grid of step dx, in the
// units of the dispersion charts' axis kappa / kappa_N (0.5 is two points per
// wavelength, theta = 2 pi kappa per grid step): wavelength dx / kappa in x.
// Kept in x when the grid is refined, it stays the same function (the order
// study), while its kappa on the finer grid halves.
PulseShape wavePacket(double waveNumber, double spatialStep);

// The pulse at one point x; an unknown form gives 0, a wave packet whose
// wavelength is not finite and positive NaN.
double pulseValue(const PulseShape &pulse, double x);

// The pulse sampled at x_i = i * spatialStep, i = 0 ... points - 1; nothing
// unless canSample(points, spatialStep) (input_check.h): at most
// mostIntervals + 1 points, a finite and positive step.
std::vector<double> samplePulse(const PulseShape &pulse, int points, double spatialStep);

} // namespace advection
