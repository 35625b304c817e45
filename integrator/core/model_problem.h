// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>

namespace integrator {

using Complex = std::complex<double>;

// The model equation y' = λy, y(0) = 1, with one λ per type.
enum class EquationType {
    Decay = 0,      // λ = -1
    Grow = 1,       // λ = 1
    Oscillate = 2,  // λ = i
};

// f(y) = λy. A type outside the enumeration gives 0.
Complex rightHandSide(EquationType type, Complex y);

// Re e^{λt}: e^{-t}, e^{t} or cos t; 0 for a type outside the enumeration.
// The charts compare real parts only, so this is the curve they draw.
double exactSolution(EquationType type, double t);

// The whole of e^{λt}: (e^{-t}, 0), (e^{t}, 0) or (cos t, sin t); 0 for a type
// outside the enumeration. Its real part is exactly exactSolution(type, t).
Complex exactComplexSolution(EquationType type, double t);

} // namespace integrator
