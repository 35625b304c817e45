// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_study.h"

#include <cmath>
#include <limits>

#include "time_grid.h"

namespace integrator {

// Runs every method at each step count from 2 to 100 and derives the observed order of accuracy
// from the errors left at the end. studyOrder fills parallel vectors, appending to them only once
// a run is complete, so one index serves them all even after a stop. endError turns a step count
// into that index, and the functions that read an order fetch their errors through it. readOrder
// lets judgeOrder rule on the pair first and takes logarithms only for a measured order.
OrderStudy studyOrder(const ModelEquation &type, double integrationTime, const StopRequest &stopRequested)
{
    OrderStudy study;
    // One check covers every run: T/100 is the smallest step of the study, so the coarser grids
    // only have larger ones.
    study.refused = checkTimeGrid(TimeGrid(integrationTime, mostStudySteps));
    if (study.refused != Refused::Nothing)
        return study;
    const int count = mostStudySteps - fewestStudySteps + 1;
    study.steps.reserve(count);
    study.timeSteps.reserve(count);
    for (std::vector<double> &errors : study.errors)
        errors.reserve(count);

    for (int steps = fewestStudySteps; steps <= mostStudySteps; ++steps) {
        if (stopRequested && stopRequested()) {
            study.stopped = true;
            return study;
        }
        // The animation's own Δt, time and values, stopped at step NT: its
        // run goes one step further, to just past T.
        const double timeStep = TimeGrid(integrationTime, steps).getDt();
        MethodValues values = startValues(type, timeStep);
        double time = 0.0;
        for (int n = 0; n < steps; ++n) {
            values = advanceAll(type, values, timeStep);
            time += timeStep;
        }
        // Evaluated at the summed time, not at integrationTime, so the rounding drift of the sum
        // is not counted as method error.
        const Complex exact = exactComplexSolution(type, time);
        study.steps.push_back(steps);
        study.timeSteps.push_back(timeStep);
        for (int method = 0; method < methodCount; ++method)
            study.errors[method].push_back(std::abs(valueOf(values, static_cast<MethodType>(method)) - exact));
    }
    return study;
}

double endError(const OrderStudy &study, MethodType method, int steps)
{
    // NT = 50 sits at index 48. The bounds are tested before steps[index] is read, which a stopped
    // study's shorter vectors need.
    const int index = steps - fewestStudySteps;
    const std::vector<double> &errors = study.of(method);
    if (index < 0 || index >= static_cast<int>(errors.size()) || study.steps[index] != steps)
        return std::numeric_limits<double>::quiet_NaN();
    return errors[index];
}

double observedOrder(const OrderStudy &study, MethodType method)
{
    // Δt = T/50 and its half, T/100: the finest pair the study holds.
    const double coarse = endError(study, method, 50);
    const double fine = endError(study, method, 100);
    const auto usable = [](double error) { return std::isfinite(error) && error > 0.0; };
    if (!usable(coarse) || !usable(fine))
        return std::numeric_limits<double>::quiet_NaN();
    return std::log2(coarse / fine);
}

OrderVerdict judgeOrder(double coarserError, double finerError, double solutionSize)
{
    if (!std::isfinite(coarserError) || !std::isfinite(finerError))
        return OrderVerdict::NoOrder;
    const double roundOff = roundOffLevel * solutionSize;
    if (!(coarserError > roundOff) || !(finerError > roundOff))
        return OrderVerdict::ExactToRoundOff;
    // Tested before the fall of the errors: with size 1, the pair 0.8 and 0.6 does fall, yet ends
    // here.
    if (!(finerError < solutionSizedError * solutionSize))
        return OrderVerdict::AsLargeAsSolution;
    if (!(finerError < coarserError))
        return OrderVerdict::NotConverging;
    if (!(coarserError < asymptoticError * solutionSize))
        return OrderVerdict::NotYetAsymptotic;
    return OrderVerdict::Measured;
}

OrderReading readOrder(const OrderStudy &study, MethodType method, const ModelEquation &type, double integrationTime)
{
    // Each step multiplies y by a factor and rounds the product, so the
    // rounding error of y_NT is a multiple of ε|y_NT|: the scale is the
    // solution at the end, e^{-T}, e^{T} or 1.
    const double size = std::abs(exactComplexSolution(type, integrationTime));
    const double coarse = endError(study, method, 50);
    const double fine = endError(study, method, 100);
    OrderReading reading;
    reading.verdict = judgeOrder(coarse, fine, size);
    if (reading.verdict != OrderVerdict::Measured)
        return reading;
    reading.order = std::log2(coarse / fine);
    const double earlier = std::log2(endError(study, method, 25) / coarse);
    // Negated so that a NaN or infinite earlier order also counts as too coarse. Orders 1.85 and
    // 1.98 differ by 0.13 and set the flag.
    reading.stillTooCoarse = !(std::abs(earlier - reading.order) <= settledOrderSpread);
    return reading;
}

} // namespace integrator
