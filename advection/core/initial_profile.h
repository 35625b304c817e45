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
};

// The pulse at one point x; an unknown form gives 0.
double pulseValue(Pulse pulse, double x);

// The pulse sampled at x_i = i * spatialStep, i = 0 ... points - 1; nothing
// unless canSample(points, spatialStep) (input_check.h): at most
// mostIntervals + 1 points, a finite and positive step.
std::vector<double> samplePulse(Pulse pulse, int points, double spatialStep);

} // namespace advection
