// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods.h"

#include <limits>

namespace integrator {

Complex eulerStep(const ModelEquation &type, Complex y, double timeStep)
{
    return y + timeStep * rightHandSide(type, y);
}

LeapFrogState leapFrogStep(const ModelEquation &type, LeapFrogState state, double timeStep)
{
    const Complex after = state.current + (2.0 * timeStep) * rightHandSide(type, state.next);
    return LeapFrogState{state.next, after};
}

Complex leapFrogStartValue(const ModelEquation &type, double timeStep)
{
    constexpr int subSteps = 10;
    // A product with 0.1, not a division by 10: h = 0.1 Δt.
    const double subStep = 0.1 * timeStep;
    Complex y(1.0, 0.0);
    for (int i = 0; i < subSteps; ++i)
        y = y + subStep * rightHandSide(type, y);
    return y;
}

Complex twoStepStep(const ModelEquation &type, Complex y, double timeStep)
{
    const Complex slope = rightHandSide(type, y);
    const Complex midpoint = y + (0.5 * timeStep) * slope;
    return y + timeStep * rightHandSide(type, midpoint);
}

Complex rungeKuttaStep(const ModelEquation &type, Complex y, double timeStep)
{
    // The weights are applied as a product with the constant 1/6.
    constexpr double oneSixth = 1.0 / 6.0;
    const Complex k1 = timeStep * rightHandSide(type, y);
    const Complex k2 = timeStep * rightHandSide(type, y + 0.5 * k1);
    const Complex k3 = timeStep * rightHandSide(type, y + 0.5 * k2);
    const Complex k4 = timeStep * rightHandSide(type, y + k3);
    return y + (k1 + 2.0 * k2 + 2.0 * k3 + k4) * oneSixth;
}

namespace {

// y / d, and NaN for d = 0: the step that solves with a singular factor has
// no value, and a NaN says so without dividing by zero. Written out,
// (p + qi)/(a + bi) = ((pa + qb) + (qa - pb)i)/(a² + b²), so that every build
// rounds it alike: the C library's complex division scales its operands in
// its own way, and the browser edition's would differ in the last bits. The
// denominators here, 1 - z, 1 - z/2 or 3 - 2z for |z| of at most a few thousand,
// are far from overflow.
Complex divideUnlessSingular(Complex y, Complex d)
{
    if (d == Complex(0.0, 0.0))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    const double a = d.real();
    const double b = d.imag();
    const double size = a * a + b * b;
    return {(y.real() * a + y.imag() * b) / size, (y.imag() * a - y.real() * b) / size};
}

} // namespace

Complex backwardEulerStep(const ModelEquation &type, Complex y, double timeStep)
{
    // f is linear, f(y) = λy: λ is f(1), and z = λΔt.
    const Complex z = timeStep * rightHandSide(type, Complex(1.0, 0.0));
    return divideUnlessSingular(y, 1.0 - z);
}

Complex trapezoidalStep(const ModelEquation &type, Complex y, double timeStep)
{
    const Complex halfZ = (0.5 * timeStep) * rightHandSide(type, Complex(1.0, 0.0));
    return divideUnlessSingular(y * (1.0 + halfZ), 1.0 - halfZ);
}

MethodState bdf2Step(const ModelEquation &type, const MethodState &state, double timeStep)
{
    const Complex z = timeStep * rightHandSide(type, Complex(1.0, 0.0));
    const Complex after = divideUnlessSingular(4.0 * state.next - state.current, 3.0 - 2.0 * z);
    return {state.next, after};
}

Complex bdf2StartValue(const ModelEquation &type, double timeStep)
{
    return trapezoidalStep(type, Complex(1.0, 0.0), timeStep);
}

MethodState startState(MethodType method, const ModelEquation &type, double timeStep)
{
    const Complex one(1.0, 0.0);
    switch (methodRow(method).start) {
    case StartStep::None:
        break;
    case StartStep::TenEulerSubSteps:
        return {one, leapFrogStartValue(type, timeStep)};
    case StartStep::OneTrapezoidalStep:
        return {one, bdf2StartValue(type, timeStep)};
    }
    return {one, one};
}

MethodState advance(MethodType method, const ModelEquation &type, const MethodState &state, double timeStep)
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
    case MethodType::BackwardEuler:
        return {backwardEulerStep(type, state.current, timeStep), state.next};
    case MethodType::Trapezoidal:
        return {trapezoidalStep(type, state.current, timeStep), state.next};
    case MethodType::Bdf2:
        return bdf2Step(type, state, timeStep);
    }
    return state;
}

} // namespace integrator
