// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "input_check.h"
#include "methods.h"
#include "model_problem.h"
#include "time_grid.h"

namespace integrator {

// The methods side by side at one time t, index = MethodType: the value each
// one draws, and leapfrog's level one step ahead.
using MethodValues = std::array<MethodState, methodCount>;

// Every method at y(0) = 1, with the leapfrog level at Δt from its ten Euler
// sub-steps.
MethodValues startValues(const ModelEquation &type, double timeStep);

// One step of every method, each from its own state before the step.
MethodValues advanceAll(const ModelEquation &type, const MethodValues &values, double timeStep);

// The value a method draws at the current time (for leapfrog the current
// level, not the one ahead).
Complex valueOf(const MethodValues &values, MethodType method);

// The run is over once t no longer falls below T + Δt/1000: the tolerance lets
// the step from t ≈ T through, so a run makes NT + 1 steps and ends near
// T + Δt. A NaN time ends it too.
bool runIsOver(double time, double integrationTime, double timeStep);

// A whole run as the animation makes it: times[n] and values[method][n] for
// n = 0 (the start, t = 0) up to the last step, NT + 1 steps later. The time
// is accumulated step by step, t + Δt, exactly as the window does. A grid
// that fails checkTimeGrid is refused: no time, no value, and why in `refused`.
struct MethodRun
{
    std::vector<double> times;
    std::array<std::vector<Complex>, methodCount> values;
    Refused refused = Refused::Nothing;

    const std::vector<Complex> &of(MethodType method) const { return values[static_cast<int>(method)]; }
};

MethodRun runMethods(const ModelEquation &type, const TimeGrid &grid);
MethodRun runMethods(const ModelEquation &type, double integrationTime, int steps);

} // namespace integrator
