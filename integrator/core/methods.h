// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model_problem.h"

namespace integrator {

// The four methods, in the order of the window's tabs.
enum class MethodType {
    Euler = 0,
    LeapFrog = 1,
    TwoStep = 2,
    RungeKutta = 3,
};

// The leapfrog method carries two levels: the value at the current time t,
// which is drawn, and the value at t + Δt, from which the next slope is taken.
struct LeapFrogState
{
    Complex current;
    Complex next;
};

// Every step below takes f = rightHandSide(type, ·) and evaluates it once per
// stage, using only the values from before the step.

// Euler: y + Δt f(y). First order; for y' = λy the factor 1 + λΔt,
// stable only for |1 + λΔt| <= 1, so never for λ = i.
Complex eulerStep(EquationType type, Complex y, double timeStep);

// Leapfrog: y_{n+2} = y_n + 2Δt f(y_{n+1}). Second order; neutrally stable
// for λ = i with |λΔt| < 1, but always carries a growing parasitic mode for
// λ = -1 (it changes sign every step).
LeapFrogState leapFrogStep(EquationType type, LeapFrogState state, double timeStep);

// The second leapfrog level from y(0) = 1: ten Euler sub-steps of Δt/10,
// giving (1 + 0.1 λΔt)^10 for the model equation.
Complex leapFrogStartValue(EquationType type, double timeStep);

// Explicit midpoint rule ("two-step"): m = y + (Δt/2) f(y), y + Δt f(m).
// Second order.
Complex twoStepStep(EquationType type, Complex y, double timeStep);

// Classical Runge-Kutta: K1 = Δt f(y), K2 = Δt f(y + K1/2),
// K3 = Δt f(y + K2/2), K4 = Δt f(y + K3), y + (K1 + 2K2 + 2K3 + K4)/6.
// Fourth order.
Complex rungeKuttaStep(EquationType type, Complex y, double timeStep);

} // namespace integrator
