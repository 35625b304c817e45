// SPDX-License-Identifier: GPL-3.0-or-later
#include "method_comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "method_run.h"
#include "stability.h"
#include "time_grid.h"

namespace integrator {

// Runs the methods once over one grid, then condenses each requested one into errors against the
// exact solution, an amplification modulus and an observed order. The grid check inside runMethods
// comes first, so a refused grid returns before the order study is made. One study serves the
// whole list, since it depends on the equation and T alone.
MethodComparison compareMethods(const std::vector<MethodType> &methods, const ModelEquation &type, double integrationTime,
                                int steps)
{
    MethodComparison comparison;
    const TimeGrid grid(integrationTime, steps);
    MethodRun run = runMethods(type, grid);
    comparison.refused = run.refused;
    if (run.refused != Refused::Nothing)
        return comparison;
    comparison.steps = steps;
    comparison.timeStep = grid.getDt();
    // z = λΔt, with λ = f(1).
    const Complex z = rightHandSide(type, 1.0) * grid.getDt();
    const OrderStudy study = studyOrder(type, integrationTime);
    for (MethodType method : methods) {
        MethodOutcome outcome;
        outcome.method = method;
        outcome.values = run.of(method);
        for (std::size_t n = 0; n < outcome.values.size(); ++n) {
            const double error = std::abs(outcome.values[n] - exactComplexSolution(type, run.times[n]));
            // A value that is no number (a singular step) makes the largest
            // error no number either, rather than being passed over by max.
            outcome.largestError = std::isfinite(error) ? std::max(outcome.largestError, error)
                                                        : std::numeric_limits<double>::infinity();
            // Index NT, not the last one: with NT = 10 the run holds 12 values, index 10 at t ≈ T
            // and index 11 past it.
            if (n == static_cast<std::size_t>(steps))
                outcome.errorAtT = error;
        }
        outcome.amplification = amplificationModulus(method, z);
        outcome.order = readOrder(study, method, type, integrationTime);
        comparison.outcomes.push_back(std::move(outcome));
    }
    // Moved only after the loop, which reads run.times for the exact solution.
    comparison.times = std::move(run.times);
    return comparison;
}

int coarserSteps(int steps)
{
    // 5 steps give 2; 1 would give 0 and is held at 1.
    return std::max(1, steps / 2);
}

} // namespace integrator
