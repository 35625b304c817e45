// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods.h"

namespace integrator {

Complex eulerStep(EquationType type, Complex y, double timeStep)
{
    return y + timeStep * rightHandSide(type, y);
}

LeapFrogState leapFrogStep(EquationType type, LeapFrogState state, double timeStep)
{
    const Complex after = state.current + (2.0 * timeStep) * rightHandSide(type, state.next);
    return LeapFrogState{state.next, after};
}

Complex leapFrogStartValue(EquationType type, double timeStep)
{
    constexpr int subSteps = 10;
    // A product with 0.1, not a division by 10: h = 0.1 Δt.
    const double subStep = 0.1 * timeStep;
    Complex y(1.0, 0.0);
    for (int i = 0; i < subSteps; ++i)
        y = y + subStep * rightHandSide(type, y);
    return y;
}

Complex twoStepStep(EquationType type, Complex y, double timeStep)
{
    const Complex slope = rightHandSide(type, y);
    const Complex midpoint = y + (0.5 * timeStep) * slope;
    return y + timeStep * rightHandSide(type, midpoint);
}

Complex rungeKuttaStep(EquationType type, Complex y, double timeStep)
{
    // The weights are applied as a product with the constant 1/6.
    constexpr double oneSixth = 1.0 / 6.0;
    const Complex k1 = timeStep * rightHandSide(type, y);
    const Complex k2 = timeStep * rightHandSide(type, y + 0.5 * k1);
    const Complex k3 = timeStep * rightHandSide(type, y + 0.5 * k2);
    const Complex k4 = timeStep * rightHandSide(type, y + k3);
    return y + (k1 + 2.0 * k2 + 2.0 * k3 + k4) * oneSixth;
}

MethodState startState(MethodType method, EquationType type, double timeStep)
{
    const Complex one(1.0, 0.0);
    if (method == MethodType::LeapFrog)
        return {one, leapFrogStartValue(type, timeStep)};
    return {one, one};
}

MethodState advance(MethodType method, EquationType type, const MethodState &state, double timeStep)
{
    switch (method) {
    case MethodType::Euler:
        return {eulerStep(type, state.current, timeStep), state.next};
    case MethodType::LeapFrog:
        return leapFrogStep(type, state, timeStep);
    case MethodType::TwoStep:
        return {twoStepStep(type, state.current, timeStep), state.next};
    case MethodType::RungeKutta:
        return {rungeKuttaStep(type, state.current, timeStep), state.next};
    }
    return state;
}

} // namespace integrator
