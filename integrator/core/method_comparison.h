// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "input_check.h"
#include "methods.h"
#include "model_problem.h"
#include "order_study.h"

namespace integrator {

// Several methods on the same y' = λy, T and NT, side by side: each one's
// whole run (runMethods, the animation's steps to the last bit) and the
// numbers that tell them apart on one line each.
struct MethodOutcome
{
    MethodType method = MethodType::Euler;
    // y_n at the comparison's times[n], n = 0 ... NT + 1.
    std::vector<Complex> values;
    // |y_NT - e^{λ t_NT}|, the complex distance at t_NT ≈ T: the order
    // study's end error for this NT.
    double errorAtT = 0.0;
    // The largest |y_n - e^{λ t_n}| over the whole run, its last step (just
    // past T) included: where the global error chart ends.
    double largestError = 0.0;
    // |R(z)| at z = λΔt (for leapfrog the larger root's modulus): above 1 the
    // method grows where it should not.
    double amplification = 0.0;
    // The observed order log₂(e(T/50) / e(T/100)) with its verdict; it
    // depends on T and the equation only, not on NT.
    OrderReading order;
};

struct MethodComparison
{
    int steps = 0;
    double timeStep = 0.0;
    std::vector<double> times;
    std::vector<MethodOutcome> outcomes; // in the order the methods were given
    Refused refused = Refused::Nothing;
};

// The runs of `methods` over [0, T] in NT steps. The caller lists the
// methods, so a new one needs nothing here. A grid checkTimeGrid refuses
// gives no outcome and says why in `refused`.
MethodComparison compareMethods(const std::vector<MethodType> &methods, const ModelEquation &type, double integrationTime,
                                int steps);

// The coarser run of a comparison on two grids: half the steps (rounded
// down, at least one), so Δt about doubles.
int coarserSteps(int steps);

} // namespace integrator
