// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_problem.h"

#include <cmath>

namespace integrator {

namespace {

// Supplies the model equation's λ, its slope f(y) and its solution from y(0) = 1. The constructor
// turns a type into λ once; the later functions switch on the type, and only their Custom branches
// read the stored λ. The two solution functions call each other, but for different types, so the
// calls cannot loop.
Complex lambdaOf(EquationType type)
{
    switch (type) {
    case EquationType::Decay:
        return Complex(-1.0, 0.0);
    case EquationType::Grow:
        return Complex(1.0, 0.0);
    case EquationType::Oscillate:
        return Complex(0.0, 1.0);
    case EquationType::Custom:
        break;
    }
    return Complex(0.0, 0.0);
}

} // namespace

ModelEquation::ModelEquation(EquationType type) : kind(type), value(lambdaOf(type)) {}

ModelEquation ModelEquation::custom(Complex lambda)
{
    ModelEquation equation(EquationType::Custom);
    // The constructor left λ = 0 for Custom. The kind stays Custom whatever λ is, so custom(-1)
    // compares unequal to Decay.
    equation.value = lambda;
    return equation;
}

Complex rightHandSide(const ModelEquation &equation, Complex y)
{
    switch (equation.type()) {
    case EquationType::Decay:
        // λ = -1 needs no complex product: both parts change sign.
        return Complex(-y.real(), -y.imag());
    case EquationType::Grow:
        return y;
    case EquationType::Oscillate:
        // i·(a + bi) = -b + ai
        return y * Complex(0.0, 1.0);
    case EquationType::Custom:
        return equation.lambda() * y;
    }
    return Complex(0.0, 0.0);
}

double exactSolution(const ModelEquation &equation, double t)
{
    switch (equation.type()) {
    case EquationType::Decay:
        return std::exp(-t);
    case EquationType::Grow:
        return std::exp(t);
    case EquationType::Oscillate:
        return std::cos(t);
    case EquationType::Custom:
        return exactComplexSolution(equation, t).real();
    }
    return 0.0;
}

Complex exactComplexSolution(const ModelEquation &equation, double t)
{
    switch (equation.type()) {
    case EquationType::Decay:
    case EquationType::Grow:
        // Reusing the real solution keeps both functions' real parts identical to the last bit.
        return Complex(exactSolution(equation, t), 0.0);
    case EquationType::Oscillate:
        return Complex(std::cos(t), std::sin(t));
    case EquationType::Custom: {
        // e^{λt} = e^{Re λ t} (cos(Im λ t) + i sin(Im λ t)).
        const double size = std::exp(equation.lambda().real() * t);
        const double angle = equation.lambda().imag() * t;
        return Complex(size * std::cos(angle), size * std::sin(angle));
    }
    }
    return Complex(0.0, 0.0);
}

} // namespace integrator
