// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_problem.h"

#include <cmath>

namespace integrator {

Complex rightHandSide(EquationType type, Complex y)
{
    switch (type) {
    case EquationType::Decay:
        // λ = -1 needs no complex product: both parts change sign.
        return Complex(-y.real(), -y.imag());
    case EquationType::Grow:
        return y;
    case EquationType::Oscillate:
        // i·(a + bi) = -b + ai
        return y * Complex(0.0, 1.0);
    }
    return Complex(0.0, 0.0);
}

double exactSolution(EquationType type, double t)
{
    switch (type) {
    case EquationType::Decay:
        return std::exp(-t);
    case EquationType::Grow:
        return std::exp(t);
    case EquationType::Oscillate:
        return std::cos(t);
    }
    return 0.0;
}

Complex exactComplexSolution(EquationType type, double t)
{
    switch (type) {
    case EquationType::Decay:
    case EquationType::Grow:
        return Complex(exactSolution(type, t), 0.0);
    case EquationType::Oscillate:
        return Complex(std::cos(t), std::sin(t));
    }
    return Complex(0.0, 0.0);
}

} // namespace integrator
