// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "method_table.h"
#include "model_problem.h"

namespace integrator {

// What a method carries from one step to the next: the value at the current
// time t, which is drawn, and for a method of two levels (leapfrog) the value
// at t + Δt, from which its next slope is taken. A one-step method needs only
// the first; its `next` stays as the start left it.
struct MethodState
{
    Complex current;
    Complex next;
};

using LeapFrogState = MethodState;

// The state at t = 0: y(0) = 1, and for a method of two levels the second
// level y(Δt) from the start step its row names.
MethodState startState(MethodType method, const ModelEquation &type, double timeStep);

// One step of the method from its state: the step functions below, chosen by
// the method. A one-step method y_{n+1} = Φ(y_n) is one line here.
MethodState advance(MethodType method, const ModelEquation &type, const MethodState &state, double timeStep);

// Every step below takes f = rightHandSide(type, ·) and evaluates it once per
// stage, using only the values from before the step.

// Euler: y + Δt f(y). First order; for y' = λy the factor 1 + λΔt,
// stable only for |1 + λΔt| <= 1, so never for λ = i.
Complex eulerStep(const ModelEquation &type, Complex y, double timeStep);

// Leapfrog: y_{n+2} = y_n + 2Δt f(y_{n+1}). Second order; neutrally stable
// for λ = i with |λΔt| < 1, but always carries a growing parasitic mode for
// λ = -1 (it changes sign every step).
LeapFrogState leapFrogStep(const ModelEquation &type, LeapFrogState state, double timeStep);

// The second leapfrog level from y(0) = 1: ten Euler sub-steps of Δt/10,
// giving (1 + 0.1 λΔt)^10 for the model equation.
Complex leapFrogStartValue(const ModelEquation &type, double timeStep);

// Explicit midpoint rule ("two-step"): m = y + (Δt/2) f(y), y + Δt f(m).
// Second order.
Complex twoStepStep(const ModelEquation &type, Complex y, double timeStep);

// Classical Runge-Kutta: K1 = Δt f(y), K2 = Δt f(y + K1/2),
// K3 = Δt f(y + K2/2), K4 = Δt f(y + K3), y + (K1 + 2K2 + 2K3 + K4)/6.
// Fourth order.
Complex rungeKuttaStep(const ModelEquation &type, Complex y, double timeStep);

// The two implicit methods solve for y_{n+1}; on y' = λy that is one
// division by a factor that vanishes at one z = λΔt. There the step is
// singular and gives NaN, which the caller sees with std::isfinite and stops
// drawing at.

// Backward Euler: y_{n+1} = y_n + Δt f(y_{n+1}), so y / (1 - z). First order;
// stable outside the disc |z - 1| < 1, the whole left half-plane included,
// and R(z) -> 0 as z -> -∞ (L-stable): stiff modes are damped away.
Complex backwardEulerStep(const ModelEquation &type, Complex y, double timeStep);

// Trapezoidal rule: y_{n+1} = y_n + Δt/2 (f(y_n) + f(y_{n+1})), so
// y (1 + z/2) / (1 - z/2). Second order; stable exactly for Re z <= 0, but
// R(z) -> -1 as z -> -∞: stiff modes survive, changing sign every step.
Complex trapezoidalStep(const ModelEquation &type, Complex y, double timeStep);

// BDF2, the second-order backward differentiation formula:
// (3/2) y_{n+2} - 2 y_{n+1} + (1/2) y_n = Δt f(y_{n+2}), so for y' = λy
// (3 - 2z) y_{n+2} = 4 y_{n+1} - y_n, y_{n+2} = (4 y_{n+1} - y_n)/(3 - 2z).
// Second order and A-stable: stable wherever both roots of
// (3 - 2z)ζ² - 4ζ + 1 = 0 have |ζ| <= 1, the whole left half-plane included,
// and both roots -> 0 as z -> -∞ (L-stable), so stiff modes are damped.
// Singular at z = 3/2, where the step gives NaN.
MethodState bdf2Step(const ModelEquation &type, const MethodState &state, double timeStep);

// BDF2's second level y(Δt) from y(0) = 1: one trapezoidal step,
// (1 + z/2)/(1 - z/2) for the model equation.
Complex bdf2StartValue(const ModelEquation &type, double timeStep);

} // namespace integrator
