// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "input_check.h"
#include "method_run.h"
#include "methods.h"
#include "model_problem.h"

namespace integrator {

// The order of accuracy, measured: a method of order p ends a run over [0, T]
// with an error C·Δt^p, so on log-log axes the error against Δt is a line of
// slope p, and halving Δt divides the error by 2^p.

// The step counts of a study, those the window's NT takes.
constexpr int fewestStudySteps = 2;
constexpr int mostStudySteps = 100;

// For every NT from fewestStudySteps to mostStudySteps: Δt = T/NT and each
// method's end error |y_NT - e^{λ t_NT}| (the complex distance) after NT steps
// taken exactly as the animation takes them (the same start values, the same
// step function, the time summed step by step), so each error is, to the last
// bit, the global error chart's distance at step NT, t_NT ≈ T.
struct OrderStudy
{
    std::vector<int> steps;
    std::vector<double> timeSteps;
    std::array<std::vector<double>, methodCount> errors;
    // Why the study did not start; with a refusal it holds no step count.
    Refused refused = Refused::Nothing;

    const std::vector<double> &of(MethodType method) const { return errors[static_cast<int>(method)]; }
};

// Refused unless the finest grid, T over mostStudySteps, passes checkTimeGrid:
// T finite and positive, and Δt = T/100 a normal number.
OrderStudy studyOrder(EquationType type, double integrationTime);

// The end error of the method in the study at NT steps; NaN for an NT the
// study does not hold.
double endError(const OrderStudy &study, MethodType method, int steps);

// The observed order log₂(e(T/50) / e(T/100)): what halving the step from
// T/50 to T/100 divides the error by, as a power of two. NaN when either
// error is zero or not finite, or the study does not hold both.
double observedOrder(const OrderStudy &study, MethodType method);

} // namespace integrator
