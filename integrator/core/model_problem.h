// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>

namespace integrator {

using Complex = std::complex<double>;

// The model equation y' = λy, y(0) = 1, with one λ per listed type, or the
// student's own λ.
enum class EquationType {
    Decay = 0,      // λ = -1
    Grow = 1,       // λ = 1
    Oscillate = 2,  // λ = i
    Custom = 3,     // any λ, carried by ModelEquation
};

// One equation y' = λy: a listed type with its λ, or Custom with the λ given.
// A type converts to its equation, so every function below takes either.
class ModelEquation
{
public:
    // The listed type's λ; Custom, or a type outside the enumeration, gives
    // λ = 0 (f = 0, y stays 1).
    ModelEquation(EquationType type);
    // y' = λy for this λ.
    static ModelEquation custom(Complex lambda);

    EquationType type() const { return kind; }
    Complex lambda() const { return value; }

    friend bool operator==(const ModelEquation &a, const ModelEquation &b)
    {
        return a.kind == b.kind && a.value == b.value;
    }
    friend bool operator!=(const ModelEquation &a, const ModelEquation &b) { return !(a == b); }

private:
    EquationType kind;
    Complex value;
};

// f(y) = λy. The three listed types keep their exact products (a sign change,
// y itself, i·y); a custom λ multiplies. A type outside the enumeration gives 0.
Complex rightHandSide(const ModelEquation &equation, Complex y);

// Re e^{λt}: e^{-t}, e^{t} or cos t, and e^{Re λ t} cos(Im λ t) for a custom
// λ; 0 for a type outside the enumeration. The charts compare real parts
// only, so this is the curve they draw.
double exactSolution(const ModelEquation &equation, double t);

// The whole of e^{λt}: (e^{-t}, 0), (e^{t}, 0), (cos t, sin t), or
// e^{Re λ t} (cos(Im λ t), sin(Im λ t)); 0 for a type outside the
// enumeration. Its real part is exactly exactSolution(equation, t).
Complex exactComplexSolution(const ModelEquation &equation, double t);

} // namespace integrator
